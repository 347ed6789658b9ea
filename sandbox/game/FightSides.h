#pragma once

#include "sandbox/game/Fight.h"
#include "sandbox/game/Player.h"

// Who fights: sides made from players and from the tables, and the matches between them.

namespace kestu::sandbox {

/// Where the fights take place that have no stage.
namespace Scene {
inline constexpr int Arena = 702500100;
inline constexpr int Plunder = 702000200;
inline constexpr int Heaven = 702500300;
inline constexpr int Inferno = 702500400;
inline constexpr int GuildWar = 702500500;
} // namespace Scene

/// A partner with its placed skills and its awakening.
Fighter fighterOf(const ConfigTables& tables, const SocketPartnerVO& partner);

/// A player's deployed team with its formation's bonuses. Refuses if nobody is deployed.
Side sideOf(const Player& player);

/// Character templates by seat, 0 for an empty one, at a level and with skills of their professions. The first seat
/// that holds `boss` is stronger, has an awakening and gives the side its face.
Side enemySide(const ConfigTables& tables, const std::vector<int>& characters, int level, int boss = 0);

/// A player against a stage's waves. The tutorial's fights are always won.
Match stageMatch(const Player& player, int stage);

/// One player against another.
Match duel(SocketCombatRecordVO::Kind kind, int scene, const Player& challenger, const Player& defender);

} // namespace kestu::sandbox
