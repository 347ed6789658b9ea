#pragma once

#include "gameModule/signals/CampViewSignalBus.h"
#include "gameModule/views/camp/Realms.h"
#include "gameModule/views/common/AnswerHold.h"
#include "platform/display/Clip.h"

namespace kestu {

class DragGesture;
class MCChoise;

/// A realm's orders: a list that shows four, and the details of the one in the chosen slot.
class OrderView : public Object {
public:
    OrderView(Ref<Clip> view, CampViewSignalBus& signals);

    /// Shows the list from its start, with the first order's details but no row lit.
    void setData(const Realm& realm, const CampData& data);

private:
    AnswerHold _presses;

    /// One without an id if the realm has no orders.
    CampTask chosenTask() const { return elementAt(_tasks, _first + _slot); }

    void select(int slot);
    void followDrag(double distance);
    void restAt(int first);
    void showDetails();
    void go();
    void claim();

    Ref<Clip> _view;
    Ref<Clip> _list;
    CampViewSignalBus& _signals;
    Ref<DragGesture> _drag;

    /// The rows of the page before, the page in sight and the page after.
    std::vector<Ref<MCChoise>> _rows;

    const CampData* _data = nullptr;
    std::vector<CampTask> _tasks;
    int _first = 0;
    int _slot = 0;
};

} // namespace kestu
