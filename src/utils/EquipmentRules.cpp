/*
 * Works out from quality, strengthening rows and template columns how far an item can be
 * strengthened and who can wear it.
 */
#include "utils/EquipmentRules.h"

#include "commonModule/models/packets/SocketRecords.h"
#include "platform/Numbers.h"
#include "utils/FormulaHelper.h"

#include <numeric>

namespace kestu::EquipmentRules {
namespace {

// Besides a single profession, the items' column `sszy` can name one of these groups.
constexpr int Fighters = 6;
constexpr int Casters = 7;

bool isProfession(int code) {
    return code >= Profession::Berserker && code <= Profession::Spirit;
}

// A `sszy` of 7 admits only Fairy and Sage, and 6 only the other professions. Any other code that
// is no profession admits everyone, as does a wearer without a known profession.
bool admits(int sszy, int profession) {
    if (!isProfession(profession))
        return true;
    const bool casts = profession == Profession::Fairy || profession == Profession::Sage;
    if (sszy == Fighters || sszy == Casters)
        return casts == (sszy == Casters);
    return !isProfession(sszy) || sszy == profession;
}

} // namespace

int maxRows(int pz) {
    constexpr std::array RowsByQuality{0, 0, 1, 2, 4, 6, 8, 10};
    return elementAt(RowsByQuality, pz);
}

int strengthening(const SocketItemVO& item) {
    // Cut once, after the sum, so that fractions add up: rows of 1.5 and 1.5 give 3.
    return cut(std::accumulate(item.rein_att.begin(), item.rein_att.end(), 0.0));
}

bool fits(const Row& item, int level, int profession) {
    return item["sydj"].number() <= level && admits(item["sszy"].wholeNumber(), profession);
}

} // namespace kestu::EquipmentRules
