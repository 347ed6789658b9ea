/*
 * Gives a node its look, its coordinates and its part in drawing, hit testing and stage events. To
 * draw, `collect` folds transform, alpha, blending and clip into its own copy of the item, and
 * `collectContent` adds the picture. To find a hit, `reach` brings the point into local
 * coordinates and `targetAt` names the target. Changes of look go through `invalidate`, which
 * tells the stage only while the node is on it.
 */
#include "platform/display/Node.h"

#include "platform/display/Stage.h"
#include "platform/display/pictures/DrawList.h"
#include "platform/display/pictures/KeptImages.h"

#include <cmath>
#include <numbers>

namespace kestu {

void Node::setPosition(Point position) {
    setX(position.x);
    setY(position.y);
}

void Node::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setVisible(bool visible) {
    if (std::exchange(_look.visible, visible) != visible)
        invalidate();
}

void Node::setAdditive(bool additive) {
    _look.additive = additive;
    invalidate();
}

void Node::setMask(const Ref<Node>& mask) {
    // The old flag is cleared before the new one is set, so naming the same mask again leaves it
    // marked.
    if (const Ref<Node> old = _look.mask.lock())
        old->_look.isMask = false;
    _look.mask = mask;
    if (mask)
        mask->_look.isMask = true;
    invalidate();
}

void Node::setClipArea(std::optional<Rect> area) {
    _look.clipArea = area;
    invalidate();
}

void Node::setWidth(double width) {
    // The sign of the scale survives, so a mirrored node stays mirrored: content 50 wide at scale
    // -1, set to 100, gets scale -2.
    setScaleX(std::copysign(width / bounds().width, scaleX()));
}

void Node::setHeight(double height) {
    setScaleY(std::copysign(height / bounds().height, scaleY()));
}

Rect Node::bounds() const {
    return _look.clipArea ? *_look.clipArea : contentBounds();
}

Rect Node::getBounds(const Node& space) const {
    // Read from right to left: from this node to global coordinates, then into those of `space`.
    return (space.globalMatrix().inverted() * globalMatrix()).map(bounds());
}

Point Node::pointer() const {
    return globalToLocal(stage().pointerPosition());
}

Image Node::capture(std::optional<Size> size) const {
    DrawList list;
    // Starts at the content with a blank item, so the node's own position, scale, alpha and mask
    // do not show. The inverse matrix brings the masks of nodes inside, which are placed globally,
    // into the picture's coordinates.
    collectContent(list, {}, globalMatrix().inverted());
    return record(size.value_or(bounds().size()), std::move(list));
}

void Node::removeFromParent() {
    if (_parent)
        _parent->removeChild(*this);
}

void Node::bringToFront() {
    // Adding to the same parent moves the node to the top without taking it off the stage.
    if (_parent)
        _parent->addChild(refTo(*this));
}

bool Node::showing() const {
    return _onStage && visible() && (!_parent || _parent->showing());
}

void Node::startDrag(std::optional<Rect> limits) {
    stage().beginDrag(*this, limits);
}

void Node::stopDrag() {
    stage().endDrag(*this);
}

void Node::collect(DrawList& list, DrawItem item, const Matrix& toList) const {
    if (!_look.visible || _look.alpha == 0 || _look.isMask)
        return;
    // `item` is a copy, so siblings are not affected. Alpha multiplies down the tree: 0.5 inside
    // 0.5 draws at 0.25.
    item.matrix = item.matrix * matrix();
    item.alpha *= _look.alpha;
    item.additive |= _look.additive;

    const auto clipTo = [&item](const Rect& area) { item.clip = item.clip ? item.clip->intersected(area) : area; };
    if (_look.clipArea)
        clipTo(item.matrix.map(*_look.clipArea));
    // A mask may lie elsewhere in the tree, hence the way through global coordinates. It cuts by
    // the rectangle of its bounds, not by its shape.
    if (const Ref<Node> mask = _look.mask.lock())
        clipTo((toList * mask->globalMatrix()).map(mask->bounds()));
    if (!item.clip || !item.clip->isEmpty())
        collectContent(list, item, toList);
}

Rect Node::contentBounds() const {
    const Size size = picture().size();
    return {0, 0, size.width, size.height};
}

void Node::collectContent(DrawList& list, const DrawItem& item, const Matrix&) const {
    if (Image image = picture()) {
        DrawItem& own = list.emplace_back(item);
        own.node = this;
        own.image = std::move(image);
    }
}

bool Node::contentCovers(Point local, Point) const {
    return contentBounds().contains(local);
}

Node* Node::targetAt(Point local, Point global) {
    // A hit on a plain node counts for its container, and both must take input. `_parent` must be
    // set, as it is when a container asks its children.
    return mouseEnabled() && _parent->mouseEnabled() && contentCovers(local, global) ? _parent : nullptr;
}

void Node::setOnStage(bool onStage) {
    // Setting the same state again announces nothing.
    if (std::exchange(_onStage, onStage) == onStage)
        return;
    (onStage ? addedToStage : removedFromStage).dispatch();
    (onStage ? stage().nodeEntered : stage().nodeLeft).dispatch(this);
}

void Node::invalidate() const {
    if (_onStage)
        stage().markChanged();
}

void Node::afterDispose() {
    // Comes before the listeners are dropped, so they still hear `removedFromStage`.
    removeFromParent();
    // A listener may hold this very node.
    for (auto* signal :
         {&pointerDown, &pointerMove, &pointerUp, &click, &doubleClick, &pointerOver, &pointerOut, &wheel})
        signal->removeAll();
    addedToStage.removeAll();
    removedFromStage.removeAll();
}

void Node::renew() {
    Object::renew();
    _name.clear();
    _look = {};
}

void Node::change(double& field, double value) {
    // NaN and infinity are ignored and the old value stays.
    if (std::isfinite(value) && std::exchange(field, value) != value)
        invalidate();
}

Matrix Node::matrix() const {
    Matrix result{.a = _look.scaleX, .d = _look.scaleY, .tx = x(), .ty = y()};
    if (_look.rotation == 0 && _look.rotationX == 0 && _look.rotationY == 0)
        return result;
    constexpr double Degree = std::numbers::pi / 180;
    // Turns about the X and Y axes are flattened to a change of scale, without perspective:
    // `rotationY` 60 halves the width, and 180 mirrors it.
    const double across = result.a * std::cos(_look.rotationY * Degree);
    const double down = result.d * std::cos(_look.rotationX * Degree);
    const double cos = std::cos(_look.rotation * Degree);
    const double sin = std::sin(_look.rotation * Degree);
    return {across * cos, across * sin, -down * sin, down * cos, result.tx, result.ty};
}

Matrix Node::globalMatrix() const {
    return _parent ? _parent->globalMatrix() * matrix() : matrix();
}

std::optional<Point> Node::reach(Point inParent, Point global) const {
    // Alpha is not asked: a node at alpha 0 is not drawn but can still be hit.
    if (!_look.visible || _look.isMask)
        return {};
    const Point local = matrix().inverted().map(inParent);
    if (_look.clipArea && !_look.clipArea->contains(local))
        return {};
    // The mask is tested with the global point, since it need not share this node's parent.
    if (const Ref<Node> mask = _look.mask.lock(); mask && !mask->bounds().contains(mask->globalToLocal(global)))
        return {};
    return local;
}

Bitmap::~Bitmap() {
    // For a bitmap that goes without being disposed; `afterDispose` has already handed over the
    // image and emptied the field.
    KeptImages::getInstance().keep(_image);
}

void Bitmap::afterDispose() {
    Node::afterDispose();
    KeptImages::getInstance().keep(std::exchange(_image, {}));
}

void Bitmap::setImage(Image image) {
    if (std::exchange(_image, std::move(image)) != _image)
        invalidate();
}

} // namespace kestu
