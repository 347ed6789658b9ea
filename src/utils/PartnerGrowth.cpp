/*
 * Computes what a partner or soul is worth as food, a beast's level, and which skills a slot can
 * draw or holds.
 */
#include "utils/PartnerGrowth.h"

#include "commonModule/models/packets/SocketRecords.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace kestu {

std::int64_t fodderExp(int quality, int exp) {
    return cut64((5000.0 * quality * quality * (quality + 2) + exp) * 0.6);
}

int soulExp(const Row& soul) {
    return std::max(soul["hbjy"].wholeNumber(), 0);
}

int guardianBeastLevel(int exp) {
    // A hair below a third, as on the server: from the fourth level on, an exact threshold falls short.
    constexpr double Third = 0.3333333333333333;
    return cut(std::pow(exp / 100.0, Third));
}

Skill::Candidates Skill::candidates(const Row& character, int slot) {
    const Cells awakenings = character["jxjn"].fields();
    // Builds ids from kind, profession, number and a final 1 for the level: profession 2 in the
    // active slot gets 301'220'101 to 301'220'801. The awakening slot ignores this series and
    // reads its ids from the character's row.
    const int series = (slot == ActiveSlot ? Active : Passive) * 100'000 + character["hbzylx"].number() % 10 * 10'000;
    Candidates ids;
    for (int i = 0; i < sizeOf(ids); ++i)
        ids[i] = slot == AwakenSlot ? awakenings[i].number() : series + (i + 1) * 100 + 1;
    return ids;
}

int heldSkill(const SocketPartnerVO& partner, int slot) {
    // The awakened skill is stored apart from the list, so searching the list would miss it.
    if (slot == Skill::AwakenSlot)
        return partner.awaken;
    const auto held = std::ranges::find(partner.skills, slot, &SocketSkillVO::slot);
    return held == partner.skills.end() ? 0 : held->id;
}

} // namespace kestu
