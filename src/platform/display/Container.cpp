/*
 * Keeps an ordered list of children and carries drawing, hit testing and stage changes down the
 * tree. A child enters by `addChildAt` and leaves by `removeChild`, which keep the list, the
 * child's raw `_parent` pointer and its stage state in step. Both settle list and pointer before
 * they announce a stage change, since listeners may alter the tree. Drawing runs from the first
 * child up, hit testing from the last one down.
 */
#include "platform/display/Container.h"

#include "platform/EventLoop.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/display/pictures/DrawList.h"

namespace kestu {

// Others may still hold a child, whose raw parent pointer would then dangle.
Container::~Container() {
    for (const Ref<Node>& child : _children)
        child->_parent = nullptr;
}

void Container::addChildAt(Ref<Node> child, int index) {
    if (!child || child->disposed())
        return;
    // What is added too late is disposed at once, so it does not live on outside the tree.
    if (disposed()) {
        child->dispose();
        return;
    }
    // `contains` also counts the container itself, so adding it to itself throws as well.
    if (const auto* container = dynamic_cast<Container*>(child.get()); container && container->contains(this))
        throw Error(describe(), " cannot contain its own ancestor");

    // A move within the same parent skips `removeChild`, so the child neither leaves nor re-enters
    // the stage. The index then counts without the child: moving A to 1 in A, B, C gives B, A, C.
    if (child->_parent == this)
        std::erase(_children, child);
    else
        child->removeFromParent();
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), child);
    child->_parent = this;
    invalidate();
    if (child->onStage() != onStage())
        child->setOnStage(onStage());
}

void Container::removeChild(Node& child) {
    const int index = getChildIndex(child);
    if (index < 0)
        return;
    // The list may hold the last reference, while the caller goes on using `child`.
    EventLoop::getInstance().keepUntilTurnEnds(_children[index]);
    _children.erase(_children.begin() + index);
    child._parent = nullptr;
    invalidate();
    if (child.onStage())
        child.setOnStage(false);
}

// Of five children with `first` 2, the reversed range stops two short of its end and yields the
// indexes 4, 3 and 2.
void Container::disposeChildren(int first) {
    // From the top down, and from a copy: disposing one may add or remove others.
    const std::vector<Ref<Node>> doomed(_children.rbegin(), _children.rend() - std::clamp(first, 0, numChildren()));
    for (const Ref<Node>& child : doomed)
        child->dispose();
}

Ref<Node> Container::getChildAt(int index) const {
    return elementAt(_children, index);
}

Ref<Node> Container::getChildByName(QStringView name) const {
    const auto child = std::ranges::find_if(_children, [name](const Ref<Node>& each) { return each->name() == name; });
    return child == _children.end() ? nullptr : *child;
}

int Container::getChildIndex(const Node& child) const {
    for (int index = numChildren() - 1; index >= 0; --index) {
        if (_children[index].get() == &child)
            return index;
    }
    return -1;
}

bool Container::contains(const Node* node) const {
    while (node && node != this)
        node = node->parent();
    return node != nullptr;
}

Ref<Node> Container::find(const QString& path) const {
    const Container* container = this;
    Ref<Node> found;
    // Once a name is missing, or a node with names still to come is no container, `container` is
    // null and the rest of the path yields none.
    for (const QStringView name : QStringView(path).split(u'/')) {
        found = container ? container->getChildByName(name) : nullptr;
        container = dynamic_cast<const Container*>(found.get());
    }
    return found;
}

template <class T>
Ref<T> Container::require(const QString& path, const char* kind) const {
    Ref<T> found = std::dynamic_pointer_cast<T>(find(path));
    // A node of another type counts as missing too.
    if (!found)
        throw Error(describe(), " has no ", kind, " '", path, "'");
    return found;
}

Ref<Node> Container::node(const QString& path) const {
    return require<Node>(path, "child");
}

Ref<Clip> Container::clip(const QString& path) const {
    return require<Clip>(path, "clip");
}

Ref<TextField> Container::text(const QString& path) const {
    return require<TextField>(path, "text");
}

void Container::setInputEnabled(bool enabled) {
    setMouseEnabled(enabled);
    setMouseChildren(enabled);
}

Rect Container::contentBounds() const {
    Rect area;
    for (const Ref<Node>& child : _children)
        area = area.united(child->boundsInParent());
    return area;
}

void Container::collectContent(DrawList& list, const DrawItem& item, const Matrix& toList) const {
    for (const Ref<Node>& child : _children)
        child->collect(list, item, toList);
}

bool Container::contentCovers(Point local, Point global) const {
    return std::ranges::any_of(_children, [&](const Ref<Node>& child) {
        // `reach` turns the point into the child's coordinates, or gives none if the child is
        // hidden or cut off there.
        const std::optional<Point> inChild = child->reach(local, global);
        return inChild && child->contentCovers(*inChild, global);
    });
}

// A plain node answers with its parent, so the target is the container around the picture that was
// hit. A child that finds no target lets the search go on to those below it.
Node* Container::targetAt(Point local, Point global) {
    if (!_mouseChildren)
        return mouseEnabled() && contentCovers(local, global) ? this : nullptr;
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        const std::optional<Point> inChild = (*child)->reach(local, global);
        if (Node* target = inChild ? (*child)->targetAt(*inChild, global) : nullptr)
            return target;
    }
    return nullptr;
}

void Container::setOnStage(bool onStage) {
    Node::setOnStage(onStage);
    // Whoever hears the announcement may change the tree, so each child follows what holds by its turn.
    for (const Ref<Node>& child : std::vector(_children)) {
        if (child->_parent == this && child->onStage() != this->onStage())
            child->setOnStage(this->onStage());
    }
}

void Container::afterDispose() {
    Node::afterDispose();
    // Copied first, because each disposed child takes itself out of `_children`.
    std::vector<Ref<Node>> remains = _children;
    disposeChildren();

    // Code that has just disposed its own screen may go on to look up a child, so they can be found until the turn
    // ends.
    if (const Ref<Object> self = weak_from_this().lock(); self && !remains.empty()) {
        _children = std::move(remains);
        // This pointer does not delete the container: when it is let go, its deleter clears the
        // list. The captured `self` keeps the container alive until then.
        const auto forget = [self](Container* container) { container->_children.clear(); };
        EventLoop::getInstance().keepUntilTurnEnds(std::shared_ptr<Container>(this, forget));
    }
}

void Container::renew() {
    Node::renew();
    _children.clear();
    _mouseChildren = true;
}

// Climbs to the root or to a clip with a layout name, and leaves out containers without a name: a
// child "page_0" of the layout "shop" reads "layout shop/page_0".
QString Container::describe() const {
    if (!parent())
        return name();
    return name().isEmpty() ? parent()->describe() : concat(parent()->describe(), "/", name());
}

} // namespace kestu
