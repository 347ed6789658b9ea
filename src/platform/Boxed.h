#pragma once

#include <memory>
#include <type_traits>
#include <variant>

namespace kestu {

/// A value kept on the heap, so that a variant that holds it, and a list of such variants, is as small as its lightest
/// kinds whatever this one weighs. It copies as its value does and reads as its value. Once moved from, it may only
/// be given a new value or destroyed.
template <class T>
class Boxed {
public:
    Boxed() : _value(std::make_unique<T>()) {}
    Boxed(T value) : _value(std::make_unique<T>(std::move(value))) {}
    Boxed(const Boxed& other) : Boxed(*other) {}
    Boxed(Boxed&&) noexcept = default;
    Boxed& operator=(const Boxed& other) { return *this = Boxed(other); }
    Boxed& operator=(Boxed&&) noexcept = default;
    ~Boxed() = default;

    T& operator*() { return *_value; }
    const T& operator*() const { return *_value; }
    T* operator->() { return _value.get(); }
    const T* operator->() const { return _value.get(); }
    operator T&() { return *_value; }
    operator const T&() const { return *_value; }

private:
    std::unique_ptr<T> _value;
};

/// The value itself, whether it is boxed or not.
template <class T>
T& unbox(T& value) {
    return value;
}

template <class T>
T& unbox(Boxed<T>& box) {
    return *box;
}

template <class T>
const T& unbox(const Boxed<T>& box) {
    return *box;
}

/// As `std::get_if`, for a variant whose heavy kinds are boxed: the value of kind `T`, or null.
template <class T, class... Kinds>
const T* getIf(const std::variant<Kinds...>& variant) {
    if constexpr ((std::is_same_v<Kinds, Boxed<T>> || ...)) {
        const Boxed<T>* box = std::get_if<Boxed<T>>(&variant);
        return box ? &**box : nullptr;
    } else {
        return std::get_if<T>(&variant);
    }
}

/// As `std::get`: the value of kind `T`, or `std::bad_variant_access`.
template <class T, class... Kinds>
const T& getAs(const std::variant<Kinds...>& variant) {
    if (const T* value = getIf<T>(variant))
        return *value;
    throw std::bad_variant_access();
}

} // namespace kestu
