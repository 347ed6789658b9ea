#pragma once

#include "platform/display/Node.h"

#include <vector>

namespace kestu {

/// Rectangles, holes and lines drawn by code. The pointer hits what is filled, however transparent, on behalf of the
/// shape's container.
class Shape : public Node {
public:
    struct Stroke {
        enum class Kind { Fill, Hole, Outline, Line };

        Kind kind;

        /// A line runs from this rectangle's top left corner to the opposite one.
        Rect rect;
        Color color = 0;
        double alpha = 1;
        double radius = 0;
        double thickness = 0;

        bool operator==(const Stroke&) const = default;
    };

    ~Shape() override;

    Shape() = default;
    Shape(const Rect& rect, Color color, double alpha = 1) { fillRect(rect, color, alpha); }

    Shape& fillRect(const Rect& rect, Color color, double alpha = 1, double radius = 0);
    Shape& strokeRect(const Rect& rect, Color color, double thickness = 1, double alpha = 1, double radius = 0);
    Shape& line(Point from, Point to, Color color, double thickness = 1, double alpha = 1);

    /// Takes an area out of what has been drawn so far.
    Shape& cutHole(const Rect& rect, double radius = 0);

    Shape& clear();

protected:
    Image picture() const override;
    Rect contentBounds() const override;
    bool contentCovers(Point local, Point global) const override;

private:
    Shape& append(const Stroke& stroke);

    std::vector<Stroke> _strokes;
    mutable Image _picture;
};

} // namespace kestu
