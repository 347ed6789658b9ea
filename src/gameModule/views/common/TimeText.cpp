/*
 * Words the seconds between a server time and the game clock in the largest unit that fits,
 * rounded down.
 */
#include "gameModule/views/common/TimeText.h"

#include "libs/services/ZDHeartBeatService.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace kestu {
namespace {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;
// A flat 30 days, whatever the calendar says.
constexpr int Month = 30 * Day;

/// The game clock may lag a little behind the server's; nothing is younger than new.
std::int64_t ageOf(int serverTime) {
    return std::max<std::int64_t>(cut64(heartBeat().getTime()) - serverTime, 0);
}

} // namespace

QString ageText(int serverTime) {
    const std::int64_t age = ageOf(serverTime);
    // An age must exceed a month, day or hour to use that unit: 3600 seconds read "60分钟前", 3601
    // read "1小时前". A minute starts at exactly 60.
    if (age > Month)
        return concat(age / Month, "月前");
    if (age > Day)
        return concat(age / Day, "天前");
    if (age > Hour)
        return concat(age / Hour, "小时前");
    return age >= Minute ? concat(age / Minute, "分钟前") : concat(age, "秒前");
}

QString lastSeenText(int serverTime) {
    if (serverTime == 0)
        return "在线中";
    return ageOf(serverTime) > Minute ? ageText(serverTime) : "刚刚";
}

} // namespace kestu
