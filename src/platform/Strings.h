#pragma once

#include <QString>

#include <concepts>
#include <stdexcept>

namespace kestu {

inline QString toText(const QString& text) {
    return text;
}

inline QString toText(const char* utf8) {
    return QString::fromUtf8(utf8);
}

template <std::integral T>
QString toText(T number) {
    if constexpr (std::same_as<T, bool>)
        return number ? "true" : "false";
    else
        return QString::number(number);
}

/// The shortest text that reads back as `number`; a whole number has neither point nor exponent.
QString toText(double number);

/// Texts and numbers run together: `concat(level, "级开启")`.
template <class... Pieces>
QString concat(const Pieces&... pieces) {
    QString text;
    ((text += toText(pieces)), ...);
    return text;
}

/// Makes text that a player wrote show as typed when it is put into markup.
QString escapeMarkup(const QString& text);

/// The most of a name or a text from the servers that one line shows, in a chat window or in the log, in UTF-16 units.
/// A player types 48 at most, but a server may send a text of any length that its count holds, some 65,000 letters.
constexpr qsizetype LongestShown = 200;

/// The text, or where it is longer than `LongestShown`, that many of its units, never half of a pair, and an ellipsis.
QString shortened(const QString& text);

/// A fault that ends the present event; see `EventLoop::turn`.
class Error : public std::runtime_error {
public:
    template <class... Pieces>
    explicit Error(const Pieces&... pieces) : std::runtime_error(concat(pieces...).toStdString()) {}
};

} // namespace kestu
