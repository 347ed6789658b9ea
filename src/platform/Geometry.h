#pragma once

#include <algorithm>
#include <cstdint>

namespace kestu {

/// 0xRRGGBB.
using Color = std::uint32_t;

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    Size size() const { return {width, height}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }

    Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    Rect grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Rect intersected(const Rect& other) const;

    /// An empty rectangle adds nothing.
    Rect united(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    /// The bounds of the mapped rectangle.
    Rect map(const Rect& rect) const;

    /// The map that applies `inner` first and this one after it.
    Matrix operator*(const Matrix& inner) const;

    /// A map that collapses the plane has no inverse; its "inverse" sends every point far away from anything.
    Matrix inverted() const;

    bool operator==(const Matrix&) const = default;
};

} // namespace kestu
