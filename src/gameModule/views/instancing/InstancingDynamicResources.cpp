#include "gameModule/views/instancing/InstancingDynamicResources.h"

#include <cmath>

namespace kestu {

InstancingDynamicResources InstancingDynamicResources::takeFrom(Container& layout) {
    const auto take = [&](const char* name) {
        const Ref<Node> art = layout.node(name);
        const Image picture = art->capture();
        art->dispose();
        return picture;
    };
    const Image button = take("r_button");
    const double half = std::floor(button.height() / 2);
    return {.icons = take("r_icons"),
            .close = take("r_close"),
            .frame = take("r_frame"),
            .button = {.normal = button.copy({0, 0, button.width(), half}),
                       .down = button.copy({0, half, button.width(), half})},
            .farm_sign = take("r_farm"),
            .pedestal = take("r_pedestal"),
            .free = take("r_free"),
            .occupied = take("r_occupied")};
}

} // namespace kestu
