#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/models/PlunderModel.h"
#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/plunder/PlunderViewSignalBus.h"

namespace kestu {

class ItemModel;
class KeyItem;
class PlunderTarget;

/// Plundering: the player's points, cooldown and shield, the search for a target, and the attack.
class PlunderView : public ZDBaseView {
public:
    PlunderView();

    /// The silver of `items` is read whenever the player searches.
    void setStatus(const PlunderShowVO& status, const ItemModel& items);
    void setTarget(const PlunderCheckVO& target);

    PlunderViewSignalBus signals;

private:
    /// A search and the offers of a pass and a shield spend.
    AnswerHold _presses;

    void prepare() override;
    bool coolingDown() const { return _status && _status->state == 1; }
    void askForStatus() { signals.viewPrepare.dispatch(); }

    void tapSearch();
    void search();
    void tapBegin();
    void begin();
    void offerToEndCooldown();
    void offerShield();

    /// Offers to use one of an item that is held, or else to buy and use one; `used` follows the request.
    void offer(const KeyItem& item, const QString& effect, int price, Callback<> used);

    Ref<PlunderTarget> _target;
    std::optional<PlunderShowVO> _status;
    const ItemModel* _items = nullptr;

    /// The server is being asked for the status every second: the screen counts nothing down by itself.
    bool _ontime = false;

    /// The offer to end the cooldown is open, and each status writes it anew.
    bool _offerFollowsCooldown = false;
};

} // namespace kestu
