#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace kestu {

/// Cuts toward zero. NaN and infinity give 0, and what does not fit gives the nearest value that does.
inline std::int64_t cut64(double value) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (!std::isfinite(value))
        return 0;
    if (std::abs(value) >= static_cast<double>(Limits::max()))
        return value < 0 ? Limits::min() : Limits::max();
    return static_cast<std::int64_t>(value);
}

/// As `cut64`, for 32 bits.
inline int cut(double value) {
    using Limits = std::numeric_limits<int>;
    const std::int64_t whole = cut64(value);
    return whole > Limits::max() ? Limits::max() : whole < Limits::min() ? Limits::min() : static_cast<int>(whole);
}

/// The size of a container as a signed index.
template <class Container>
int sizeOf(const Container& container) {
    return static_cast<int>(std::size(container));
}

/// The element at `index`, or an empty one if the list is too short.
template <class List>
typename List::value_type elementAt(const List& list, std::int64_t index) {
    return index >= 0 && index < sizeOf(list) ? list[static_cast<std::size_t>(index)] : typename List::value_type{};
}

} // namespace kestu
