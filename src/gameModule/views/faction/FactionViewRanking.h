#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/views/faction/FactionSignalBuses.h"
#include "libs/utils/BitmapButton.h"

namespace kestu {

class FactionRows;

/// The list of all guilds, where a player applies to one or founds one. It is also the way in: a member passes through
/// it unseen to the main screen.
class FactionViewRanking : public ZDBaseView {
public:
    /// `Check` is for a member who only browses.
    enum Mode { Entry, Check };

    explicit FactionViewRanking(Mode mode = Entry);

    void setData(const QString& factionName);
    void getData(const std::vector<SocketFactionListVO>& guilds);
    void applyFac(const QString& factionName);

    FactionViewSignalBus signals;

private:
    void prepare() override;
    void prepareFounding();
    void found();
    void fillRow(Container* row, int index);
    void handOver(FactionArrival arrival);

    Mode _mode;
    FactionArrival _arrival = FactionArrival::Normal;
    bool _handedOver = false;
    std::vector<SocketFactionListVO> _guilds;
    BitmapButtonSkin _applySkin;
    Image _appliedStamp;
    Ref<FactionRows> _rows;
};

} // namespace kestu
