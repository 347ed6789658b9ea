#pragma once

#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/target/TargetViewSignalBus.h"
#include "platform/display/Clip.h"
#include "utils/GoalRules.h"

namespace kestu {

class GoalRow;
class RowStrip;

/// A goal as a row shows it.
struct Goal {
    Row row;
    GoalRules::Standing standing;

    QString description() const;
    QString progress() const;

    /// A line for each.
    QString rewards() const;
};

/// Four rows of goals in sight, with a page of rows ready above and below them for a drag.
class GoalList : public Object {
public:
    /// `panel` holds `clausesList` and the two arrows. With `leadsOn`, a goal in progress has a go button.
    GoalList(Ref<Clip> panel, bool leadsOn, TargetViewSignalBus& signals);

    /// Keeps its place in the list.
    void show(std::vector<Goal> goals, bool scrolls);
    void rewind() { _first = 0; }

private:
    void drag(double rows);
    void fill();

    Ref<Clip> _panel;
    Ref<RowStrip> _strip;

    /// A claim reorders the list, so the next row moves under the finger: the rows take no tap until the answer has
    /// come and the settling time of a double tap has passed.
    AnswerHold _presses{Stage::DoubleClickInterval};
    std::vector<Ref<GoalRow>> _rows;
    std::vector<Goal> _goals;

    /// The index of the topmost goal in sight.
    int _first = 0;
    int _lastFirst = 0;
};

} // namespace kestu
