#pragma once

#include "platform/Strings.h"

#include <functional>

/// The console, and the levelled log of the platform and the context. Unlike `ZDLogger::error`, nothing here throws.
namespace kestu::Log {

enum class Level { Off, Error, Warn, Info, Debug };

/// Writes one line to the console, which players never see.
void console(const QString& line);

/// Sends the console's lines elsewhere than to standard error, or back there when given nothing.
void setConsole(std::function<void(const QString&)> sink);

void setLevel(Level level);
void write(Level level, const QString& text);

/// Whether lines of this level are written: at `Level::Debug` only where the debug log is on.
bool writes(Level level);

template <class... Pieces>
void error(const Pieces&... pieces) {
    write(Level::Error, concat(pieces...));
}

template <class... Pieces>
void warn(const Pieces&... pieces) {
    write(Level::Warn, concat(pieces...));
}

template <class... Pieces>
void info(const Pieces&... pieces) {
    write(Level::Info, concat(pieces...));
}

template <class... Pieces>
void debug(const Pieces&... pieces) {
    write(Level::Debug, concat(pieces...));
}

} // namespace kestu::Log
