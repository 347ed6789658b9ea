/*
 * Text helpers without state: JSON reading, "%s" templates, trimming, validation, and the
 * formatting of times and dates. Most validators go through `matchPattern`, which searches for a
 * match anywhere, so a pattern that must cover the whole text has to carry its own anchors. The
 * time formats build on `formatInt` for padding, and the longest one reuses `formatTime2` for its
 * minutes and seconds.
 */
#include "libs/helpers/ZDStringHelper.h"

#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Strings.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace kestu {
namespace {

constexpr int Minute = 60;
constexpr int Hour = 3600;

// The test is on UTF-16 units from Greek capital alpha up to the fullwidth yen sign. Surrogates
// fall in that range, so a character outside the basic plane counts as two wide ones.
bool isWide(QChar character) {
    return character.unicode() >= 0x0391 && character.unicode() <= 0xFFE5;
}

bool isSpace(QChar character) {
    return character.isSpace();
}

// Rounds down also below zero: -30 by 60 gives -1, where integer division would give 0.
int floorDivide(int value, int divisor) {
    return cut(std::floor(static_cast<double>(value) / divisor));
}

} // namespace

QJsonValue ZDStringHelper::toJSON(const QString& str) {
    // Qt reads only objects and lists at the top, so the value is read as a list's one element.
    QJsonParseError error;
    const QJsonArray list = QJsonDocument::fromJson('[' + str.toUtf8() + ']', &error).array();
    // The offset is reduced by one for the bracket put in front.
    if (error.error != QJsonParseError::NoError)
        throw Error("not JSON: ", error.errorString(), " at byte ", error.offset - 1);
    // Catches an empty text, which gives an empty list, and texts such as "1,2", which give two
    // elements.
    if (list.size() != 1)
        throw Error("not JSON: one value expected");
    return list.first();
}

QString ZDStringHelper::to(const QString& pattern, const QStringList& values) {
    // Splitting first means that a "%s" inside a value is not filled in turn. "%s of %s" with the
    // single value "3" gives "3 of ", since `value` returns an empty string past the end.
    const QStringList pieces = pattern.split("%s");
    QString text = pieces.first();
    for (qsizetype i = 1; i < pieces.size(); ++i)
        text += values.value(i - 1) + pieces[i];
    return text;
}

QString ZDStringHelper::byteToString(const QByteArray& bytes) {
    return QString::fromUtf8(bytes); // Qt drops the mark.
}

int ZDStringHelper::byteLength(const QString& str) {
    return sizeOf(str) + static_cast<int>(std::ranges::count_if(str, isWide));
}

QString ZDStringHelper::formatInt(std::int64_t value, int width) {
    // Longer numbers are not shortened: 123 at width 2 stays "123".
    return toText(value).rightJustified(width, u'0');
}

bool ZDStringHelper::beginsWith(const QString& str, const QString& prefix) {
    // An empty prefix gives false here, whereas Qt's `startsWith` would accept it.
    return !prefix.isEmpty() && str.startsWith(prefix);
}

bool ZDStringHelper::endsWith(const QString& str, const QString& suffix) {
    return !suffix.isEmpty() && str.endsWith(suffix);
}

QString ZDStringHelper::trimAll(QString str) {
    return str.removeIf(isSpace);
}

QString ZDStringHelper::trimLeft(const QString& str) {
    return str.mid(std::find_if_not(str.begin(), str.end(), isSpace) - str.begin());
}

QString ZDStringHelper::trimRight(const QString& str) {
    // The reverse search counts the trailing spaces; in a text of nothing but spaces it counts
    // them all and leaves an empty string.
    return str.chopped(std::find_if_not(str.rbegin(), str.rend(), isSpace) - str.rbegin());
}

QString ZDStringHelper::replace(QString str, const QString& subStr, const QString& replaceStr) {
    return str.replace(subStr, replaceStr);
}

bool ZDStringHelper::matchPattern(const QString& str, const QRegularExpression& pattern, bool needTrim) {
    // Emptiness is tested before trimming, so a text of spaces still reaches the pattern, as an
    // empty one.
    return !str.isEmpty() && (needTrim ? trim(str) : str).contains(pattern);
}

bool ZDStringHelper::isEmail(const QString& str) {
    return matchPattern(str, QRegularExpression(R"([\w.-]+@([\w-]+\.)+\w{2,4})"));
}

bool ZDStringHelper::isNormalString(const QString& str) {
    return matchPattern(str, QRegularExpression(R"([\w.-])"));
}

bool ZDStringHelper::isInteger(const QString& str) {
    // Checks the form only; the digits may exceed what an int holds.
    return matchPattern(str, QRegularExpression(R"(^[+-]?\d+$)"));
}

bool ZDStringHelper::isNumber(const QString& str) {
    return matchPattern(str, QRegularExpression(R"(^([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)?$)"));
}

bool ZDStringHelper::isEnglish(const QString& str) {
    return matchPattern(str, QRegularExpression("^[A-Za-z]+$"));
}

bool ZDStringHelper::isChinese(const QString& str) {
    const QString text = trim(str);
    // `all_of` is true for an empty text, hence the separate test. A space or an ASCII character
    // inside makes this false.
    return !text.isEmpty() && std::ranges::all_of(text, isWide);
}

bool ZDStringHelper::isURL(const QString& str) {
    // Lower-casing first lets the pattern do with small letters.
    return matchPattern(str.toLower(), QRegularExpression(R"(^http://[a-z0-9]+\.[a-z0-9]+[^<>"]*$)"));
}

QString ZDStringHelper::formatTime(int seconds) {
    // 3725 seconds give hour 1, and 3725 % 3600 = 125, 125 / 60 = 2 minutes. The hour is not
    // padded.
    return concat(seconds / Hour, seconds % 2 == 0 ? "   " : " : ", formatInt(seconds % Hour / Minute, 2));
}

QString ZDStringHelper::formatTime2(int seconds) {
    // Minutes are not wrapped at the hour, so 3725 seconds give "62:05"; `formatTimeFull` passes
    // only the remainder of the hour.
    return concat(formatInt(floorDivide(seconds, Minute), 2), ":", formatInt(seconds % Minute, 2));
}

QString ZDStringHelper::formatTimeFull(int seconds) {
    return concat(formatInt(floorDivide(seconds, Hour), 2), ":", formatTime2(seconds % Hour));
}

QString ZDStringHelper::formatDate(std::int64_t time) {
    const QDate date = QDateTime::fromSecsSinceEpoch(time).date();
    return concat(date.year(), "年", date.month(), "月", date.day(), "日");
}

QString ZDStringHelper::randomNormalString(int len) {
    static const QString keys = "abcdefghigklmnopqrstuvwxyzABCDEFGHIGKLMNOPQRSTUVWXYZ0123456789";
    // Must equal the number of letters at the front of `keys`: the first character is drawn from
    // these alone, later ones from the digits too.
    constexpr int Letters = 52;
    QString text;
    for (int i = 0; i < len; ++i)
        text += keys[Random::below(i == 0 ? Letters : sizeOf(keys))];
    return text;
}

} // namespace kestu
