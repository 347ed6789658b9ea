#pragma once

#include "gameModule/views/instancing/InstancingDrag.h"
#include "gameModule/views/instancing/InstancingPart.h"

namespace kestu {

/// The strip of stage cards. It shows a page of four, and has cards built for that and for a page on either side.
class InstancingLayer : public Object {
public:
    InstancingLayer(Container& clip, InstancingViewSignalBus& signals, const InstancingDynamicResources& art);

    /// Shows a list around its current stage, or around its last for 0, and chooses that one.
    void set_data(const std::vector<int>& list, int current);

    /// Moves the farming sign to the card of a stage.
    void recive_farm_updata(int stage);

    /// In strip order.
    const std::vector<Ref<InstancingPart>>& cards() const { return _cards; }

private:
    void buildWindow();
    void turn(int step);
    void restAt(double x) { _drag->restAt(x); }

    double pitch() const;
    double stripWidth() const;

    InstancingViewSignalBus& _signals;
    const InstancingDynamicResources& _art;
    Ref<Container> _layer;
    double _maskWidth;
    Ref<InstancingDrag> _drag;
    std::vector<Ref<InstancingPart>> _cards;
    std::vector<int> _list;

    /// The place in the list of the first stage that shows.
    int _first = 0;
};

} // namespace kestu
