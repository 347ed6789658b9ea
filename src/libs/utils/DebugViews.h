#pragma once

#include "libs/utils/ZDLogger.h"
#include "platform/display/Container.h"

#include <deque>

namespace kestu {

/// The log's last lines on a panel, which a button in the corner shows and hides.
class ZDLoggerTargetView : public IZDLoggerTarget, public Owner {
public:
    explicit ZDLoggerTargetView(Container& container);

    void output(Millis time, const QString& level, const QString& text) override;

private:
    void toggle();
    void redraw();

    Ref<Node> _background;
    Ref<TextField> _text;
    std::deque<QString> _cache;
};

/// An overlay of frame rate, frame time and memory. A click on its upper half raises the frame rate, on its lower half
/// lowers it.
class ZDFps : public Container {
public:
    ZDFps();

private:
    void start();
    void frame();
    void changeRate();

    Scope _onStage;
    Ref<TextField> _fps, _ms, _mem, _max;
    Millis _lastFrame = 0;
    Millis _lastRefresh = 0;
    int _frames = 0;
    double _highest = 0;
};

} // namespace kestu
