/*
 * Packs a partner's rank into one number when its record is built, and sorts the roster by that
 * number.
 */
#include "gameModule/models/PartnerVO.h"

#include "commonModule/models/ConfigModel.h"
#include "utils/FormulaHelper.h"

#include <utility>

namespace kestu {

PartnerVO::PartnerVO(SocketPartnerVO record) : SocketPartnerVO(std::move(record)) {
    // Stat 12, quality 5, category 3 and power 4000 give 253000004000: the 12 is rounded up to 2
    // tens.
    price = cut64(std::ceil(stat / 10.0) * 1e11 + hbjgwpz() * 1e10 + fl() * 1e9 + capacity);
}

const Row& PartnerVO::row() const {
    // The row is kept and looked up again only when `tpl` differs from the last one asked for.
    if (std::exchange(_rowTpl, tpl) != tpl)
        _row = config().getCharacter(tpl);
    return _row;
}

int PartnerVO::level() const {
    return FormulaHelper::Partner_level(exp, hbjgwpz());
}

QString PartnerVO::toString() const {
    return concat(id, " ", tpl, " ", exp);
}

void sortRoster(PartnerMap& roster) {
    roster.sort([](const Ref<PartnerVO>& a, const Ref<PartnerVO>& b) { return a->price > b->price; });
}

} // namespace kestu
