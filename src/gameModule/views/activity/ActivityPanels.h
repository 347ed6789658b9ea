#pragma once

#include "commonModule/models/Table.h"
#include "commonModule/models/packets/RewardPackets.h"
#include "gameModule/views/activity/ActivityViewSignalBus.h"
#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/common/ObjectPool.h"
#include "libs/utils/HashMap.h"
#include "platform/display/Clip.h"

namespace kestu {

class Countdown;
class MCButton;
class PictureSlot;

/// A panel of the events screen. It shows while its number, which is also its row of "czhd", is the one called for.
class ActivityPanel : public Object {
protected:
    ActivityPanel(int number, Ref<Clip> panel, ActivityViewSignalBus& signals);

    Ref<Clip> _panel;
    ActivityViewSignalBus& _signals;
};

/// The rewards for six tiers of cumulative recharge.
class TiredPanel : public ActivityPanel {
public:
    static constexpr int Number = 2;

    TiredPanel(Ref<Clip> panel, ActivityViewSignalBus& signals);

    void setData(int recharge, const Cell& hdsj, int state);

private:
    struct Tier {
        Ref<PictureSlot> icon;
        Ref<MCButton> claim;
    };

    std::vector<Tier> _tiers;
};

/// The silver and the gold monthly card.
class CardPanel : public ActivityPanel {
public:
    static constexpr int Number = 3;

    CardPanel(Ref<Clip> panel, ActivityViewSignalBus& signals);

    void setData(int date1, int date2, int recharge);

private:
    AnswerHold _presses;

    void buy(SocketSend67::Act card, int vipLevel);
    void showCard(const char* days, const char* button, int date);

    int _recharge = 0;
};

/// Two partners at a reduced price, once each, until the sale ends.
class OpenSalePanel : public ActivityPanel {
public:
    static constexpr int Number = 4;

    OpenSalePanel(Ref<Clip> panel, ActivityViewSignalBus& signals);

    void setData(const Row& sale, const HashMap<int, int>& restHash, int parterEndTime);

private:
    AnswerHold _presses;

    struct Offer {
        Ref<Clip> view;
        Ref<MCButton> buy;
        Lease<FrontUIRole> figure;
    };

    static void showFigure(Offer& offer, int tpl);
    void showTime(int seconds);
    void buy(int offer);

    std::array<Offer, 2> _offers;
    Ref<Countdown> _countdown;
    Color _timeColor;

    /// The offers' item templates.
    std::vector<int> _idArr;
    bool _isCheck = false;
};

/// Four discounted goods, which the server renews from time to time.
class StorePanel : public ActivityPanel {
public:
    static constexpr int Number = 5;

    using Goods = decltype(SocketRecive68::goodsArr);

    StorePanel(Ref<Clip> panel, ActivityViewSignalBus& signals);

    /// `bought` holds slots, from 1.
    void setData(int time, const Goods& goods, const std::vector<int>& bought);

private:
    AnswerHold _presses;

    struct Slot {
        Ref<Clip> view;
        Ref<PictureSlot> icon;
    };

    static void showGood(const Slot& slot, const SocketStoreVO& good);
    void showTime(int seconds);

    std::vector<Slot> _slots;
    Ref<Countdown> _countdown;
};

} // namespace kestu
