/*
 * Passes each line at or below one process-wide threshold, prefixed with the timer's reading and
 * its level's name, to a replaceable sink, or to standard error while none is set.
 */
#include "platform/Log.h"

#include "platform/EventLoop.h"

#include <array>
#include <cstdio>

namespace kestu::Log {
namespace {

Level threshold = Level::Debug;
std::function<void(const QString&)> consoleSink;

} // namespace

void console(const QString& line) {
    if (consoleSink)
        consoleSink(line);
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

void setConsole(std::function<void(const QString&)> sink) {
    consoleSink = std::move(sink);
}

void setLevel(Level level) {
    threshold = level;
}

bool writes(Level level) {
    // Levels count up from Off, so a threshold of Warn (2) passes Error (1) and stops Info (3).
    return level <= threshold;
}

void write(Level level, const QString& text) {
    static constexpr std::array names{"", "ERROR", "WARN", "INFO", "DEBUG"};
    if (writes(level))
        console(concat(getTimer(), " ", names.at(static_cast<std::size_t>(level)), " ", text));
}

} // namespace kestu::Log
