#pragma once

#include "commonModule/models/Table.h"
#include "gameModule/views/common/ObjectPool.h"
#include "gameModule/views/instancing/InstancingDynamicResources.h"
#include "gameModule/views/instancing/InstancingViewSignalBus.h"

namespace kestu {

class PictureSlot;

/// The card of one stage: its boss, the power it takes, and what can be done there. The strip reuses it.
class InstancingPart : public Container {
public:
    InstancingPart(InstancingViewSignalBus& signals, const InstancingDynamicResources& art);

    /// Shows a stage in the state that the mediator names.
    void set_data(int stage);
    void set_state(StageState state);

    int id() const { return _id; }
    StageState state() const { return _state; }
    const Node& btn() const { return *_btn; }

    /// What the button does.
    void enter();

private:
    void showStage();
    void showBoss(const Row& boss);
    void showName();
    Ref<TextField> addLine(double y, int size);

    InstancingViewSignalBus& _signals;
    const InstancingDynamicResources& _art;
    int _id = 0;
    Row _row;
    StageState _state = StageState::Close;

    Ref<Bitmap> _locked;
    Ref<Container> _open;
    Ref<PictureSlot> _background;
    Ref<Container> _stand;
    Lease<UIRole> _boss;
    Ref<Bitmap> _glyphs, _profession, _sign;
    Ref<TextField> _power, _level;
    Ref<BitmapButton> _btn;
};

} // namespace kestu
