/*
 * Checks the two texts that tell how long ago something was, against a clock set to a fixed time.
 */
#include "gameModule/views/common/TimeText.h"

#include "libs/services/ZDHeartBeatService.h"
#include "support/Testing.h"

namespace kestu {
namespace {

TEST(TimeText, AUnitTakesOverJustAfterItIsFull) {
    constexpr int Now = 1'700'000'000;
    heartBeat().setTime(Now);
    const struct {
        // Seconds before Now. 3600 still reads as 60 minutes, and the hour takes over at 3601; a
        // time in the future counts as 0 seconds.
        int age;
        const char* ofMail;
        const char* ofPlayer;
    } cases[] = {
        {-5, "0秒前", "刚刚"},           {59, "59秒前", "刚刚"},         {60, "1分钟前", "刚刚"},
        {61, "1分钟前", "1分钟前"},      {3600, "60分钟前", "60分钟前"}, {3601, "1小时前", "1小时前"},
        {86400, "24小时前", "24小时前"}, {2592000, "30天前", "30天前"},  {2592001, "1月前", "1月前"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(ageText(Now - each.age), each.ofMail);
        EXPECT_EQ(lastSeenText(Now - each.age), each.ofPlayer);
    }
    // 0 is no time here, but marks a player who is online.
    EXPECT_EQ(lastSeenText(0), "在线中");
}

} // namespace
} // namespace kestu
