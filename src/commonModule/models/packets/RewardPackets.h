#pragma once

#include "core/ZDSocketPackage.h"

#include <array>
#include <vector>

namespace kestu {

/// Asks for the goals, or claims the reward of one.
struct SocketSend32 {
    static constexpr SendType TYPE{32};

    enum Act : int { Query, Claim };

    Act lx = Query;
    int attain_tpl = 0;

    void parser(Wire& wire);
};

/// The progress of a goal, task or achievement.
struct SocketAttainTargetVO {
    int attainId = 0;
    int achieve = 0;
    int award = 0; ///< The threshold of the last reward taken, or 0.

    void parser(Wire& wire);
};

/// The goals, tasks and achievements.
struct SocketRecive32 {
    static constexpr ReciveType TYPE{32};

    std::vector<SocketAttainTargetVO> targets;

    void parser(Wire& wire);
};

/// Signs in, or claims a gift for being there.
struct SocketSend33 {
    static constexpr SendType TYPE{33};

    enum TypeId : int { Query, SignIn, ClaimLoginDay, ClaimOnlineTime };

    TypeId typeId = Query;
    int sub = 0; ///< The gift's row, 0 to 4.

    void parser(Wire& wire);
};

/// The sign-in state. A mask has one decimal digit for each reward, which is 1 once it is taken.
struct SocketSigninVO {
    int today = 0; ///< 1 once signed in today.
    int total = 0;
    int onlineTime = 0; ///< Seconds today.
    int onlineMask = 0;
    int levelMask = 0;
    int vipMask = 0;
    int datas = 0; ///< Login days.
    int stata = 0; ///< The mask of the login-day gifts.

    void parser(Wire& wire);
};

/// The sign-in state.
struct SocketRecive33 {
    static constexpr ReciveType TYPE{33};

    std::array<SocketSigninVO, 1> list;

    void parser(Wire& wire);
};

/// Claims the cumulative gift of a VIP level, or asks which are claimed.
struct SocketSend36 {
    static constexpr SendType TYPE{36};

    static constexpr int Query = 0;

    int lbId = Query;

    void parser(Wire& wire);
};

/// The cumulative VIP gifts.
struct SocketRecive36 {
    static constexpr ReciveType TYPE{36};

    std::array<int, 12> list{}; ///< Entry k is 1 when the gift of level k + 1 is claimed.

    void parser(Wire& wire);
};

/// A request about the events.
struct SocketSend67 {
    static constexpr SendType TYPE{67};

    enum Act { Query, BuySilverCard, BuyGoldCard, ClaimTier = 10 };

    int num = Query; ///< Recharge tier k is claimed with `ClaimTier` + k.

    void parser(Wire& wire);
};

/// The events' state.
struct SocketRecive67 {
    static constexpr ReciveType TYPE{67};

    int date1 = 0; ///< 30 less the days left on the silver card, or 0 without one.
    int date2 = 0; ///< The same for the gold card.
    int state = 0; ///< The k-th decimal digit from the right is 1 when recharge tier k is claimed.

    void parser(Wire& wire);
};

/// Buys a slot of the event store, 1 to 4, or asks for the store.
struct SocketSend68 {
    static constexpr SendType TYPE{68};

    static constexpr int Query = 0;

    int num = Query;

    void parser(Wire& wire);
};

/// A good of the event store.
struct SocketStoreVO {
    int tpl = 0;
    int itemNum = 0;
    int rebate = 0; ///< The percentage of the price that is asked.

    void parser(Wire& wire);
};

/// The event store.
struct SocketRecive68 {
    static constexpr ReciveType TYPE{68};

    int time = 0; ///< Seconds until the offer ends.
    std::array<SocketStoreVO, 4> goodsArr;
    std::vector<int> isbuyArr; ///< The slots bought.
    int parterEndTime = 0;     ///< The server time at which the opening partner sale ends.

    void parser(Wire& wire);
};

} // namespace kestu
