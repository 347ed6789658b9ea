/*
 * Lays out the records shared by several packets, so a change here alters each packet that embeds
 * one.
 */
#include "commonModule/models/packets/SocketRecords.h"

namespace kestu {

void SocketPlayerVO::parser(Wire& wire) {
    wire.i32(id).utf(name).i32(ava, scene_tpl, combat, recharge, gold, money, exp, reputation);
    wire.utf(faction).i32(luck, itemLimit, tempLimit);
}

void SocketItemVO::parser(Wire& wire) {
    // A `base_att` entry of 30,000,025 is attribute 3 with value 25.
    wire.i32(id, tpl, stat, count).list(Wire::Count8, base_att).list(Wire::Count8, extra_att);
    // The callback narrows each entry to one byte.
    wire.list(Wire::Count8, rein_att, [&](int& entry) { wire.i8(entry); });
}

void SocketSkillVO::parser(Wire& wire) {
    wire.i32(id).i8(slot);
}

void SocketPartnerVO::parser(Wire& wire) {
    wire.i32(id);
    // An empty seat ends after its id. Reading one into a used record leaves the old fields in
    // place, so test `id` before the rest.
    if (id != 0)
        wire.i32(tpl, exp).i8(stat).i32(max_hp, hp, capacity, awaken).list(Wire::Count32, skills);
}

void SocketSceneVO::parser(Wire& wire) {
    wire.i32(tpl, time);
}

void SocketFormationVO::parser(Wire& wire) {
    wire.i32(tpl).i8(att);
}

void SocketTaskVO::parser(Wire& wire) {
    wire.i32(id).i8(stat);
}

void SocketFarmVO::parser(Wire& wire) {
    wire.i32(scene, time, victory, defeat, money, exp, items);
}

void SocketMailVO::parser(Wire& wire) {
    wire.i32(id).i8(type).utf(content).i32(target).utf(name).i32(dynamic_value).i8(state).i32(time).i8(result);
}

} // namespace kestu
