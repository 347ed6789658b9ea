#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace kestu {

/// The registry of the context's singletons: models, services and buses. Each is made when it is first asked for
/// and lives as long as the injector. `inject` asks the injector that was made last.
class Injector {
public:
    Injector();
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;
    ~Injector();

    static Injector& current();

    template <class... Types>
    void mapSingletons() {
        (mapSingleton<Types, Types>(), ...);
    }

    /// Answers requests for `Interface` with one `Implementation`.
    template <class Interface, class Implementation>
    void mapSingleton() {
        _entries[typeid(Interface)].create = [] {
            return std::shared_ptr<Interface>(std::make_shared<Implementation>());
        };
    }

    /// Answers requests for `T` with an object that outlives the injector.
    template <class T>
    void mapValue(T& value) {
        _entries[typeid(T)].instance = &value;
    }

    /// Throws if `T` was not mapped, or needs itself in order to be made.
    template <class T>
    T& get() {
        return *static_cast<T*>(resolve(typeid(T)));
    }

private:
    struct Entry {
        std::function<std::shared_ptr<void>()> create;
        void* instance = nullptr;
    };

    void* resolve(std::type_index type);

    std::unordered_map<std::type_index, Entry> _entries;
    std::vector<std::shared_ptr<void>> _instances;
    Injector* _previous;
};

/// Fills an injected field: `ItemModel& _items = inject<ItemModel>();`.
template <class T>
T& inject() {
    return Injector::current().get<T>();
}

} // namespace kestu
