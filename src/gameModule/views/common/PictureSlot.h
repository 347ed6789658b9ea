#pragma once

#include "platform/display/Node.h"

namespace kestu {

/// A bitmap that loads its own picture. The last request wins, and it is empty while one is under way.
class PictureSlot : public Bitmap {
public:
    /// Shows pictures at their own size, from its position.
    PictureSlot() = default;

    /// Centres pictures in an area of its parent, and shrinks those that do not fit.
    explicit PictureSlot(const Rect& area) : _area(area) {}

    void load(const QString& path);
    void loadIcon(const QString& kind, int id);
    void clear();

    /// The path last asked for.
    const QString& path() const { return _path; }

    Signal<> loaded;

private:
    void place(const Image& picture);

    std::optional<Rect> _area;
    QString _path;
    Scope _request;
};

} // namespace kestu
