/*
 * Intersects and unites rectangles, and maps, chains and inverts affine matrices, always returning
 * new values. Degenerate input gives a usable result: rectangles apart meet in an empty one, and a
 * collapsed matrix inverts to a distant point.
 */
#include "platform/Geometry.h"

#include <cmath>

namespace kestu {

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Spans 0 to 10 and 20 to 30 would give a width of -10, which becomes 0.
    return {left, top, std::max(std::min(right(), other.right()) - left, 0.0),
            std::max(std::min(bottom(), other.bottom()) - top, 0.0)};
}

Rect Rect::united(const Rect& other) const {
    if (other.isEmpty())
        return *this;
    if (isEmpty())
        return other;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Matrix::map(const Rect& rect) const {
    const Point origin = map(rect.topLeft());
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // Only edges that point left or up move the corner. A quarter turn (0, 1, -1, 0) takes 10 x 4
    // at the origin to x -4, y 0, 4 wide and 10 high.
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = map(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverted() const {
    constexpr double FarAway = 1e9;
    const double det = a * d - b * c;
    if (std::abs(det) < 1e-12)
        return {0, 0, 0, 0, FarAway, FarAway};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace kestu
