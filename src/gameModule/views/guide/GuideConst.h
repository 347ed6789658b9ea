#pragma once

#include <QString>

/// The tutorial's vocabulary: how a step shows, the steps as agreed with the server, and what each says.
namespace kestu::GuideConst {

enum ShowType {
    /// A hole in the dimmed screen and a hand; no text and no voice.
    SHOW_TYPE_0,

    /// A dialog in the middle.
    SHOW_TYPE_1,

    /// A small dialog at the top right, and frames around one or two targets.
    SHOW_TYPE_2,
};

/// The side of its target on which the hand sits.
enum Direction { UP, RIGHT, DOWN, LEFT };

enum Step : int {
    // The greeting and the hang-up window.
    GUIDE_BATTLE_0 = 0,
    GUIDE_GJ = 1,
    GUIDE_INFO_1 = 2,
    GUIDE_INFO_2 = 3,
    GUIDE_INFO_3 = 4,
    GUIDE_INFO_4 = 5,
    GUIDE_INFO_4_1 = 6,
    GUIDE_INFO_9 = 7,

    // The first battle.
    GUIDE_BATTLE_1 = 8,
    GUIDE_BATTLE_2 = 9,
    GUIDE_BATTLE_3 = 10,
    GUIDE_STATUS_0 = 11,
    GUIDE_BATTLE_4 = 12,
    GUIDE_BATTLE_5 = 13,
    GUIDE_BATTLE_6 = 14,
    GUIDE_BATTLE_7 = 15,
    GUIDE_BATTLE_8 = 16,

    // Its loot goes into the bag, and is put on.
    GUIDE_BAG_ONE_0 = 17,
    GUIDE_BAG_ONE_1 = 18,
    GUIDE_BAG_ONE_2 = 19,
    GUIDE_BAG_ONE_3 = 20,
    GUIDE_BAG_ONE_4 = 21,
    GUIDE_BAG_ONE_5 = 22,
    GUIDE_BAG_ONE_6 = 23,
    GUIDE_EQUIP_0 = 24,
    GUIDE_EQUIP_1 = 25,
    GUIDE_EQUIP_2 = 26,
    GUIDE_EQUIP_3 = 27,
    GUIDE_EQUIP_4 = 28,
    GUIDE_EQUIP_5 = 29,

    // The second battle, and feeding a partner.
    GUIDE_BATTLE_TWO_0 = 30,
    GUIDE_BATTLE_TWO_1 = 31,
    GUIDE_BATTLE_TWO_2 = 32,
    GUIDE_BATTLE_TWO_3 = 33,
    GUIDE_PARTNER_0 = 34,
    GUIDE_PARTNER_1 = 35,
    GUIDE_PARTNER_2 = 36,
    GUIDE_PARTNER_3 = 37,
    GUIDE_PARTNER_4 = 38,
    GUIDE_PARTNER_5 = 39,
    GUIDE_PARTNER_6 = 40,
    GUIDE_PARTNER_7 = 41,
    GUIDE_PARTNER_8 = 42,

    // The third battle, elite stages, and reforging souls.
    GUIDE_BATTLE_THREE_0 = 43,
    GUIDE_BATTLE_THREE_1 = 44,
    GUIDE_JY_0 = 45,
    GUIDE_JY_1 = 46,
    GUIDE_JY_2 = 47,
    GUIDE_SOUL_00 = 48,
    GUIDE_SOUL_0 = 49,
    GUIDE_SOUL_1 = 50,
    GUIDE_SOUL_2 = 51,
    GUIDE_SOUL_3 = 52,
    GUIDE_SOUL_4 = 53,

    // Deploying, and formations.
    GUIDE_ZHENFA_0 = 54,
    GUIDE_ZHENFA_1 = 55,
    GUIDE_ZHENFA_ADD_1 = 56,
    GUIDE_ZHENFA_ADD_2 = 57,
    GUIDE_ZHENFA_ADD_3 = 58,
    GUIDE_ZHENFA_ADD_4 = 59,
    GUIDE_ZHENFA_ADD_5 = 60,
    GUIDE_ZHENFA_ADD_6 = 61,
    GUIDE_ZHENFA_2 = 62,
    GUIDE_ZHENFA_3 = 63,
    GUIDE_ZHENFA_4 = 64,
    GUIDE_ZHENFA_5 = 65,
    GUIDE_ZHENFA_6 = 66,
    GUIDE_ZHENFA_7 = 67,
    GUIDE_ZHENFA_9 = 68,
    GUIDE_ZHENFA_10 = 69,
    GUIDE_ZHENFA_11 = 70,

    // The fourth battle, and strengthening.
    GUIDE_BATTLE_FOUR_0 = 71,
    GUIDE_BATTLE_FOUR_1 = 72,
    GUIDE_BATTLE_FOUR_2 = 73,
    GUIDE_BATTLE_FOUR_3 = 74,
    GUIDE_QIAN_0 = 75,
    GUIDE_QIAN_1 = 76,
    GUIDE_QIAN_2 = 77,
    GUIDE_QIAN_3 = 78,
    GUIDE_QIAN_4 = 79,

    // Signing in, recruiting, and the end.
    GUIDE_TEXT_0 = 80,
    GUIDE_QD_0 = 81,
    GUIDE_QD_1 = 82,
    GUIDE_QD_2 = 83,
    GUIDE_SHOP_0 = 84,
    GUIDE_SHOP_1 = 85,
    GUIDE_SHOP_2 = 86,
    GUIDE_SHOP_5 = 87,
    GUIDE_LEFT_0 = 88,
    GUIDE_END = 89,

    // The menu's hints at features just unlocked.
    GUIDE_PLUNDER = 90,
    GUIDE_ARENA = 91,
    GUIDE_FUNCTION = 92,
    GUIDE_HEAVEN = 93,
    GUIDE_INFERNO = 94,
    GUIDE_MENU_END = 95,

    // The client's own, which the server's step never takes.
    GUIDE_INFER_1 = 500,
    GUIDE_INFER_2 = 501,
    GUIDE_HEAVEN_1 = 600,
    GUIDE_HEAVEN_2 = 601,

    // Parked beyond the server's reach.
    GUIDE_ZHENFA_8 = 10'000,
    GUIDE_INFO_5 = 100'000,
    GUIDE_INFO_6 = 100'000,
    GUIDE_INFO_7 = 100'000,
    GUIDE_INFO_8 = 100'000,
    GUIDE_BAG_TWO_0 = 100'000,
    GUIDE_BAG_TWO_1 = 100'000,
    GUIDE_BAG_TWO_2 = 100'000,
    GUIDE_BAG_TWO_3 = 100'000,
    GUIDE_BAG_THREE_0 = 100'000,
    GUIDE_BAG_THREE_1 = 100'000,
    GUIDE_BAG_THREE_2 = 100'000,
    GUIDE_BAG_THREE_3 = 100'000,
    GUIDE_BAG_FOUR_0 = 100'000,
    GUIDE_BAG_FOUR_1 = 100'000,
    GUIDE_BAG_FOUR_2 = 100'000,
    GUIDE_BAG_FOUR_3 = 100'000,
    GUIDE_SKILL_0 = 100'000,
    GUIDE_SKILL_1 = 100'000,
    GUIDE_SKILL_2 = 100'000,
    GUIDE_SKILL_3 = 100'000,
    GUIDE_LEFT_1 = 100'000,
    GUIDE_SHOP_3 = 1'000'000,
    GUIDE_SHOP_4 = 1'000'000,
    GUIDE_SKILL_4 = 10'000'000,
    GUIDE_INFO_0 = 10'000'087,
};

/// The number of a step's voice clip, or 0.
int guideMousicArr(int step);

/// A step's text, as markup; empty for a step that only points.
QString guideArr(int step);

} // namespace kestu::GuideConst
