/*
 * Lifts the shared pictures out of the layout once, so that cards and seats can draw from the same
 * set.
 */
#include "gameModule/views/instancing/InstancingDynamicResources.h"

#include "gameModule/views/common/LayoutArt.h"

#include <cmath>

namespace kestu {

InstancingDynamicResources InstancingDynamicResources::takeFrom(Container& layout) {
    const Image button = takePicture(layout, "r_button");
    // The sheet stacks the normal face above the pressed one. Rounding down keeps the cut on whole
    // pixels: a height of 61 gives two faces of 30.
    const double half = std::floor(button.height() / 2);
    return {.icons = takePicture(layout, "r_icons"),
            .close = takePicture(layout, "r_close"),
            .frame = takePicture(layout, "r_frame"),
            .button = {.normal = button.copy({0, 0, button.width(), half}),
                       .down = button.copy({0, half, button.width(), half})},
            .farm_sign = takePicture(layout, "r_farm"),
            .pedestal = takePicture(layout, "r_pedestal"),
            .free = takePicture(layout, "r_free"),
            .occupied = takePicture(layout, "r_occupied")};
}

} // namespace kestu
