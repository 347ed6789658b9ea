/*
 * Turns numbers into text, escapes markup and cuts long text.
 */
#include "platform/Strings.h"

#include <QLocale>

#include <cmath>

namespace kestu {

QString toText(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number < 0 ? "-Infinity" : "Infinity";
    // Negative zero also equals 0, so it loses its sign here.
    if (number == 0)
        return "0";
    return QString::number(number, 'f', QLocale::FloatingPointShortest);
}

QString escapeMarkup(const QString& text) {
    return text.toHtmlEscaped().replace(u'\'', "&apos;");
}

QString shortened(const QString& text) {
    if (text.size() <= LongestShown)
        return text;
    // If unit 199, counted from 0, opens a surrogate pair, 199 units are kept instead of 200.
    return text.left(text[LongestShown - 1].isHighSurrogate() ? LongestShown - 1 : LongestShown) + "…";
}

} // namespace kestu
