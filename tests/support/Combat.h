#pragma once

#include "support/Game.h"

// Getting through a fight that has been asked for. An in-battle lesson is tapped away.

namespace kestu {

/// Plays it in full, calling `eachFrame` on the way, and returns the name of its result panel, such as "p_v_2", once
/// that has come to rest.
QString watchFight(Game& game, const std::function<void()>& eachFrame = {});

/// The same, but skips from the start banner to the end.
QString finishFight(Game& game);

/// Finishes it and presses its panel's close button.
QString leaveFight(Game& game);

/// From now on, the content server sends every sheet but the glyph sheets as the largest picture that a file may
/// unpack to, 2048 x 2048 in full colour, with one frame over the whole of it.
void serveLargeSheets(sandbox::Sandbox& box);

} // namespace kestu
