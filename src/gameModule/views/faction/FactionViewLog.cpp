#include "gameModule/views/faction/FactionViewLog.h"

#include "gameModule/views/common/Dragging.h"
#include "gameModule/views/common/TimeText.h"
#include "platform/Numbers.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

constexpr double LineHeight = 30;
constexpr double WindowHeight = 424;

} // namespace

void FactionViewLog::prepare() {
    GameUtils::centerIt(*this);
    addTabs(FactionTab::Log);
    _lines = _ui->clip("panel_log/eventMC");
    _scroll = own<ScrollArea>(_lines, _lines, WindowHeight);
}

void FactionViewLog::showRecord() {
    QString events, times;
    for (const SocketFactionEventVO& event : _record->event) {
        events.prepend(event.explain + '\n');
        times.prepend(lastSeenText(event.timer) + '\n');
    }
    const double length = sizeOf(_record->event) * LineHeight;
    for (const auto& [name, text] : {std::pair("txt_event", events), std::pair("txt_time", times)}) {
        _lines->text(name)->setHeight(length);
        _lines->text(name)->setText(text);
    }
    _scroll->setLength(length);
}

} // namespace kestu
