#pragma once

#include "gameModule/models/ItemVO.h"

#include <optional>

namespace kestu {

struct SocketSend19;

/// The partners and souls that could be fed to one partner, and which of them the player has picked.
class Meal {
public:
    struct Fodder {
        Ref<PartnerVO> partner;
        bool ticked = false;
    };

    struct Souls {
        Ref<ItemVO> stack;
        int picked = 0;
    };

    Meal() = default;

    /// Lists the least valuable first. The reserve comes in roster order, and may hold the target.
    Meal(Ref<PartnerVO> target, const std::vector<Ref<PartnerVO>>& reserve, std::vector<Ref<ItemVO>> souls);

    const PartnerVO& target() const { return *_target; }
    const std::vector<Fodder>& fodder() const { return _fodder; }
    const std::vector<Souls>& souls() const { return _souls; }

    /// The target's experience and level once it has eaten.
    std::int64_t expAfter() const;
    int levelAfter() const;
    SocketSend19 request() const;

    // Picks by hand, by row.
    void toggleFodder(int row);
    void pickSoul(int row);

    /// Undoes the last pick by hand, once.
    void takeBack();

    /// Picks, or with `on` false drops, all up to a quality, as if nothing else were picked. Returns true if it stopped
    /// because the target is at the team's level.
    bool selectUpTo(int quality, bool on, int teamLevel);
    void clear();

private:
    /// The experience within the team's level.
    struct Goal {
        std::int64_t from, to;
        bool contains(std::int64_t exp) const { return exp >= from && exp < to; }
    };

    struct HandPick {
        bool isSoul;
        int row;
    };

    bool selectFodder(int quality, bool on, Goal goal, std::int64_t& exp);
    bool selectSouls(int quality, bool on, Goal goal, std::int64_t& exp);

    Ref<PartnerVO> _target = make<PartnerVO>();
    std::vector<Fodder> _fodder;
    std::vector<Souls> _souls;
    std::optional<HandPick> _lastPick;
};

} // namespace kestu
