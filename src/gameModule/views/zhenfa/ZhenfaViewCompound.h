#pragma once

#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/zhenfa/BeadStock.h"
#include "gameModule/views/zhenfa/ZhenfaViewSignalBus.h"
#include "platform/display/Clip.h"

namespace kestu {

class TabRow;

/// Makes beads out of those one tier lower: the five beads of a tier, and the recipe of the selected one.
class ZhenfaViewCompound : public Object {
public:
    /// It starts hidden.
    ZhenfaViewCompound(Ref<Clip> view, ZhenfaViewSignalBus& signals);

private:
    AnswerHold _presses;

    void init() override;
    void openHandle(Bead target, ZhenfaPage openPage);
    void getData(const ItemMap& items);
    void back();

    void select(Bead target);
    void showTier();
    void showCompound();
    void compoundLz();

    Ref<Clip> _view;
    ZhenfaViewSignalBus& _signals;
    Ref<TabRow> _tiers, _elements;
    BeadStock _beads;
    Bead _target;
    ZhenfaPage _openPage = ZhenfaPage::Deployment;
};

} // namespace kestu
