#pragma once

#include "platform/Numbers.h"
#include "platform/Strings.h"

#include <QStringList>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace kestu {

/// A map that keeps its keys in the order in which they were added, until it is reordered. What is absent is
/// answered with an empty value.
template <class Key, class Value>
class HashMap {
public:
    /// A key that is already there keeps its place.
    Value add(const Key& key, Value value) {
        if (_store.insert_or_assign(key, value).second)
            _order.push_back(key);
        return value;
    }

    Value get(const Key& key) const {
        const auto entry = _store.find(key);
        return entry == _store.end() ? Value{} : entry->second;
    }

    /// Returns the value that the key had.
    Value remove(Key key) {
        auto entry = _store.extract(key);
        if (!entry)
            return {};
        std::erase(_order, key);
        return std::move(entry.mapped());
    }

    /// Takes many keys at once, in one pass over the order, however many there are.
    void removeAll(const std::vector<Key>& keys) {
        std::size_t taken = 0;
        for (const Key& key : keys)
            taken += _store.erase(key);
        if (taken > 0)
            std::erase_if(_order, [this](const Key& key) { return !_store.contains(key); });
    }

    void clear() {
        _store.clear();
        _order.clear();
    }

    bool containsKey(const Key& key) const { return _store.contains(key); }
    bool containsValue(const Value& value) const { return indexOfObj(value) >= 0; }

    Value at(int index) const { return index >= 0 && index < size() ? get(_order[index]) : Value{}; }
    int indexOfKey(const Key& key) const { return indexOf(std::ranges::find(_order, key)); }

    int indexOfObj(const Value& value) const {
        return indexOf(std::ranges::find_if(_order, [&](const Key& key) { return _store.at(key) == value; }));
    }

    /// The map's own order list. Callers may reorder it, but never add to it or take from it.
    std::vector<Key>& keys() { return _order; }
    const std::vector<Key>& keys() const { return _order; }

    std::vector<Value> values() const {
        std::vector<Value> list;
        list.reserve(_order.size());
        for (const Key& key : _order)
            list.push_back(_store.at(key));
        return list;
    }

    /// Reorders the map in place by its values; equal ones keep their order.
    template <class Less>
    void sort(Less less) {
        std::ranges::stable_sort(_order, less, [this](const Key& key) -> const Value& { return _store.at(key); });
    }

    int size() const { return sizeOf(_order); }
    bool isEmpty() const { return _order.empty(); }

    QString toString() const {
        QStringList texts;
        for (const Key& key : _order)
            texts << toText(key);
        return concat("HashMap[keys:", texts.join(u','), "]");
    }

private:
    int indexOf(typename std::vector<Key>::const_iterator place) const {
        return place == _order.end() ? -1 : static_cast<int>(place - _order.begin());
    }

    std::unordered_map<Key, Value> _store;
    std::vector<Key> _order;
};

} // namespace kestu
