/*
 * Holds the candidates for feeding one partner together with the picks made, and derives
 * everything else from them. The constructor fills two lists, picks by hand change single rows,
 * and `selectUpTo` runs through the partners and then the souls with one running sum of
 * experience. `expAfter` adds up the current picks afresh at each call, and `request` turns the
 * same picks into a packet.
 */
#include "gameModule/views/partner/Meal.h"

#include "commonModule/models/packets/PartnerPackets.h"
#include "utils/FormulaHelper.h"
#include "utils/PartnerGrowth.h"

#include <ranges>

namespace kestu {
namespace {

std::int64_t expOf(const PartnerVO& partner) {
    return fodderExp(partner.hbjgwpz(), partner.exp);
}

} // namespace

Meal::Meal(Ref<PartnerVO> target, const std::vector<Ref<PartnerVO>>& reserve, std::vector<Ref<ItemVO>> souls)
    : _target(std::move(target)) {
    for (const Ref<PartnerVO>& partner : std::views::reverse(reserve)) {
        // The target must not be offered as its own food.
        if (partner->id != _target->id)
            _fodder.push_back({partner});
    }
    // Equal prices keep their given order. The vector was passed by value, so the caller's order
    // is untouched.
    std::ranges::stable_sort(souls, {}, &ItemVO::soulPrice);
    for (const Ref<ItemVO>& stack : souls)
        _souls.push_back({stack});
}

std::int64_t Meal::expAfter() const {
    std::int64_t exp = _target->exp;
    for (const auto& [partner, ticked] : _fodder)
        exp += ticked ? expOf(*partner) : 0;
    // Widened before multiplying, so a large stack cannot overflow an int.
    for (const auto& [stack, picked] : _souls)
        exp += std::int64_t{picked} * soulExp(stack->row());
    return exp;
}

int Meal::levelAfter() const {
    return FormulaHelper::Partner_level(double(expAfter()), _target->hbjgwpz());
}

SocketSend19 Meal::request() const {
    SocketSend19 request{.id = _target->id};
    for (const auto& [stack, picked] : _souls) {
        if (picked != 0) {
            // The two arrays are matched by position, so each id needs its count pushed with it.
            request.itemArr.push_back(stack->id);
            request.itemNum.push_back(picked);
        }
    }
    for (const auto& [partner, ticked] : _fodder) {
        if (ticked)
            request.parArr.push_back(partner->id);
    }
    return request;
}

void Meal::toggleFodder(int row) {
    Fodder& each = _fodder.at(row);
    each.ticked = !each.ticked;
    // Unticking is not remembered, so the earlier pick stays the one to take back.
    if (each.ticked)
        _lastPick = {false, row};
}

void Meal::pickSoul(int row) {
    Souls& each = _souls.at(row);
    if (each.picked < each.stack->count)
        ++each.picked;
    _lastPick = {true, row};
}

void Meal::takeBack() {
    if (!_lastPick)
        return;
    // Emptying `_lastPick` makes a second call do nothing. The pick may have been dropped by
    // `clear` in the meantime, hence the floor at zero below.
    const auto [isSoul, row] = *std::exchange(_lastPick, {});
    if (isSoul)
        _souls[row].picked = std::max(_souls[row].picked - 1, 0);
    else
        _fodder[row].ticked = false;
}

bool Meal::selectUpTo(int quality, bool on, int teamLevel) {
    const Goal goal{FormulaHelper::Partner_levelExp(_target->hbjgwpz(), teamLevel),
                    FormulaHelper::Partner_levelExp(_target->hbjgwpz(), teamLevel + 1)};
    std::int64_t exp = _target->exp;
    // Souls are considered only if the partners did not bring the target into the goal.
    return selectFodder(quality, on, goal, exp) || selectSouls(quality, on, goal, exp);
}

bool Meal::selectFodder(int quality, bool on, Goal goal, std::int64_t& exp) {
    for (auto& [partner, ticked] : _fodder) {
        if (goal.contains(exp))
            return true;
        if (partner->hbjgwpz() > quality)
            continue;
        // A partner that would overshoot is left out and the walk goes on, as a later one may fit.
        // With 900 now and a goal of 1000 to 1200, one worth 350 is skipped and one worth 150 is
        // ticked.
        ticked = on && exp + expOf(*partner) < goal.to;
        exp += ticked ? expOf(*partner) : 0;
    }
    // The loop tests before each row, so the last row's gain is tested here.
    return !_fodder.empty() && goal.contains(exp);
}

bool Meal::selectSouls(int quality, bool on, Goal goal, std::int64_t& exp) {
    for (auto& [stack, picked] : _souls) {
        if (goal.contains(exp))
            return true;
        if (stack->pz() > quality)
            continue;
        const std::int64_t unit = soulExp(stack->row());
        picked = on && exp + unit < goal.to ? std::max(stack->count, 0) : 0;
        if (picked > 0 && exp + picked * unit >= goal.from) {
            // Rounds up to the fewest souls that reach the goal: from 900 to 1000 with 30 each
            // gives (100 + 29) / 30 = 4. A unit of zero cannot get here, since `exp` alone would
            // then lie in the goal and the loop would have returned.
            picked = static_cast<int>((goal.from - exp + unit - 1) / unit);
            return true;
        }
        exp += picked * unit;
    }
    return false;
}

void Meal::clear() {
    for (Fodder& each : _fodder)
        each.ticked = false;
    for (Souls& each : _souls)
        each.picked = 0;
}

} // namespace kestu
