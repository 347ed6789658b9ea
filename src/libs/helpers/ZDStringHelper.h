#pragma once

#include <QJsonValue>
#include <QRegularExpression>
#include <QStringList>

#include <cstdint>

namespace kestu {

/// Templates, trims, validators, and the texts of times and dates.
struct ZDStringHelper {
    ZDStringHelper() = delete;

    /// Throws if the text is not JSON.
    static QJsonValue toJSON(const QString& str);

    /// Fills each "%s" with the next value. Placeholders beyond the values disappear.
    static QString to(const QString& pattern, const QStringList& values);
    static QString to(const QString& pattern) { return pattern; }

    /// Reads UTF-8, skipping a byte-order mark.
    static QString byteToString(const QByteArray& bytes);

    /// The length with wide characters counted twice.
    static int byteLength(const QString& str);

    /// Puts zeros in front, also of a minus sign, until the text is `width` long.
    static QString formatInt(std::int64_t value, int width);

    static bool isNullOrEmpty(const QString& str) { return str.isEmpty(); }
    static bool beginsWith(const QString& str, const QString& prefix);
    static bool endsWith(const QString& str, const QString& suffix);
    static bool equalsIgnoreCase(const QString& a, const QString& b) { return a.toLower() == b.toLower(); }

    /// Removes white space everywhere, inside too.
    static QString trimAll(QString str);
    static QString trim(const QString& str) { return str.trimmed(); }
    static QString trimLeft(const QString& str);
    static QString trimRight(const QString& str);
    static QString replace(QString str, const QString& subStr, const QString& replaceStr = {});

    /// Whether the pattern is found anywhere in a text that is not empty.
    static bool matchPattern(const QString& str, const QRegularExpression& pattern, bool needTrim = true);
    static bool isEmail(const QString& str);
    /// Whether there is at least one ASCII letter, digit, "_", "." or "-".
    static bool isNormalString(const QString& str);
    static bool isInteger(const QString& str);
    static bool isNumber(const QString& str);
    static bool isEnglish(const QString& str);
    static bool isChinese(const QString& str);
    static bool isURL(const QString& str);

    /// "1 : 02" in odd seconds and "1   02" in even ones, so that the colon of a running clock blinks.
    static QString formatTime(int seconds);
    /// Minutes and seconds: "62:05".
    static QString formatTime2(int seconds);
    /// "01:02:05".
    static QString formatTimeFull(int seconds);
    /// The local date of a time in seconds since 1970: "2025年6月18日".
    static QString formatDate(std::int64_t time);

    /// A letter, then letters and digits. Not for secrets.
    static QString randomNormalString(int len = 6);
};

} // namespace kestu
