#pragma once

#include "gameModule/views/faction/FactionTabs.h"

namespace kestu {

class ScrollArea;

/// The guild's events, the latest on top, each with how long ago it happened.
class FactionViewLog : public FactionTabView<FactionTabSignalBus> {
public:
    FactionViewLog() : FactionTabView("factionLog") {}

private:
    void prepare() override;
    void showRecord() override;

    Ref<Clip> _lines;
    Ref<ScrollArea> _scroll;
};

} // namespace kestu
