#pragma once

#include "sandbox/game/Player.h"

// What players begin with. It follows the tables, so that it names few templates of its own.

namespace kestu::sandbox {

/// Formations are numbered from here on, five to a level.
inline constexpr int FirstFormation = 101;

/// The tutorial's step once it has run out, with all its hints of unlocked features.
inline constexpr int TutorialOver = 95;

/// Gives a newcomer the chosen partner and a formation to stand on. Refuses a template that is no starter.
void giveStarter(Player& player, int tpl);

/// Makes an empty-handed player one who has played up to a level: a deployed and equipped team, stages and money.
void seedTeam(Player& player, int level);

/// Peoples a new world with the veteran and with players of all strengths, most of them in guilds.
void seedPlayers(World& world);

} // namespace kestu::sandbox
