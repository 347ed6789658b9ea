#pragma once

#include "platform/Object.h"
#include "platform/Signal.h"
#include "platform/display/pictures/Image.h"

#include <QString>

#include <optional>

namespace kestu {

class Container;
class Node;
struct DrawItem;

/// A pointer event on its way from its target up to the stage.
struct PointerEvent {
    /// The innermost container or text field under the pointer, or the stage.
    Node* target = nullptr;

    /// In the stage's coordinates.
    Point position;

    /// For `wheel`: notches, positive away from the player.
    int delta = 0;

    void stopPropagation() const { stopped = true; }
    mutable bool stopped = false;
};

/// Anything in the display tree. Disposing a node takes it out of the tree and disposes all that it contains.
class Node : public Object {
public:
    const QString& name() const { return _name; }
    void setName(const QString& name) { _name = name; }

    double x() const { return _look.position.x; }
    double y() const { return _look.position.y; }
    Point position() const { return _look.position; }
    void setX(double x) { change(_look.position.x, x); }
    void setY(double y) { change(_look.position.y, y); }
    void setPosition(Point position);
    void setPosition(double x, double y) { setPosition({x, y}); }

    double scaleX() const { return _look.scaleX; }
    double scaleY() const { return _look.scaleY; }
    void setScaleX(double scale) { change(_look.scaleX, scale); }
    void setScaleY(double scale) { change(_look.scaleY, scale); }
    void setScale(double scale);

    /// In degrees: clockwise in the plane, and tilts about the two axes, which are seen without perspective.
    double rotation() const { return _look.rotation; }
    double rotationX() const { return _look.rotationX; }
    double rotationY() const { return _look.rotationY; }
    void setRotation(double degrees) { change(_look.rotation, degrees); }
    void setRotationX(double degrees) { change(_look.rotationX, degrees); }
    void setRotationY(double degrees) { change(_look.rotationY, degrees); }

    double alpha() const { return _look.alpha; }
    void setAlpha(double alpha) { change(_look.alpha, std::clamp(alpha, 0.0, 1.0)); }

    bool visible() const { return _look.visible; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    /// Adds its light to what lies under it instead of covering that.
    void setAdditive(bool additive);

    /// Shows, and takes input, only within the bounds of `mask`, which itself is no longer shown. None lifts it.
    void setMask(const Ref<Node>& mask);
    Ref<Node> mask() const { return _look.mask.lock(); }

    /// The same for an area in the node's own coordinates, which also limits its bounds.
    void setClipArea(std::optional<Rect> area);
    const std::optional<Rect>& clipArea() const { return _look.clipArea; }

    /// The size of the content, hidden children included, as the parent sees it. Setting it scales the node.
    double width() const { return boundsInParent().width; }
    double height() const { return boundsInParent().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// The bounds of the content: in the node's own coordinates, its parent's, or any other node's.
    Rect bounds() const;
    Rect boundsInParent() const { return matrix().map(bounds()); }
    Rect getBounds(const Node& space) const;

    Point localToGlobal(Point point) const { return globalMatrix().map(point); }
    Point globalToLocal(Point point) const { return globalMatrix().inverted().map(point); }

    /// Where the pointer is, in the node's own coordinates.
    Point pointer() const;

    /// A picture of the content between the node's origin and `size` (its own size if none), without its own place,
    /// scale and visibility.
    Image capture(std::optional<Size> size = {}) const;

    Container* parent() const { return _parent; }
    void removeFromParent();

    /// Puts the node above its siblings.
    void bringToFront();

    bool onStage() const { return _onStage; }

    /// On the stage, and neither it nor an ancestor hidden.
    bool showing() const;

    /// A node that takes no input lets the pointer through to what lies under it; its children decide for themselves.
    bool mouseEnabled() const { return _look.mouseEnabled; }
    void setMouseEnabled(bool enabled) { _look.mouseEnabled = enabled; }

    bool handCursor() const { return _look.handCursor; }
    void setHandCursor(bool hand) { _look.handCursor = hand; }

    /// Follows the pointer, keeping its position within `limits`, until `stopDrag` or another node's drag.
    void startDrag(std::optional<Rect> limits = {});
    void stopDrag();

    /// These bubble. A release comes before its click, which needs press and release on one target.
    Signal<PointerEvent> pointerDown, pointerMove, pointerUp, click, doubleClick, pointerOver, pointerOut, wheel;

    Signal<> addedToStage, removedFromStage;

    /// Appends what the node shows to a draw list; `item` carries what it inherits.
    void collect(std::vector<DrawItem>& list, DrawItem item, const Matrix& toList) const;

protected:
    Node() = default;

    /// What the node itself shows, with its top left corner at the origin.
    virtual Image picture() const { return {}; }
    virtual Rect contentBounds() const;
    virtual void collectContent(std::vector<DrawItem>& list, const DrawItem& item, const Matrix& toList) const;

    /// Whether the content lies under a point in the node's own coordinates.
    virtual bool contentCovers(Point local, Point global) const;

    /// The target of a pointer event there, if any.
    virtual Node* targetAt(Point local, Point global);

    virtual void setOnStage(bool onStage);

    /// Asks for a new frame.
    void invalidate() const;

    void afterDispose() override;

    /// Starts a new lifetime with the place and look of a new node.
    void renew();

private:
    friend class Container;
    friend class Stage;

    struct Look {
        Point position;
        double scaleX = 1, scaleY = 1, rotation = 0, rotationX = 0, rotationY = 0, alpha = 1;
        bool visible = true, additive = false, isMask = false, mouseEnabled = true, handCursor = false;
        std::weak_ptr<Node> mask;
        std::optional<Rect> clipArea;
    };

    /// What is not a finite number is ignored.
    void change(double& field, double value);

    Matrix matrix() const;
    Matrix globalMatrix() const;

    /// The point in the node's own coordinates, unless the node is hidden or masked out there.
    std::optional<Point> reach(Point inParent, Point global) const;

    QString _name;
    Look _look;
    Container* _parent = nullptr;
    bool _onStage = false;
};

/// Shows a picture. The pointer hits its whole rectangle, on behalf of its container.
class Bitmap : public Node {
public:
    explicit Bitmap(Image image = {}) : _image(std::move(image)) {}
    ~Bitmap() override;

    const Image& image() const { return _image; }
    void setImage(Image image);

    /// Moves it so that its centre lies at `point` of its parent.
    void centerOn(Point point = {}) { setPosition(point.x - width() / 2, point.y - height() / 2); }

protected:
    Image picture() const override { return _image; }

    /// A disposed bitmap shows nothing and holds no picture, since what holds it may be pooled for good.
    void afterDispose() override;

private:
    Image _image;
};

} // namespace kestu
