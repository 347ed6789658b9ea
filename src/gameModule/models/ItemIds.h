#pragma once

namespace kestu {

/// The codes of the items' column `djlx`. An equipment slot is named by the last digit of its type.
namespace ItemType {
inline constexpr int Currency = 1;
inline constexpr int Hat = 2;
inline constexpr int Clothes = 3;
inline constexpr int Glove = 4;
inline constexpr int Girdle = 5;
inline constexpr int Necklace = 6;
inline constexpr int Ring = 7;
inline constexpr int Gaiter = 8;
inline constexpr int Shoe = 9;
inline constexpr int Weapon = 10;
inline constexpr int Pet = 11;
inline constexpr int Soul = 12;
inline constexpr int PartnerCard = 13;
inline constexpr int FormationBook = 18;
inline constexpr int SkillBook = 19;
inline constexpr int Bead = 22;
inline constexpr int SkillPage = 23;
inline constexpr int Sundry = 24;

constexpr bool isEquipment(int type) {
    return type >= Hat && type <= Weapon;
}
} // namespace ItemType

/// The templates of the items that are currencies.
namespace Currency {
inline constexpr int Gold = 1; // 元宝
inline constexpr int Silver = 2;
inline constexpr int Experience = 3;
inline constexpr int Reputation = 4; // 声望
inline constexpr int Tianting = 5;
inline constexpr int Lingshan = 6;
inline constexpr int Renjian = 7;
inline constexpr int Difu = 8;
inline constexpr int Yaoku = 9;
inline constexpr int Longgong = 10;
inline constexpr int Contribution = 12;
inline constexpr int Goodwill = 13;    // 善缘值
inline constexpr int SoulEssence = 14; // 精魄

constexpr bool isRealmPrestige(int tpl) {
    return tpl >= Tianting && tpl <= Longgong;
}
} // namespace Currency

/// The item templates that the client knows by heart.
namespace Item {
inline constexpr int FormationBookBase = 104'000'000; ///< Plus the formation's template.
inline constexpr int BeadBase = 104'100'000;          ///< Plus 1 to 30.
inline constexpr int PlunderPass = 105'000'001;       ///< Ends the cooldown.
inline constexpr int PlunderShield = 105'000'002;
inline constexpr int ArenaTicket = 105'002'005;
inline constexpr int SeatToken = 105'002'006;
inline constexpr int BeastSoul = 105'002'012;
inline constexpr int Blessing = 105'002'014;
inline constexpr int HookBagExtension = 105'002'015;
inline constexpr int WarehouseExtension = 105'002'016;
inline constexpr int SmartHook = 105'002'048;
inline constexpr int FormBead = 105'002'049;
inline constexpr int Flower = 105'002'050;
inline constexpr int HeavenToken = 105'002'051;
inline constexpr int RecruitToken1 = 105'002'052;
inline constexpr int RecruitToken2 = 105'002'053;
inline constexpr int RerollPill = 105'002'054;
inline constexpr int DragonScale = 105'002'055;
inline constexpr int WarHorn = 105'002'056;
inline constexpr int TutorialLoot = 203'000'102;
} // namespace Item

} // namespace kestu
