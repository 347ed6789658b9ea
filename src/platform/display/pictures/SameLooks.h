#pragma once

#include "platform/display/pictures/ImageSource.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace kestu {

/// The sources of one kind by all that their pixels depend on, so that whatever shows the same look, on one screen
/// or on the next opening of it, shares one source and finds its rasters. A look is found again while its source is
/// held, by a node or by `KeptImages`, and forgotten when the source goes. Pictures are made on worker threads too,
/// hence the lock.
template <class Look, class Hash>
class SameLooks {
public:
    /// The source of the look, made by `make` unless one is held.
    template <class Make>
    std::shared_ptr<const ImageSource> source(const Look& look, Make make) {
        const std::scoped_lock held(_lock);
        std::weak_ptr<const ImageSource>& found = _sources[look];
        if (auto shared = found.lock())
            return shared;
        std::shared_ptr<const ImageSource> made(make(), [this, look](const ImageSource* source) {
            forget(look);
            delete source;
        });
        found = made;
        return made;
    }

private:
    void forget(const Look& look) {
        const std::scoped_lock held(_lock);
        // A source for the same look may have been made since this one was let go.
        if (const auto found = _sources.find(look); found != _sources.end() && found->second.expired())
            _sources.erase(found);
    }

    std::mutex _lock;
    std::unordered_map<Look, std::weak_ptr<const ImageSource>, Hash> _sources;
};

/// Mixes a value into a hash.
inline std::size_t mixedHash(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2));
}

inline std::size_t mixedHash(std::size_t seed, std::initializer_list<double> values) {
    for (double each : values)
        seed = mixedHash(seed, std::hash<double>()(each));
    return seed;
}

} // namespace kestu
