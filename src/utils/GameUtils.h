#pragma once

#include "commonModule/models/ConfigModel.h"

namespace kestu {
class Container;
}

/// The player's level and VIP curves, and the small texts that many screens show.
namespace kestu::GameUtils {

int getLevel(std::int64_t exp);

/// The experience still needed for the next level, and that gained within this one; together, the level's span.
std::int64_t levelup_need(std::int64_t exp);
std::int64_t level_exp_acquired(std::int64_t exp);

/// 0 to 12, from the cumulative recharge.
int getVIPLevel(std::int64_t recharge, const ConfigTables& tables = config());

/// The avatar of a transformation key; an avatar id is returned as it is.
int getAvatarId(int id, const ConfigTables& tables = config());

std::uint32_t getNameColor(int quality);

/// In 万 from a hundred thousand, in 亿 from a thousand million.
QString setNumberText(std::int64_t num);

/// Seconds as "01:02:05".
QString formToTimeString(double time, const QString& insertHour = ":", const QString& insertMinute = ":");

/// A colour as markup writes it: "#33d8ff".
QString markupColor(std::uint32_t color);

/// `str` is markup, so what a player wrote goes through `escapeMarkup` first.
QString addHtmlHref(const QString& str, const QString& typetext);
QString addHtmlfont(const QString& str, std::uint32_t color = 0x33D8FF, bool u = false, int size = 20);

QString trim(const QString& str);

/// Centres a screen by its layout's child "size", or by its width, and fills the margins of a wide display.
void centerIt(Container& item);
void remove_center_background(Container& item);

} // namespace kestu::GameUtils
