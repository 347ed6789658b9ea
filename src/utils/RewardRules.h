#pragma once

#include "platform/Numbers.h"

#include <array>

/// The figures of the sign-in gifts, the events and the VIP levels that client and server must agree on.
namespace kestu::RewardRules {

/// Each of the three sign-in lists has so many gifts, whose templates run on from its first.
inline constexpr int SignInRows = 5;
inline constexpr int FirstDailyGift = 106'007'001;
inline constexpr int FirstLoginDayGift = 106'003'001;
inline constexpr int FirstOnlineGift = 106'009'001;

/// The seconds online that each online gift takes.
inline constexpr std::array<int, SignInRows> timeArr = {600, 1200, 1800, 3600, 7200};

/// The cumulative recharge, in yuan, that each tier takes.
inline constexpr std::array czArr = {10, 50, 100, 500, 1000, 5000};
inline constexpr int GoldPerYuan = 10;

inline constexpr int TopVipLevel = 12;

/// A monthly card pays `income` on each of its days.
struct MonthlyCard {
    static constexpr int Days = 30;

    int vipLevel = 0;
    int income = 0;
};

inline constexpr MonthlyCard SilverCard{3, 100};
inline constexpr MonthlyCard GoldCard{4, 400};

/// What the event store asks for `count` of an item. The order of the operations decides how it rounds.
inline std::int64_t storePrice(int rebate, std::int64_t price, int count) {
    return cut64(std::floor(rebate / 100.0 * static_cast<double>(price) * count));
}

} // namespace kestu::RewardRules
