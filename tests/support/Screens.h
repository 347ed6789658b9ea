#pragma once

#include <ostream>
#include <span>

namespace kestu {

/// A screen that opens above the main one.
struct Screen {
    const char* layout;

    /// Asks for it and returns before its layout has arrived. The account must be "demo".
    void (*open)();
};

inline void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.layout;
}

/// All of them but the combat playback, for what must hold of every screen.
std::span<const Screen> gameScreens();

/// Leaves the main screen alone on the UI layer.
void closeScreens();

} // namespace kestu
