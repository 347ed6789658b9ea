#pragma once

namespace kestu {

/// The base of a process-wide service, which befriends it and keeps its constructor private. The instance is made
/// on first use and never destroyed, so no order of tear-down can go wrong.
template <class T>
class Singleton {
public:
    static T& getInstance() {
        static T* const instance = new T;
        return *instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};

} // namespace kestu
