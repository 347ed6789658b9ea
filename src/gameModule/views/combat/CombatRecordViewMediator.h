#pragma once

#include "gameModule/views/combat/CombatRecordView.h"
#include "gameModule/views/common/ScreenMediator.h"

namespace kestu {

/// Puts the rest of the game aside for as long as a playback lasts, loads each wave behind the combat veil, and takes
/// the player on to where the result panel leads.
class CombatRecordViewMediator : public ScreenMediator<CombatRecordView> {
private:
    void viewAdded() override;
    void viewPerpared() override;
    void destroy() override;

    void coverOtherScreens();
    void playMusic(const QString& name);

    void analyse(const CombatSidesVO& sides, const std::vector<int>& skills);
    void sceneReady();
    void preLoadStart();
    void requestSheets();
    void pollSheets();
    void preLoadEnd();

    void logFrames();

    void close();
    void continueWith(const ZDSocketSendBase& nextFight);
    void queryTutorial();

    /// The sheets that the present wave waits for.
    QStringList _preLoads;
    bool _waveAnalysed = false;
    bool _sceneReady = false;
    bool _timingFrames = false;

    /// The heartbeat tasks of the wait under way.
    Scope _wait;
    std::optional<ZDSocketSendBase> _nextFight;
};

} // namespace kestu
