#pragma once

#include "platform/Geometry.h"

#include <QString>

#include <memory>

namespace kestu {

/// The window that shows the stage and hands it the pointer, the keys and the input method.
class Window {
public:
    Window(const QString& title, Size size);
    ~Window();

private:
    class Surface;
    std::unique_ptr<Surface> _surface;
};

/// Shows the stage in memory, for tests and benchmarks.
class OffscreenDisplay {
public:
    /// In device pixels.
    explicit OffscreenDisplay(Size size);
    ~OffscreenDisplay();

    /// Paints what has changed, and returns how many pixels that was.
    std::int64_t refresh();

    /// These refresh first.
    Color pixel(int x, int y);
    bool save(const QString& path);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace kestu
