#pragma once

#include "commonModule/models/packets/ItemPackets.h"
#include "gameModule/models/ItemVO.h"
#include "gameModule/views/common/AnswerHold.h"
#include "platform/display/Clip.h"

namespace kestu {

enum class GameInfoTab { Overview, Bonuses, SmartHook, Forms };

/// What the panels of the hang-up window ask of its mediator.
struct GameInfoViewSignalbus {
    Signal<GameInfoTab> useTurn;

    /// The bonuses panel wants the bonuses again.
    Signal<> getJC;

    /// One of the stack with this id.
    Signal<int> useItem;

    /// With the template and the count.
    Signal<SocketSend6::ExType, int, int> byAndUseItem;

    /// The masks of quality and of kind for the automatic sale.
    Signal<int, int> selectSall;
    Signal<> openBag;
};

/// What a bag holds of one template.
struct Holding {
    /// No bag holds nothing.
    static Holding of(const ItemMap* bag, int tpl);

    std::int64_t count = 0;
    int lastStack = 0;
};

/// One tab of the hang-up window, over a clip of its layout.
class GameInfoPanel : public Object {
public:
    void ui_visible(bool show) { _ui->setVisible(show); }

protected:
    /// It starts hidden.
    GameInfoPanel(Ref<Clip> clip, GameInfoViewSignalbus& signals);

    /// Uses one of an item, or offers to buy and use one if the bag has none.
    void useOrBuy(const ItemMap* bag, int tpl);

    /// For the buttons that use, buy or exchange.
    AnswerHold _presses;
    Ref<Clip> _ui;
    GameInfoViewSignalbus& _signals;
};

/// The value of the bonus in a slot of `SetModel::sethash`, with its unit.
QString bonusText(int slot, int value);

} // namespace kestu
