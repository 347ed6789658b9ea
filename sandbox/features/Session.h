#pragma once

#include "sandbox/game/Player.h"

namespace kestu::sandbox {

/// Sends the badge counts as a ping would, so that a claim shows on them at once.
void pushBadges(Player& player);

} // namespace kestu::sandbox
