#include "sandbox/game/Fight.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kestu::sandbox {
namespace {

// The pace: about this many plain blows would fell all the fighters of an even match, which plays for half a minute.
constexpr double BlowsPerMatch = 21;
constexpr double LeastBlowsPerFighter = 1.9;
constexpr double MostBlowsPerFighter = 4;

// From this round on every action fells somebody, so that a wave ends within the ten rounds that the counter shows.
constexpr int SuddenDeathRound = 8;

constexpr double MissPercent = 7;
constexpr double CritPercent = 14;
constexpr double CritFactor = 1.6;
constexpr double ConditionFactor = 1.35;
constexpr double LingeringMight = 0.35;
constexpr double HealedBelow = 0.8;
constexpr int FrontSeats = 3;

constexpr int RageForMove = 70;
constexpr int RageForSuperMove = 100;
constexpr int RagePerRound = 35;
constexpr int RagePerWound = 15;

/// A fighter on the field.
struct Combatant : Fighter {
    int side = 0;
    double strength = 1;
    int rage = 0;
    int glow = 0; ///< The rage mark that it shows, which announces what it will cast this round.
    Condition condition;

    int id() const { return partner.id; }
    bool standing() const { return partner.id != 0 && partner.hp > 0; }
    bool inFront() const { return partner.stat <= FrontSeats; }
    bool is(Condition::Effect effect) const { return condition.effect == effect; }
    double health() const { return static_cast<double>(partner.hp) / partner.max_hp; }

    /// Adds a share of the maximum, and at least one point either way.
    void changeHp(double share) {
        const double points = std::copysign(std::ceil(std::abs(share) * partner.max_hp), share);
        partner.hp = std::clamp(cut(partner.hp + points), 0, partner.max_hp);
    }
};

using Group = std::vector<Combatant*>;

int headcount(const Side& side) {
    return static_cast<int>(
        std::ranges::count_if(side.seats, [](const Fighter& each) { return each.partner.id != 0; }));
}

/// Plays a match through once and writes down its steps.
class Battle {
public:
    Battle(const Match& match, Chance& chance, std::vector<SocketCombatStep>& steps)
        : _match(match), _chance(chance), _steps(steps) {
        int fighters = headcount(match.challenger);
        for (const Side& wave : match.waves)
            fighters += headcount(wave);
        _blow = 1 / std::clamp(BlowsPerMatch / fighters, LeastBlowsPerFighter, MostBlowsPerFighter);
    }

    /// Returns whether the challenger wins, when `help` times as strong.
    bool play(double help) {
        enter(Left, _match.challenger, help);
        for (const Side& wave : _match.waves) {
            enter(Right, wave, 1);
            showTeams(wave);
            for (_round = 1; !over(); ++_round)
                playRound();
            calmDown();
            if (standing(Left).empty())
                return false;
        }
        return true;
    }

private:
    enum { Left, Right };

    /// Fighters are numbered anew, so that ids are distinct even when a team meets itself.
    void enter(int side, const Side& team, double help) {
        for (int seat = 0; seat < sizeOf(team.seats); ++seat) {
            Combatant& each = _field[side][seat] = {team.seats[seat], side};
            if (each.id() == 0)
                continue;
            each.partner.id = ++_lastId;
            each.partner.stat = seat + 1;
            each.partner.hp = each.partner.max_hp = std::max(each.partner.max_hp, 1);
            each.strength = std::max(each.partner.capacity, 1) * help;
            each.rage = _chance.below(RageForMove - RagePerWound);
        }
    }

    void showTeams(const Side& wave) {
        SocketRecive10 step{.teams = {_match.challenger.header, wave.header}};
        for (const Combatant* each : everyone())
            step.partners[each->side][each->partner.stat - 1] = each->partner;
        _steps.push_back(std::move(step));
    }

    void playRound() {
        // The playback pauses after each run of state steps, so what can be is gathered into one run.
        if (_round > 1)
            _steps.push_back(SocketRecive13{});
        for (Combatant* each : everyone())
            linger(*each);
        for (Combatant* each : everyone())
            prepare(*each);

        Group order = everyone();
        _chance.shuffle(order);
        for (Combatant* each : order) {
            if (each->standing() && !over())
                takeTurn(*each);
        }
    }

    /// What burns or poisons never fells, so that no side can fall without a blow.
    void linger(Combatant& fighter) {
        const int before = fighter.partner.hp;
        if (fighter.is(Condition::Hurting))
            fighter.changeHp(-_blow * LingeringMight);
        else if (fighter.is(Condition::Regenerating))
            fighter.changeHp(_blow * LingeringMight);
        fighter.partner.hp = std::max(fighter.partner.hp, 1);
        if (fighter.partner.hp != before)
            _steps.push_back(SocketRecive54{{fighter.id(), fighter.partner.hp}});
    }

    void prepare(Combatant& fighter) {
        if (fighter.condition.rounds <= 0 || suddenDeath())
            setCondition(fighter, {});

        fighter.rage += RagePerRound;
        if (fighter.superMove && fighter.rage >= RageForSuperMove)
            setGlow(fighter, SocketCombatRoleStateVO::FullRage);
        else if (!fighter.moves.empty() && fighter.rage >= RageForMove && (!fighter.superMove || _chance.percent(50)))
            setGlow(fighter, SocketCombatRoleStateVO::RisingRage);
    }

    void takeTurn(Combatant& actor) {
        // A condition that has run out shows, and works, until the round is over.
        --actor.condition.rounds;
        if (actor.is(Condition::Stunned))
            return;

        const Move move = chooseMove(actor);
        SocketCombatAttackVO action{.attacker = actor.id(), .attack_type = move.skill};
        Group reached;
        for (Combatant* target : move.heals() ? chooseAllies(actor, move) : chooseFoes(actor, move)) {
            action.targets.push_back(affect(actor, move, *target));
            if (target->standing() && !action.targets.back().miss)
                reached.push_back(target);
        }
        _steps.push_back(SocketRecive11{action});

        if (move.skill == SocketCombatAttackVO::NormalAttack)
            return;
        actor.rage = 0;
        setGlow(actor, 0);
        for (Combatant* target : reached) {
            if (!suddenDeath() && _chance.percent(move.conditionPercent))
                setCondition(*target, move.condition);
        }
    }

    Move chooseMove(const Combatant& actor) {
        if (actor.glow == 0 || actor.is(Condition::Sealed))
            return {};
        const Move move =
            actor.glow == SocketCombatRoleStateVO::FullRage ? *actor.superMove : _chance.pick(actor.moves);
        if (move.heals() && (suddenDeath() || chooseAllies(actor, move).empty()))
            return {};
        return move;
    }

    /// The wounded, the worst first; nobody unless one of them needs it.
    Group chooseAllies(const Combatant& actor, const Move& move) {
        Group allies = standing(actor.side);
        std::ranges::stable_sort(allies, {}, &Combatant::health);
        if (allies.front()->health() > HealedBelow)
            return {};
        std::erase_if(allies, [](const Combatant* each) { return each->partner.hp == each->partner.max_hp; });
        return move.aim == Move::Ally ? Group{allies.front()} : allies;
    }

    Group chooseFoes(const Combatant& actor, const Move& move) {
        const Group foes = standing(actor.side == Left ? Right : Left);
        if (move.aim == Move::All)
            return foes;

        Group row = foes;
        std::erase_if(row, [&](const Combatant* each) { return each->inFront() == (move.aim == Move::BackRow); });
        if (row.empty())
            row = foes;
        if (move.aim != Move::One)
            return row;
        return {_chance.percent(50) ? _chance.pick(row) : std::ranges::min(row, {}, &Combatant::health)};
    }

    SocketCombatTargetVO affect(const Combatant& actor, const Move& move, Combatant& target) {
        SocketCombatTargetVO outcome{.id = target.id()};
        const double share = _blow * move.might * actor.strength / target.strength * (0.85 + 0.3 * _chance.next());
        if (move.heals()) {
            target.changeHp(share);
        } else if (!suddenDeath() && !target.is(Condition::Stunned) && _chance.percent(MissPercent)) {
            outcome.miss = true;
        } else {
            outcome.crit = _chance.percent(CritPercent);
            target.changeHp(suddenDeath() ? -1 : -share * damageFactor(actor, target, outcome.crit));
            target.rage += RagePerWound;
        }
        outcome.c_hp = target.partner.hp;
        return outcome;
    }

    /// Blows grow heavier from round to round, so that sudden death seldom decides.
    double damageFactor(const Combatant& actor, const Combatant& target, bool crit) const {
        double factor = (crit ? CritFactor : 1) * std::pow(1.3, std::max(_round - 2, 0));
        if (actor.is(Condition::Strengthened))
            factor *= ConditionFactor;
        if (actor.is(Condition::Weakened))
            factor /= ConditionFactor;
        if (target.is(Condition::Shielded))
            factor /= ConditionFactor;
        return factor;
    }

    /// Ends the survivors' states. There is always a state step here, since its pause lets the last blow be seen.
    void calmDown() {
        for (Combatant* each : everyone()) {
            setCondition(*each, {});
            showState(*each, each->glow ? std::exchange(each->glow, 0) : SocketCombatRoleStateVO::RisingRage, false);
        }
    }

    /// A figure shows one condition at a time, so a new one ends the last.
    void setCondition(Combatant& fighter, Condition condition) {
        changeState(fighter, std::exchange(fighter.condition, condition).code, condition.code);
    }

    void setGlow(Combatant& fighter, int glow) { changeState(fighter, std::exchange(fighter.glow, glow), glow); }

    void changeState(const Combatant& fighter, int before, int after) {
        if (before != after && before != 0)
            showState(fighter, before, false);
        if (before != after && after != 0)
            showState(fighter, after, true);
    }

    void showState(const Combatant& fighter, int state, bool enabled) {
        _steps.push_back(SocketRecive43{{fighter.id(), state, enabled ? 1 : 0}});
    }

    Group standing(int side) {
        Group group;
        for (Combatant& each : _field[side]) {
            if (each.standing())
                group.push_back(&each);
        }
        return group;
    }

    Group everyone() {
        Group group = standing(Left);
        std::ranges::copy(standing(Right), std::back_inserter(group));
        return group;
    }

    bool over() { return standing(Left).empty() || standing(Right).empty(); }
    bool suddenDeath() const { return _round >= SuddenDeathRound; }

    const Match& _match;
    Chance& _chance;
    std::vector<SocketCombatStep>& _steps;
    std::array<std::array<Combatant, 5>, 2> _field;
    double _blow = 0; ///< The share of an equal's hp that a plain blow takes.
    int _round = 0;
    int _lastId = 0;
};

} // namespace

Side& Side::scale(double factor) {
    header.combat = cut(header.combat * factor);
    for (Fighter& each : seats) {
        each.partner.capacity = cut(each.partner.capacity * factor);
        each.partner.hp = each.partner.max_hp = cut(each.partner.max_hp * factor);
    }
    return *this;
}

Fight::Fight(const Match& match, Chance& chance) : _record{match.kind, match.scene} {
    const auto isEmpty = [](const Side& side) { return headcount(side) == 0; };
    if (match.waves.empty() || isEmpty(match.challenger) || std::ranges::any_of(match.waves, isEmpty))
        throw Error("a fight needs fighters on both sides");

    double help = 1;
    do {
        _record.record.clear();
        _won = Battle(match, chance, _record.record).play(help);
        help *= 1.3;
    } while (match.mustWin && !_won);
}

SocketCombatRecordVO Fight::record(SocketCombatResultVO gains) const {
    gains.winner = _won ? SocketCombatResultVO::Left : SocketCombatResultVO::Right;
    SocketCombatRecordVO whole = _record;
    whole.record.push_back(SocketRecive12{std::move(gains)});
    return whole;
}

} // namespace kestu::sandbox
