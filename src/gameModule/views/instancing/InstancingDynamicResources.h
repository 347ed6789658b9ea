#pragma once

#include "libs/utils/BitmapButton.h"

namespace kestu {

/// The pictures that the stage cards and the farming seats share.
struct InstancingDynamicResources {
    /// Draws them from the layout's art clips, and removes those.
    static InstancingDynamicResources takeFrom(Container& layout);

    /// The five professions, side by side.
    Image icons;

    /// The face of a locked card, which gives all cards their size, and the frame around an open one.
    Image close;
    Image frame;

    BitmapButtonSkin button;
    Image farm_sign;
    Image pedestal;
    Image free;
    Image occupied;
};

} // namespace kestu
