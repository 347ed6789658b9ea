#pragma once

#include "gameModule/views/arena/ArenaViewSignalBus.h"
#include "gameModule/views/common/AnswerHold.h"
#include "platform/EventLoop.h"
#include "platform/display/Clip.h"

namespace kestu {

class MCButton;
class PictureSlot;
class Row;

/// A panel over the podiums. All figures stand still while it is open.
class ArenaPanel : public Object {
protected:
    explicit ArenaPanel(Ref<Clip> view);

    void show();
    virtual void hide();

    Ref<Clip> _view;

private:
    void onDispose() override;
};

/// An opponent's team, with the buttons to look at it closely and to challenge it.
class ArenaViewInfo : public ArenaPanel {
public:
    ArenaViewInfo(Ref<Clip> view, ArenaViewSignalBus& signals);

private:
    void open(const SocketArenaTargetVO& target);
    void showFormation(int tactical);

    std::array<Ref<PictureSlot>, 5> _portraits;
    int _id = 0;
};

/// The reward of the player's rank beside that of the next better tier, and the time until it is paid.
class ArenaViewAward : public ArenaPanel {
public:
    ArenaViewAward(Ref<Clip> view, ArenaViewSignalBus& signals);

    /// Fills the panel and opens it.
    void setData(int rank, int time, int prize);

    /// Keys of the table "Arena"; an empty one stands for no tier.
    struct Tiers {
        QString current, better;
    };
    static Tiers tiersOf(int rank);

private:
    AnswerHold _presses;

    void hide() override;
    void showTier(const QString& key, int firstCell, const char* description);
    void showPrize(int cell, const Row& item, const QString& text);
    void showTime();

    std::array<Ref<PictureSlot>, 6> _icons;
    Ref<MCButton> _claim;
    Timer _timer;
    int _secondsLeft = 0;
};

} // namespace kestu
