#pragma once

#include "platform/display/Container.h"

#include <functional>

namespace kestu {

/// A container with numbered frames, as layouts make them. A child either spans the frames and keeps its state, as
/// children added by code do, or belongs to some frames: then it is made anew by a jump into them, and disposed by a
/// jump out.
class Clip : public Container {
public:
    explicit Clip(int totalFrames = 1) : _totalFrames(std::max(totalFrames, 1)) {}

    int currentFrame() const { return _currentFrame; }
    int totalFrames() const { return _totalFrames; }

    /// Frames count from 1; one out of range means the nearer end.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);

    /// Playing shows the next frame at each frame event, in a loop.
    void play();
    void stop();
    bool playing() const { return _playing; }

    /// Adds the next child of the layout: one that spans the frames, or one that `create` makes for the given frames.
    void place(const Ref<Node>& child);
    void place(std::vector<int> frames, std::function<Ref<Node>()> create);

    /// Names the layout whose root this is, for error messages.
    void setLayoutName(const QString& name) { _layoutName = name; }

protected:
    QString describe() const override;

private:
    struct Placement {
        std::weak_ptr<Node> child;
        std::vector<int> frames;
        std::function<Ref<Node>()> create;
    };

    void showFrame(int frame);
    void advance();

    std::vector<Placement> _placements;
    QString _layoutName;
    int _totalFrames;
    int _currentFrame = 1;
    bool _playing = false;
};

} // namespace kestu
