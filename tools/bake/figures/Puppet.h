#pragma once

#include "bake/Pictures.h"
#include "bake/figures/Streamers.h"

#include <memory>
#include <variant>

class QSvgRenderer;

namespace kestu::bake {

/// A jointed shadow puppet, read from one file of the cast (docs/assets.md), that paints itself in any of its actions.
class Puppet {
public:
    Puppet(const Bakery& bakery, const QString& source);

    const QString& name() const { return _name; }
    const std::map<QString, Action>& actions() const { return _actions; }
    const std::vector<Element>& portraits() const { return _portraits; }

    /// One frame of a sheet, no larger than the figure in it.
    SheetFrame paintFrame(const Action& action, int frame) const;

    QImage paintPortrait(const Element& portrait) const;

private:
    /// A rigid drawing, riveted to a joint.
    struct Piece {
        std::shared_ptr<QSvgRenderer> drawing;
        QRectF bounds;
    };

    struct Part {
        int joint;
        double layer;

        /// The moods in which it shows; all, if there is none.
        QStringList moods;
        std::variant<Piece, Ribbon, Trail> shape;
    };

    void addPart(const Element& element);
    Piece cutPiece(const Element& element) const;

    double opacityOf(const Part& part, const Pose& pose) const;
    QRectF boundsAt(const Moment& moment) const;

    /// `view` leads from the figure's own space to the logical pixels of the image.
    QImage paint(const Moment& moment, const QTransform& view, QSize size, double density) const;
    void paintLayers(QImage& image, const Moment& moment, const QTransform& view, double from, double to) const;

    QString _name;
    QColor _ink;
    Skeleton _skeleton;
    std::vector<Part> _parts;
    std::map<QString, Action> _actions;
    std::vector<Element> _portraits;
};

} // namespace kestu::bake
