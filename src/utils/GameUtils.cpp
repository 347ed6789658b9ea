/*
 * Turns experience and recharge into levels, and numbers, times and colours into display text. The
 * experience functions share one curve: getLevel inverts levelEnd, and the two progress functions
 * measure from its thresholds. A change to the curve therefore has to be made in both getLevel and
 * levelEnd.
 */
#include "utils/GameUtils.h"

#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "utils/FormulaHelper.h"
#include "utils/RewardRules.h"

namespace kestu::GameUtils {
namespace {

constexpr int FirstAvatarId = 405'000'001;

/// The experience at which the level after this one starts.
std::int64_t levelEnd(std::int64_t level) {
    return 100 + 2 * level * level * level * level;
}

QString twoDigits(std::int64_t number) {
    return toText(number).rightJustified(2, u'0');
}

} // namespace

int getLevel(std::int64_t exp) {
    // Below 100 the root would be taken of a negative number. From there, 101 still gives level 1,
    // 102 gives 2 and 132 gives 3.
    return exp < 100 ? 1 : cut(std::pow((exp - 100) / 2.0, 0.25)) + 1;
}

std::int64_t levelup_need(std::int64_t exp) {
    return levelEnd(getLevel(exp)) - exp;
}

std::int64_t level_exp_acquired(std::int64_t exp) {
    // Level 1 counts from 0, although the curve itself begins at 100. At 110, in level 2, this
    // gives 110 - 102 = 8, and levelup_need gives 132 - 110 = 22.
    return exp < levelEnd(1) ? exp : exp - levelEnd(getLevel(exp) - 1);
}

int getVIPLevel(std::int64_t recharge, const ConfigTables& tables) {
    int level = 0;
    while (level < RewardRules::TopVipLevel && recharge >= tables.getVip(level + 1)["czyb"].number64())
        ++level;
    return level;
}

int getAvatarId(int id, const ConfigTables& tables) {
    return id >= FirstAvatarId ? id : tables.getHuaShen(id)["txid"].number();
}

std::uint32_t getNameColor(int quality) {
    return FormulaHelper::calculatePzColor(quality);
}

QString setNumberText(std::int64_t num) {
    if (num >= 1'000'000'000)
        return concat(num / 100'000'000, "亿");
    if (num >= 100'000)
        return concat(num / 10'000, "万");
    return toText(num);
}

QString formToTimeString(double time, const QString& insertHour, const QString& insertMinute) {
    // A negative time shows as zero. Hours do not wrap at a day, so 360'000 seconds read
    // 100:00:00.
    const std::int64_t seconds = std::max<std::int64_t>(cut64(time), 0);
    return concat(twoDigits(seconds / 3600), insertHour, twoDigits(seconds / 60 % 60), insertMinute,
                  twoDigits(seconds % 60));
}

QString markupColor(std::uint32_t color) {
    return concat("#", QString::number(color, 16).rightJustified(6, u'0'));
}

QString addHtmlHref(const QString& str, const QString& typetext) {
    return concat("<a href='event:", typetext, "'>", str, "</a>");
}

QString addHtmlfont(const QString& str, std::uint32_t color, bool u, int size) {
    const QString inner = u ? concat("<u>", str, "</u>") : str;
    return concat("<font color='", markupColor(color), "' size='", size, "'>", inner, "</font>");
}

QString trim(const QString& str) {
    return str.trimmed();
}

} // namespace kestu::GameUtils
