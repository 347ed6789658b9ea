/*
 * Carries whole fights over the wire, as a stream of steps that are each led by their packet type.
 * Reading peeks at the lead byte, makes the matching empty step and has `carry` fill it; writing
 * visits the steps in order. Both directions ask `endsWithResult` whether the stream is complete,
 * so they agree on where it ends.
 */
#include "commonModule/models/packets/CombatPackets.h"

#include <optional>

namespace kestu {
namespace {

static_assert(sizeof(SocketCombatStep) <= 16, "a stream of one-byte rounds must stay within the heap's bound");

std::optional<SocketCombatStep> stepLedBy(int leadByte) {
    switch (leadByte) {
    case SocketRecive10::TYPE: return SocketRecive10{};
    case SocketRecive11::TYPE: return SocketRecive11{};
    case SocketRecive12::TYPE: return SocketRecive12{};
    case SocketRecive13::TYPE: return SocketRecive13{};
    case SocketRecive43::TYPE: return SocketRecive43{};
    case SocketRecive54::TYPE: return SocketRecive54{};
    default: return std::nullopt;
    }
}

void carryStep(Wire& wire, SocketCombatStep& step) {
    std::visit([&](auto& packet) { carry(wire, unbox(packet)); }, step);
}

bool endsWithResult(const std::vector<SocketCombatStep>& steps) {
    return !steps.empty() && getIf<SocketRecive12>(steps.back());
}

/// The stream has no count: it ends behind the result, or at a byte that leads no step. No step is shorter than a
/// byte, so room for as many steps as the body has bytes is never outgrown, and the list is never copied as it grows.
void readSteps(Wire& wire, std::vector<SocketCombatStep>& steps) {
    steps.reserve(static_cast<std::size_t>(wire.bytes().size()));
    while (!endsWithResult(steps)) {
        // The lead byte is only peeked at, so it is still there for `carryStep`, and a byte that
        // leads no step stays unread.
        std::optional<SocketCombatStep> step = stepLedBy(wire.peek());
        if (!step)
            return;
        carryStep(wire, steps.emplace_back(std::move(*step)));
    }
}

void writeSteps(Wire& wire, std::vector<SocketCombatStep>& steps) {
    for (SocketCombatStep& step : steps)
        carryStep(wire, step);
    // 0 leads no step, so it stops `readSteps`. Behind a result the reader stops without looking
    // further, so no end byte may follow there. An empty record becomes a lone 0.
    if (int end = 0; !endsWithResult(steps))
        wire.u8(end);
}

} // namespace

void SocketSend25::parser(Wire& wire) {
    wire.i32(id);
}

void SocketCombatTeamVO::parser(Wire& wire) {
    wire.i32(rank).utf(name).i32(ava, exp, combat, formation).utf(faction);
}

// The wire tells of a hit where the field tells of a miss. The locals are filled first for writing
// and copied back afterwards for reading: bytes 0 and 1 give `miss` true and `crit` true.
void SocketCombatTargetVO::parser(Wire& wire) {
    int hit = miss ? 0 : 1;
    int critical = crit ? 1 : 0;
    wire.i8(hit, critical).i32(id, c_hp);
    miss = hit == 0;
    crit = critical == 1;
}

void SocketCombatAttackVO::parser(Wire& wire) {
    wire.i32(attacker, attacker_hp, attack_type).list(Wire::Count8, targets);
}

void SocketCombatResultVO::parser(Wire& wire) {
    wire.i8(winner).i32(exp, money, plunder, faction_score).list(Wire::Count8, items);
}

void SocketCombatRoleStateVO::parser(Wire& wire) {
    wire.i32(id, state).i8(enabled);
}

void SocketCombatHPVO::parser(Wire& wire) {
    wire.i32(id, c_hp);
}

void SocketRecive10::parser(Wire& wire) {
    wire.record(teams).record(partners);
}

void SocketRecive11::parser(Wire& wire) {
    wire.record(scaVO);
}

void SocketRecive12::parser(Wire& wire) {
    wire.record(scrVO);
}

void SocketRecive43::parser(Wire& wire) {
    wire.record(sceVO);
}

void SocketRecive54::parser(Wire& wire) {
    wire.record(schpVO);
}

void SocketCombatRecordVO::parser(Wire& wire) {
    wire.i8(type).i32(scene);
    // Writing leaves before the default is applied, so a `scene` of 0 goes out as 0.
    if (!wire.reading())
        return writeSteps(wire, record);
    if (scene == 0)
        scene = DefaultScene;
    readSteps(wire, record);
}

void SocketRecive14::parser(Wire& wire) {
    wire.record(record);
}

} // namespace kestu
