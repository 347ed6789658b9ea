#pragma once

#include "platform/Geometry.h"

#include <optional>

namespace kestu {

enum class Align { Left, Center, Right };

/// The look of a whole text field.
struct TextStyle {
    int size = 20;
    Color color = 0x000000;
    Align align = Align::Left;
    bool bold = false;

    /// The colour of a glow around the letters.
    std::optional<Color> outline;

    /// Breaks lines at the field's width.
    bool wrap = false;

    /// Centres the text between the field's top and bottom.
    bool middle = false;

    /// Extra space between lines.
    double leading = 0;

    bool operator==(const TextStyle&) const = default;
};

/// A size and weight of letters, for each of which Qt sets up a font of its own.
struct TextFont {
    int size = 20;
    bool bold = false;

    bool operator==(const TextFont&) const = default;
};

} // namespace kestu
