#pragma once

#include "platform/EventLoop.h"

#include <list>
#include <unordered_map>
#include <vector>

namespace kestu {

/// A cache that holds values within a budget in bytes. It lets go of those used longest ago first, and never of one
/// used lately, which is taken to be on screen, nor of one added to be kept. What it lets go of is shared by whoever
/// still shows it, and loads again when it is next asked for.
template <class Key, class Value>
class BudgetCache {
public:
    /// A value used as lately as this is taken to be on screen.
    static constexpr Millis ShownLately = 2000;

    /// Empty if absent. A value found counts as used now.
    Value get(const Key& key) {
        const auto found = _entries.find(key);
        if (found == _entries.end())
            return {};
        _order.splice(_order.end(), _order, found->second.place);
        found->second.used = getTimer();
        return found->second.value;
    }

    bool contains(const Key& key) const { return _entries.contains(key); }

    /// Replaces what the key had. A value `kept` counts in the bytes but is never let go by `trim`.
    void add(const Key& key, Value value, qsizetype bytes, bool kept = false) {
        remove(key);
        _order.push_back(key);
        _entries.emplace(key, Entry{std::move(value), bytes, getTimer(), kept, std::prev(_order.end())});
        _bytes += bytes;
    }

    void remove(const Key& key) {
        const auto found = _entries.find(key);
        if (found == _entries.end())
            return;
        _bytes -= found->second.bytes;
        _order.erase(found->second.place);
        _entries.erase(found);
    }

    void clear() {
        _entries.clear();
        _order.clear();
        _bytes = 0;
    }

    /// Lets go of the values used longest ago until the rest fit, except those kept and those used in the last
    /// `lately` ms.
    void trim(qsizetype budget, Millis lately = ShownLately) {
        const Millis shown = getTimer() - lately;
        for (auto key = _order.begin(); key != _order.end() && _bytes > budget;) {
            const Entry& entry = _entries.at(*key);
            if (entry.used >= shown)
                return;
            const Key oldest = *key++;
            if (!entry.kept)
                remove(oldest);
        }
    }

    bool keeps(const Key& key) const {
        const auto found = _entries.find(key);
        return found != _entries.end() && found->second.kept;
    }

    qsizetype bytes() const { return _bytes; }
    int size() const { return static_cast<int>(_entries.size()); }

    /// The one used longest ago first.
    std::vector<Key> keys() const { return {_order.begin(), _order.end()}; }

private:
    struct Entry {
        Value value;
        qsizetype bytes = 0;
        Millis used = 0;
        bool kept = false;
        typename std::list<Key>::iterator place;
    };

    std::list<Key> _order;
    std::unordered_map<Key, Entry> _entries;
    qsizetype _bytes = 0;
};

} // namespace kestu
