#pragma once

#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/socialize/SocializeViewSignalBus.h"
#include "platform/display/Clip.h"

namespace kestu {

class MCButton;

/// What the player has to give with.
struct GiftMeans {
    int goodwill = 0;
    std::int64_t flowers = 0;
    int flowerItemId = 0;
    /// 0 while flowers may still be given.
    int giftState = 0;
};

/// Gives flowers to a friend, once in the life of the panel, and buys more.
class GiftPanel : public Object {
public:
    GiftPanel(Ref<Clip> ui, SocializeViewSignalBus& signals);

    /// Whom the panel was last opened for, if anyone.
    const Ref<RelationVO>& recipient() const { return _friend; }

    /// With the recipient's newest record.
    void refresh(Ref<RelationVO> recipient, const GiftMeans& means);

private:
    /// Each gift spends flowers.
    AnswerHold _presses;

    void open(const Ref<RelationVO>& recipient);
    void draw();
    void showGoodwill(std::int64_t goodwill);
    void give(int count);
    void buyFlowers();

    Ref<Clip> _ui;
    SocializeViewSignalBus& _signals;
    std::vector<Ref<MCButton>> _offers;
    Ref<RelationVO> _friend;
    GiftMeans _means;
    bool _sent = false;
};

} // namespace kestu
