#pragma once

#include "platform/Signal.h"

namespace kestu {

struct SocketAttainTargetVO;
struct SocketBoughtVO;
struct SocketRecive0;
struct SocketRecive61;
struct SocketRecive66;
struct SocketSigninVO;

/// Where the shop opens. `Default` is recruiting too, and `None` selects no tab.
enum class ShopStart { Default, Refine, None, Recruit, Wheel };

/// The mall, recruiting, the refinery and the equipment wheel.
struct ShopSignalBus {
    Signal<ShopStart> doOpen;
    /// The section switches have arrived.
    Signal<> updata;
    Signal<> treasury_updata;
    Signal<int> prize;

    /// The recruiting pools, and the templates drawn from one.
    Signal<SocketRecive61> query;
    Signal<std::vector<int>> result;

    Signal<std::array<int, 6>> queryRefine;

    /// The wheel's cells, and a spin's result with the winning cell first.
    Signal<SocketRecive66> resultLG;
    Signal<std::vector<int>> lotteryLg;
};

enum class VipPage { Vip, Gift };

/// VIP privileges and gifts.
struct VipSignalBus {
    Signal<VipPage> doOpen;
    Signal<std::vector<SocketBoughtVO>> inquireData;
    /// Entry k is 1 when the gift of level k + 1 is claimed.
    Signal<std::array<int, 12>> payGiftData;
};

/// The events screen.
struct ActivitySignalBus {
    Signal<> doOpen;
    Signal<> update;
};

/// Goals, tasks and achievements.
struct TargetSignalBus {
    Signal<> doOpen;
    Signal<std::vector<SocketAttainTargetVO>> updata;
    /// The badge counts that answer each ping.
    Signal<SocketRecive0> newInfo;
};

/// The sign-in rewards.
struct SigninSignalBus {
    Signal<> doOpen;
    Signal<SocketSigninVO> backData;
    Signal<std::vector<int>> lottery;
};

} // namespace kestu
