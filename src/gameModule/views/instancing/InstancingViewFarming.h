#pragma once

#include "commonModule/models/packets/DungeonPackets.h"
#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/instancing/InstancingDynamicResources.h"
#include "gameModule/views/instancing/InstancingViewSignalBus.h"
#include "platform/display/Clip.h"

namespace kestu {

class Countdown;
class InstancingDrag;
class PictureSlot;
class Row;

/// A stage's name after that of its area, as markup.
QString stageTitle(const QString& area, const Row& stage);

/// One farming seat, free or held. A tap asks for it either way, through the panel's hold, since taking a seat starts
/// a cooldown.
class InstancingFarmingPart : public Container {
public:
    InstancingFarmingPart(int number, InstancingViewSignalBus& signals, const InstancingDynamicResources& art,
                          AnswerHold& presses);

    void set_data(int stage, const SocketRecive27::Seat& holder);

private:
    Ref<TextField> addLine(double y, int size);

    const InstancingDynamicResources& _art;
    int _stage = 0;
    Ref<Bitmap> _background;
    Ref<Container> _holder;
    Ref<PictureSlot> _picture;
    Ref<TextField> _holderName, _level, _power;
};

/// The seats, in pages of three by three.
class InstancingFarmingLayer : public Object {
public:
    InstancingFarmingLayer(Ref<Clip> clip, InstancingViewSignalBus& signals, const InstancingDynamicResources& art,
                           AnswerHold& presses);

    void set_data(int stage, const std::vector<SocketRecive27::Seat>& seats);

private:
    Point placeOf(int index) const;
    double pageWidth() const;

    /// By one page on (1) or back (-1), if there is one; 0 puts the grid back on its page.
    void turn(int step);

    Ref<Clip> _ui;
    InstancingViewSignalBus& _signals;
    const InstancingDynamicResources& _art;
    AnswerHold& _presses;
    Ref<Container> _grid;
    Ref<InstancingDrag> _drag;
    std::vector<Ref<InstancingFarmingPart>> _seats;
    int _page = 0;
};

/// The panel on which a cleared stage's farming seats are taken, with the cooldown between two tries.
class InstancingViewFarming : public Object {
public:
    InstancingViewFarming(Ref<Clip> clip, InstancingViewSignalBus& signals, const InstancingDynamicResources& art);

    /// The former stage's seats stay until this one's arrive.
    void show(int stage);
    void recive_farming_data(const SocketRecive27& seats);

private:
    void showCooldown(int seconds);

    /// Taking a seat starts the cooldown, and clearing it uses or buys a token.
    AnswerHold _presses;
    Ref<Clip> _ui;
    InstancingViewSignalBus& _signals;
    Ref<InstancingFarmingLayer> _layer;
    Ref<Countdown> _cooldown;
    int _stage = 0;
};

} // namespace kestu
