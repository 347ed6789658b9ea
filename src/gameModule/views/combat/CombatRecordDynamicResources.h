#pragma once

#include "platform/display/pictures/Image.h"

#include <cmath>

namespace kestu {

/// The pictures that one playback takes from its layout for its hp bars and drop boxes.
struct CombatRecordDynamicResources {
    /// The icon of a profession, and the box of an item's quality; both count from 1.
    Image icon(int profession) const { return cell(icons, profession, 5); }
    Image boxOf(int quality) const { return cell(box, quality, 7); }

    Image icons;
    Image hp;
    Image border;
    Image box;

private:
    static Image cell(const Image& strip, int number, int count) {
        const double width = std::floor(strip.width() / count);
        return strip.copy({(number - 1.0) * width, 0, width, strip.height()});
    }
};

} // namespace kestu
