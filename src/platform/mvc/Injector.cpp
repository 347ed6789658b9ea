/*
 * Chains the injectors so that the newest answers, and makes each singleton on its first request.
 */
#include "platform/mvc/Injector.h"

#include "platform/Strings.h"

#include <utility>

namespace kestu {
namespace {

Injector* newest = nullptr;

} // namespace

Injector::Injector() : _previous(std::exchange(newest, this)) {}

Injector::~Injector() {
    // What was made later may refer to what was made earlier.
    while (!_instances.empty())
        _instances.pop_back();
    newest = _previous;
}

Injector& Injector::current() {
    if (!newest)
        throw Error("there is no injector");
    return *newest;
}

void* Injector::resolve(std::type_index type) {
    Entry& entry = _entries[type];
    if (entry.instance)
        return entry.instance;
    if (!entry.create)
        throw Error(type.name(), " is not mapped, or needs itself in order to be made");
    // The factory is emptied before it runs, so a singleton that asks for itself meanwhile throws
    // instead of recursing. What it needs is pushed before it, and so destroyed after it.
    _instances.push_back(std::exchange(entry.create, {})());
    return entry.instance = _instances.back().get();
}

} // namespace kestu
