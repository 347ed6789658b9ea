#pragma once

#include "platform/EventLoop.h"
#include "platform/display/Container.h"

namespace kestu {

enum class Key { Other, Enter, Backspace, Delete, Left, Right, Home, End, Back, Letter };

struct KeyEvent {
    Key key = Key::Other;

    /// What the key types; for `Key::Letter` with Ctrl, the capital letter.
    QString text;
    bool ctrl = false;
};

/// Keeps the pointer from everything on the stage until it is released or dropped, or its owner is disposed.
class InputLock {
public:
    InputLock() = default;
    void release() { _owner.reset(); }

private:
    friend class Stage;
    std::shared_ptr<Lifetime> _owner;
};

/// The root of the display tree, where input enters. Every pointer event ends here, also while input is locked, so a
/// drag listens to the stage for its moves and its release.
class Stage : public Container {
public:
    /// Two clicks on one node within this make a double click.
    static constexpr Millis DoubleClickInterval = 400;

    Stage() { _onStage = true; }

    /// In logical pixels. The window scales it to fit.
    Size size() const { return _size; }
    void setSize(Size size);

    /// Device pixels to the logical pixel, as the display shows the stage; 1 until a display has told it.
    double deviceScale() const { return _deviceScale; }
    void setDeviceScale(double scale) {
        _deviceScale = scale;
        _deviceKnown = true;
    }
    bool deviceKnown() const { return _deviceKnown; }

    [[nodiscard]] InputLock lockInput(const Owner* owner);
    bool inputLocked() const;

    Point pointerPosition() const { return _pointer; }

    /// The node that a press there would go to.
    Node& targetAt(Point position);

    /// The input field that takes the keyboard, or none.
    Ref<TextField> focus() const;
    void setFocus(const Ref<TextField>& field);

    /// Whether anything may look different than when this was last asked.
    bool takeChanged() { return std::exchange(_changed, false); }

    Signal<KeyEvent> keyDown;

    /// Every node that enters or leaves the tree, at once, parents first.
    Signal<Node*> nodeEntered, nodeLeft;

    // What the window reports. Each call is a turn.
    void movePointer(Point position);
    void pressPointer(Point position);
    void releasePointer(Point position);
    void turnWheel(Point position, int notches);
    void pressKey(const KeyEvent& event);
    void composeText(const QString& committed, const QString& pending);

    bool wantsHandCursor() const;

private:
    friend class Node;

    struct Drag {
        Lifetime lifetime;
        std::weak_ptr<Node> node;
        Point grip;
        std::optional<Rect> limits;
    };

    using Container::targetAt;

    void markChanged() { _changed = true; }
    void beginDrag(Node& node, std::optional<Rect> limits);
    void endDrag(const Node& node);
    void followDrag();

    /// Moves the pointer, tells the nodes that it leaves and enters, and returns the one it is over.
    Ref<Node> hover(Point position);
    void bubble(Signal<PointerEvent> Node::*signal, const Ref<Node>& target, int delta = 0);
    void completeClick(const Ref<Node>& target);

    Size _size{960, 640};
    double _deviceScale = 1;
    bool _deviceKnown = false;
    Point _pointer;
    std::weak_ptr<Node> _hovered;
    std::weak_ptr<Node> _pressed;
    std::weak_ptr<Node> _clicked;
    std::weak_ptr<TextField> _focus;
    std::vector<std::weak_ptr<Lifetime>> _locks;
    Drag _drag;
    Millis _clickedAt = 0;
    bool _changed = true;
};

/// The one stage.
Stage& stage();

} // namespace kestu
