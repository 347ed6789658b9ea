#pragma once

#include "sandbox/game/Player.h"

namespace kestu::sandbox {

/// Whether a character is among the player's partners already, in whatever grade.
bool hasRecruited(const Player& player, const Row& character);

} // namespace kestu::sandbox
