#pragma once

#include "platform/display/Node.h"

#include <vector>

namespace kestu {

class Clip;
class TextField;

/// A node that owns other nodes and shows them from the first up to the last.
class Container : public Node {
public:
    Container() = default;
    ~Container() override;

    /// Makes a node and adds it on top.
    template <std::derived_from<Node> T, class... Args>
    Ref<T> add(Args&&... args) {
        Ref<T> child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// A child that has a parent is moved; an index out of range means the nearer end.
    void addChild(Ref<Node> child) { addChildAt(std::move(child), numChildren()); }
    void addChildAt(Ref<Node> child, int index);

    /// Takes a child out without disposing it, so that it can be added again.
    void removeChild(Node& child);

    /// Disposes the children from the index `first` on.
    void disposeChildren(int first = 0);

    const std::vector<Ref<Node>>& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }

    /// These answer none, or -1, where there is no such child.
    Ref<Node> getChildAt(int index) const;
    Ref<Node> getChildByName(QStringView name) const;
    int getChildIndex(const Node& child) const;

    /// Whether `node` is this container or lies anywhere in it.
    bool contains(const Node* node) const;

    /// The node at a path of names such as "page_0/cell_3", or none.
    Ref<Node> find(const QString& path) const;

    /// The same for a node that must be there: otherwise these throw, naming the layout and the path.
    Ref<Node> node(const QString& path) const;
    Ref<Clip> clip(const QString& path) const;
    Ref<TextField> text(const QString& path) const;

    /// Without it the container is itself the target wherever any of its content is hit.
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool enabled) { _mouseChildren = enabled; }

    /// Switches input on or off for the container and everything in it.
    void setInputEnabled(bool enabled);

protected:
    Rect contentBounds() const override;
    void collectContent(std::vector<DrawItem>& list, const DrawItem& item, const Matrix& toList) const override;
    bool contentCovers(Point local, Point global) const override;
    Node* targetAt(Point local, Point global) override;
    void setOnStage(bool onStage) override;
    void afterDispose() override;
    void renew();

    /// How an error message names this container.
    virtual QString describe() const;

private:
    template <class T>
    Ref<T> require(const QString& path, const char* kind) const;

    std::vector<Ref<Node>> _children;
    bool _mouseChildren = true;
};

} // namespace kestu
