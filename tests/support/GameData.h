#pragma once

#include "app/GameConfig.h"
#include "commonModule/signals/BGMusicSignalBus.h"
#include "platform/mvc/Injector.h"
#include "support/Tables.h"
#include "support/Testing.h"

#include <utility>

namespace kestu {

/// A fixture with the game's models and buses, and a record of the signals that a test listens to.
class GameDataTest : public testing::Test, public Owner {
protected:
    GameDataTest() {
        GameConfig::dependencies(injector);
        injector.mapSingletons<BGMusicSignalBus>();
    }

    /// Notes each dispatch as `name`, followed by those of its values that are numbers, enums or texts.
    template <class... Args>
    void listen(Signal<Args...>& signal, QString name) {
        signal.add({this, [this, name](const Args&... values) { _heard << concat(name, describe(values)...); }});
    }

    /// What has been noted since the last call.
    QString heard() { return std::exchange(_heard, {}).join(", "); }

    Injector injector;

private:
    template <class T>
    static QString describe(const T& value) {
        if constexpr (std::is_enum_v<T>)
            return concat(" ", static_cast<int>(value));
        else if constexpr (std::is_integral_v<T> || std::same_as<T, QString>)
            return concat(" ", value);
        else
            return {};
    }

    QStringList _heard;
};

} // namespace kestu
