#pragma once

#include "platform/EventLoop.h"
#include "platform/Strings.h"

#include <memory>

namespace kestu {

/// Where the log's lines go.
class IZDLoggerTarget {
public:
    virtual ~IZDLoggerTarget() = default;
    virtual void output(Millis time, const QString& level, const QString& text) = 0;
};

/// The static, levelled log. A message is its arguments run together.
class ZDLogger {
public:
    static constexpr unsigned V_CLOSE = 0;
    static constexpr unsigned V_ERROR = 1;
    static constexpr unsigned V_WARN = 2;
    static constexpr unsigned V_INFO = 3;
    static constexpr unsigned V_DEBUG = 4;

    static void setLevel(unsigned level = V_DEBUG);

    /// The first call wins, and the first message makes one for the console.
    static void setTarget(std::shared_ptr<IZDLoggerTarget> target = nullptr);

    /// For what cannot happen: logs, then throws to end the present event.
    template <class... Pieces>
    static void error(const Pieces&... pieces) {
        if (write(V_ERROR, concat(pieces...)))
            throw Error("error log");
    }

    template <class... Pieces>
    static void warn(const Pieces&... pieces) {
        write(V_WARN, concat(pieces...));
    }

    template <class... Pieces>
    static void info(const Pieces&... pieces) {
        write(V_INFO, concat(pieces...));
    }

    template <class... Pieces>
    static void debug(const Pieces&... pieces) {
        write(V_DEBUG, concat(pieces...));
    }

private:
    /// Returns whether the level is switched on.
    static bool write(unsigned level, const QString& text);
};

} // namespace kestu
