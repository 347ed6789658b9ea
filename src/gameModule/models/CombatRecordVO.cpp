/*
 * Turns a fight decoded from the wire into the record that is played back, step by step and in the
 * same order. The record's constructor visits each wire step with a set of overloads, one per
 * packet type, and the result becomes one alternative of the step variant. Partners, targets and
 * items are rebuilt as the game's own types, while teams, role states and hit points keep the wire
 * types, which are only aliased.
 */
#include "gameModule/models/CombatRecordVO.h"

namespace kestu {
namespace {

struct ToStep {
    CombatStep operator()(const SocketRecive10& step) const {
        CombatSidesVO sides{.teams = step.teams};
        // The teams were copied whole above. A seat gets its object even when it is empty, which
        // is why a partner is never null.
        for (int side = 0; side < sizeOf(step.partners); ++side) {
            std::ranges::transform(step.partners[side], sides.partners[side].begin(),
                                   [](const SocketPartnerVO& seat) { return make<PartnerVO>(seat); });
        }
        return sides;
    }

    CombatStep operator()(const SocketRecive11& step) const { return CombatAttackVO(step.scaVO); }
    CombatStep operator()(const SocketRecive12& step) const { return CombatResultVO(step.scrVO); }
    CombatStep operator()(const SocketRecive13&) const { return CombatRoundVO(); }
    CombatStep operator()(const SocketRecive43& step) const { return step.sceVO; }
    CombatStep operator()(const SocketRecive54& step) const { return step.schpVO; }
};

} // namespace

QString CombatTargetVO::toString() const {
    return concat("防御者:", id, "\t是否miss:", miss, "\t是否暴击:", crit, "\t当前血量:", c_hp);
}

CombatAttackVO::CombatAttackVO(const SocketCombatAttackVO& wire)
    : attacker(wire.attacker), attacker_hp(wire.attacker_hp), attack_type(wire.attack_type) {
    // Added in wire order, because the first target is the main one.
    for (const SocketCombatTargetVO& target : wire.targets)
        targets.add(target.id, make<CombatTargetVO>(target));
}

QString CombatAttackVO::toString() const {
    QString text = concat("攻击者:", attacker, "\t攻击类型:", attack_type);
    for (const Ref<CombatTargetVO>& target : targets.values())
        text += u'\n' + target->toString();
    return text;
}

CombatResultVO::CombatResultVO(const SocketCombatResultVO& wire)
    : winner(wire.winner), exp(wire.exp), money(wire.money), plunder(wire.plunder), faction_score(wire.faction_score),
      items(makeItems(wire.items)) {}

CombatRecordVO::CombatRecordVO(const SocketCombatRecordVO& wire) : type(wire.type), scene(wire.scene) {
    record.reserve(wire.record.size());
    for (const SocketCombatStep& step : wire.record)
        record.push_back(std::visit(ToStep(), step));
}

} // namespace kestu
