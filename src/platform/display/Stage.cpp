/*
 * Turns what the window reports into events on the display tree. Each report runs as a turn of the
 * event loop: for the pointer, hover() stores the position, moves a dragged node, finds the target
 * and tells of leaving and entering, and then the event climbs from the target through its
 * parents. Keys and composed text go to the focused field. Between events the stage holds nodes by
 * weak pointers only, so it keeps none of them alive.
 */
#include "platform/display/Stage.h"

#include "platform/display/TextField.h"

namespace kestu {
namespace {

void inTurn(const std::function<void()>& event) {
    EventLoop::getInstance().turn(event);
}

} // namespace

Stage& stage() {
    static const auto* const instance = new Ref<Stage>(make<Stage>());
    return **instance;
}

void Stage::setSize(Size size) {
    _size = size;
    markChanged();
}

InputLock Stage::lockInput(const Owner* owner) {
    // Releasing a lock only drops its pointer, so the entries left behind are swept out here.
    std::erase_if(_locks, [](const auto& lock) { return lock.expired(); });
    InputLock lock;
    lock._owner = std::make_shared<Lifetime>(owner->lifetime());
    _locks.push_back(lock._owner);
    return lock;
}

bool Stage::inputLocked() const {
    return std::ranges::any_of(_locks, [](const auto& lock) { return !lock.expired() && lock.lock()->alive(); });
}

Node& Stage::targetAt(Point position) {
    Node* target = inputLocked() ? nullptr : targetAt(position, position);
    return target ? *target : *this;
}

Ref<TextField> Stage::focus() const {
    Ref<TextField> field = _focus.lock();
    // Checked at each call: a focused field that is hidden or no longer editable gets no keys, but
    // gets them again once it shows and is editable, unless the focus has moved.
    return field && field->showing() && field->editable() ? field : nullptr;
}

void Stage::setFocus(const Ref<TextField>& field) {
    const Ref<TextField> old = std::exchange(_focus, field).lock();
    if (old == field)
        return;
    if (old)
        old->setFocused(false);
    if (field)
        field->setFocused(true);
}

void Stage::movePointer(Point position) {
    inTurn([&] { bubble(&Node::pointerMove, hover(position)); });
}

void Stage::pressPointer(Point position) {
    inTurn([&] {
        const Ref<Node> target = hover(position);
        _pressed = target;
        const auto field = std::dynamic_pointer_cast<TextField>(target);
        setFocus(field && field->editable() ? field : nullptr);
        if (field)
            field->press(field->pointer());
        bubble(&Node::pointerDown, target);
    });
}

void Stage::releasePointer(Point position) {
    inTurn([&] {
        const Ref<Node> target = hover(position);
        // Compared before the listeners of pointerUp run, as they may change the tree. If the
        // pressed node is gone, this compares null with a target that is not null, so there is no
        // click.
        const bool isClick = std::exchange(_pressed, {}).lock() == target;
        bubble(&Node::pointerUp, target);
        if (isClick)
            completeClick(target);
    });
}

void Stage::turnWheel(Point position, int notches) {
    inTurn([&] { bubble(&Node::wheel, hover(position), notches); });
}

void Stage::pressKey(const KeyEvent& event) {
    inTurn([&] {
        if (const Ref<TextField> field = focus())
            field->pressKey(event);
        keyDown.dispatch(event);
    });
}

void Stage::composeText(const QString& committed, const QString& pending) {
    inTurn([&] {
        if (const Ref<TextField> field = focus())
            field->compose(committed, pending);
    });
}

bool Stage::wantsHandCursor() const {
    const Ref<Node> hovered = _hovered.lock();
    for (const Node* node = hovered.get(); node; node = node->parent()) {
        if (node->handCursor())
            return node->showing();
    }
    return false;
}

void Stage::beginDrag(Node& node, std::optional<Rect> limits) {
    // The grip is the node's offset from the pointer, so that the node does not jump. A node at x
    // 100 gripped at 130 has -30; with the pointer at 150 it goes to 120.
    if (node.parent())
        _drag = {node.lifetime(), refTo(node), node.position() - node.parent()->pointer(), limits};
}

void Stage::endDrag(const Node& node) {
    if (_drag.lifetime == node.lifetime())
        _drag = {};
}

void Stage::followDrag() {
    const Ref<Node> node = _drag.node.lock();
    // The lifetime is asked besides the pointer, since a disposed node may still be held somewhere
    // and even begin a new lifetime, which this drag must not follow.
    if (!_drag.lifetime.alive() || !node->parent())
        return;
    Point position = node->parent()->pointer() + _drag.grip;
    if (_drag.limits) {
        // Mapping turns an area of negative size the right way round, as clamp needs its lower
        // limit first.
        const Rect limits = Matrix{}.map(*_drag.limits);
        position = {std::clamp(position.x, limits.x, limits.right()),
                    std::clamp(position.y, limits.y, limits.bottom())};
    }
    node->setPosition(position);
}

Ref<Node> Stage::hover(Point position) {
    _pointer = position;
    // The dragged node moves first, so that the target is looked for where things now lie.
    followDrag();
    Ref<Node> target = refTo(targetAt(position));
    if (const Ref<Node> old = std::exchange(_hovered, target).lock(); old != target) {
        bubble(&Node::pointerOut, old);
        bubble(&Node::pointerOver, target);
    }
    return target;
}

void Stage::bubble(Signal<PointerEvent> Node::*signal, const Ref<Node>& target, int delta) {
    // The whole path is held before the first listener runs, so a listener that removes or
    // disposes nodes neither changes the route nor frees a node on it. Without a target the path
    // is empty and nothing is sent.
    std::vector<Ref<Node>> path;
    for (Node* node = target.get(); node; node = node->parent())
        path.push_back(refTo(*node));

    const PointerEvent event{.target = target.get(), .position = _pointer, .delta = delta};
    for (auto node = path.begin(); node != path.end() && !event.stopped; ++node)
        ((**node).*signal).dispatch(event);
}

void Stage::completeClick(const Ref<Node>& target) {
    // A double click forgets its node, so a third quick click starts anew: clicks at 0, 300 and
    // 500 ms give a click, a double click and a plain click.
    const bool isDouble = _clicked.lock() == target && getTimer() - _clickedAt < DoubleClickInterval;
    _clicked = isDouble ? nullptr : target;
    _clickedAt = getTimer();
    if (const auto field = std::dynamic_pointer_cast<TextField>(target))
        field->followLink(field->pointer());
    bubble(&Node::click, target);
    if (isDouble)
        bubble(&Node::doubleClick, target);
}

} // namespace kestu
