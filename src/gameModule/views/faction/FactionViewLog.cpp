/*
 * Writes the guild's events and their times into two text fields, one line for each event, and
 * lets a drag move both together. showRecord stores the length of the lines, from which settledTop
 * works out where they rest when the drag ends.
 */
#include "gameModule/views/faction/FactionViewLog.h"

#include "gameModule/views/common/Dragging.h"
#include "gameModule/views/common/TimeText.h"
#include "platform/Numbers.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

constexpr double LineHeight = 30;

/// Where the lines' window begins and ends, and how near its end a long log may be left.
constexpr double WindowTop = 130;
constexpr double WindowBottom = 554;
constexpr double WindowHeight = WindowBottom - WindowTop;
constexpr double BottomSlack = 12;

} // namespace

// Twenty lines are 600 long. Left at 200 they return to 130; left at -100 their bottom would be at
// 500, so the top becomes 554 - 600 = -46. Five lines, 150 long, fit the window and return to 130
// from anywhere.
double FactionViewLog::settledTop(double top, double length) {
    top = std::min(top, WindowTop);
    if (top + length < WindowBottom + BottomSlack)
        top = length > WindowHeight ? WindowBottom - length : WindowTop;
    return top;
}

void FactionViewLog::prepare() {
    GameUtils::centerIt(*this);
    addTabs(FactionTab::Log);
    _lines = _ui->clip("panel_log/eventMC");
    _drag = own<DragGesture>(_lines, Axis::Vertical);
    _drag->began.add({this, [this] { _topAtPress = _lines->y(); }});
    _drag->moved.add({this, [this](double distance) { _lines->setY(_topAtPress + distance); }});
    _drag->released.add({this, [this](double distance) { _lines->setY(settledTop(_topAtPress + distance, _length)); }});
}

void FactionViewLog::showRecord() {
    QString events, times;
    for (const SocketFactionEventVO& event : _record->event) {
        // Prepending turns the record's order round. Both texts do it in the same pass, so that an
        // event and its time stay on the same line.
        events.prepend(event.explain + '\n');
        times.prepend(lastSeenText(event.timer) + '\n');
    }
    _length = sizeOf(_record->event) * LineHeight;
    for (const auto& [name, text] : {std::pair("txt_event", events), std::pair("txt_time", times)}) {
        _lines->text(name)->setHeight(_length);
        _lines->text(name)->setText(text);
    }
}

} // namespace kestu
