#pragma once

#include "platform/EventLoop.h"

#include <QString>

#include <vector>

namespace kestu {

/// Something animated frame by frame.
class IZDRenderObject {
public:
    /// Called every 10 ms; returns at once until the object's next frame is due (see `FramePacer`).
    virtual void render() = 0;
    virtual QString getName() const = 0;

protected:
    ~IZDRenderObject() = default;
};

/// Keeps a render object to its own frame rate.
class FramePacer {
public:
    /// Whether the next frame is due; if so, the wait for the one after it begins.
    bool due(double framesPerSecond) {
        const Millis now = getTimer();
        if (static_cast<double>(now - _frameTime) < 1000 / framesPerSecond)
            return false;
        _frameTime = now;
        return true;
    }

    void restart() { _frameTime = getTimer(); }

private:
    Millis _frameTime = 0;
};

/// The render pump: calls `render` on its objects in the order in which they were added. An object leaves when it is
/// removed or disposed. The timer rests while there is none.
class ZDRenderManager : public Singleton<ZDRenderManager>, public Owner {
public:
    template <class T>
    void add(T* object) {
        add(object, {object, [object] { object->render(); }});
    }

    void remove(const IZDRenderObject* object);

    void stop() { _on = false; }
    void render() { _on = true; }
    void setDelay(double period);
    int getRenderNum() const;

private:
    friend Singleton;
    ZDRenderManager() = default;

    struct Entry {
        const IZDRenderObject* object;
        Callback<> render;
    };

    void add(const IZDRenderObject* object, Callback<> render);
    void pass();

    std::vector<Entry> _entries;
    Timer _timer;
    double _period = 10;
    bool _on = true;
};

} // namespace kestu
