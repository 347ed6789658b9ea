#pragma once

#include "platform/display/pictures/DrawList.h"

#include <QRegion>

namespace kestu {

/// Paints the stage on a device, scaled to fit between black bars. A frame costs what changed: the tree is flattened
/// into a draw list, which is compared with the last one, and only where the two differ is anything painted.
class Renderer {
public:
    /// Brings the draw list up to date, and returns the device pixels that now look different.
    QRegion update(QSize device);

    /// Tells the stage the scale at which it shows on a device, before anything is painted there; the scale.
    static double fitStage(QSize device);

    /// Paints a region of device pixels.
    void paint(QPainter& painter, const QRegion& region);

    /// From the stage's coordinates to device pixels.
    const Matrix& viewport() const { return _viewport; }

private:
    /// Where an item's painting reaches, and where it hides what lies under it, in device pixels.
    struct Reach {
        QRect bounds;
        QRect hidden;
    };

    DrawList visibleItems() const;
    /// What lies wholly behind opaque pictures is left out, so that a covered screen's motion costs nothing.
    static void leaveOutWhatIsCovered(DrawList& items);
    QRegion replaceItems(DrawList items);
    void makeMissingRasters() const;
    /// Shares the tiles out among threads, for a large change on pixels that other painters can reach.
    void paintTogether(QPainter& painter, QImage& pixels, const std::vector<QRect>& tiles,
                       const std::vector<Reach>& reaches) const;
    void paintTile(QPainter& painter, const QRect& tile, const std::vector<Reach>& reaches) const;
    /// Adds the tiles of a strip of rows.
    static void cutAtWhatHides(const QRect& strip, const std::vector<Reach>& reaches, std::vector<QRect>& tiles);

    DrawList _items;
    Matrix _viewport;
    QSize _device;

    /// Some item was drawn provisionally, and needs one more look even if nothing moves.
    bool _unsettled = false;
};

} // namespace kestu
