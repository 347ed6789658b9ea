#pragma once

#include "gameModule/models/FarmModel.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/models/SetModel.h"
#include "gameModule/views/common/ObjectPool.h"
#include "gameModule/views/gameInfo/GameInfoPanel.h"

namespace kestu {

class ScrollArea;

/// The overview of the hang-up window: the team, where the hang-up runs and what it has gained, and its log.
class RoleInfo : public GameInfoPanel {
public:
    RoleInfo(Ref<Clip> clip, GameInfoViewSignalbus& signals);

    /// Early in the tutorial, the place, the time and the win rate are made up.
    void setData(const PlayerVO& player, int step);
    void refresh(const FarmVO& farm, std::span<const SocketSetVO> bonuses, const QStringList& details);

    /// Shows the tutorial's scripted log, and its gains on top of the real ones.
    void guidMsgView(const QString& log, int silver, int exp, int items);
    void showGuide(int step);

private:
    void addLink(int index, const QString& label, Callback<> follow);
    void turnTo(GameInfoTab tab);
    void showPlace();
    void showLog(const QString& markup);
    void showMoreMark();
    void endLogDrag();
    TextField& valueField(int index) const;

    FarmVO _farm;
    Lease<FrontUIRole> _figure;
    Ref<ScrollArea> _log;
};

} // namespace kestu
