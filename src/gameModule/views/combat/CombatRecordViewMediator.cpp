/*
 * Runs one playback from the moment its view is added until it is destroyed: it hides the other
 * screens, hands the view its data, loads each wave and brings the screens back afterwards. A wave
 * needs two reports, analyse with the sides and skills, and sceneReady, in either order;
 * preLoadStart goes on once both flags are set, and preLoadEnd has the view place the fighters.
 * The delayed tasks share the scope _wait, so resetting it cancels the whole wait under way. The
 * ways to leave go through close, while a follow-up packet and the clean-up wait for destroy.
 */
#include "gameModule/views/combat/CombatRecordViewMediator.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/models/packets/ChallengePackets.h"
#include "commonModule/models/packets/SessionPackets.h"
#include "commonModule/signals/BGMusicSignalBus.h"
#include "commonModule/views/BusyVeils.h"
#include "core/AppSettings.h"
#include "core/IZDGameContainer.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/signals/ChallengeSignalBuses.h"
#include "gameModule/views/combat/CombatGuide.h"
#include "gameModule/views/combat/SoundEffect.h"
#include "libs/helpers/ZDOtherHelper.h"
#include "libs/services/ZDHeartBeatService.h"
#include "libs/utils/ZDLogger.h"
#include "platform/display/FrameClock.h"

namespace kestu {
namespace {

using AssetPathHelper::spritePath;

/// After so many ticks the fight goes on without what has not arrived.
constexpr int PatienceTicks = 150;
// The 150 ticks of patience leave room for about fifteen polls.
constexpr int PollTicks = 10;

constexpr std::array CutInSheets{101000001, 102000001, 103000001, 104000001, 105000001};

/// The sheets and sounds of one wave.
struct WaveAssets {
    void addFighter(const PartnerVO& fighter) {
        for (const char* action : {CombatRole::ACTION_STAND, CombatRole::ACTION_SKILL, CombatRole::ACTION_ATTACK})
            sheets << spritePath(fighter.skin(), action);
        sounds << fighter.deadSound() << fighter.attackSound() << fighter.linesSound() << fighter.underAttackSound();
    }

    // A sheet number of 0 adds no sheet. Each super skill adds all the cut-in sheets again;
    // analyse removes the repeats.
    void addSkill(int id) {
        const Row skill = config().getSkill(id);
        if (const int sheet = skill["txbdjxgid"].number(); sheet != 0)
            sheets << spritePath(sheet);
        sounds << skill["jnyx"].text();
        if (CombatConfig::isSuperSkill(id)) {
            for (const int sheet : CutInSheets)
                sheets << spritePath(sheet);
        }
    }

    QStringList sheets{spritePath(CombatConfig::StartSheet), spritePath(CombatConfig::LetteringSheet)};
    QStringList sounds{CombatConfig::CutInSound, "ss1", "ss2"};
};

const std::vector<Ref<Node>>& screens() {
    return inject<IZDGameContainer>().getUILayer().children();
}

} // namespace

void CombatRecordViewMediator::viewAdded() {
    inject<CombatRecordSignalBus>().combat_record_started.dispatch();
    coverOtherScreens();

    CombatRecordViewSignalBus& signals = view().signals;
    signals.playBGM.add({this, &CombatRecordViewMediator::playMusic});
    signals.team_into_battle.add({this, &CombatRecordViewMediator::analyse});
    signals.scene_ready.add({this, &CombatRecordViewMediator::sceneReady});
    signals.result_shown.add({this, &CombatRecordViewMediator::logFrames});
    signals.close.add({this, &CombatRecordViewMediator::close});
    signals.heaven_continue.add({this, [this] { continueWith(SocketSend55{SocketSend55::Fight}); }});
    signals.inferno_continue.add({this, [this] { continueWith(SocketSend59{SocketSend59::Fight}); }});
    signals.open_ui.add({this, [this](GrowScreen screen) {
                             inject<CommonViewSignalBus>().open_ui_with_name.dispatch(screen);
                             close();
                         }});
    signals.icon_click.add({this, [this](const Ref<ItemVO>& item) {
                                close();
                                inject<CommonViewSignalBus>().open_ui_with_item_type.dispatch(item->type());
                            }});

    // A playback that cannot show ends as one the player left; nor does a layout that never arrives keep the screen
    // black for good.
    view().view_failed.add({this, &CombatRecordViewMediator::close});
    heartBeat().addOnce({&_wait, [this] { close(); }}, PatienceTicks);
}

void CombatRecordViewMediator::viewPerpared() {
    // The layout has arrived, so the time limit set in viewAdded must no longer close the view.
    _wait.reset();
    // Repeated because screens may have joined the UI layer since viewAdded.
    coverOtherScreens();
    const Ref<PlayerVO> self = inject<PlayerModel>().self();
    view().setData(self->name, self->recharge, self->faction);
}

void CombatRecordViewMediator::destroy() {
    _wait.reset();
    logFrames();
    CombatLoadingView::close.dispatch();
    queryTutorial();
    inject<CombatRecordSignalBus>().combat_record_finished.dispatch();
    UIRole::PLAY.dispatch();
    // The request goes out only now, after combat_record_finished has been dispatched. With a next
    // fight the loading view opens and no other music is asked for; without one, rootBGM is played
    // if isConnecting() holds.
    if (_nextFight) {
        NormalLoadingView::open.dispatch();
        send(*_nextFight);
    } else if (inject<AppSocketService>().isConnecting()) {
        playMusic("rootBGM");
    }
    for (const Ref<Node>& screen : screens())
        screen->show();
    // What the fight's loading left scattered through the heap goes back to the system, and its sheets once they are
    // no longer on screen.
    ZDOtherHelper::GCNow();
    sprites().letGoOnceUnseen();
}

void CombatRecordViewMediator::coverOtherScreens() {
    UIRole::PAUSE.dispatch();
    for (const Ref<Node>& screen : screens())
        screen->setVisible(screen.get() == &view());
}

void CombatRecordViewMediator::playMusic(const QString& name) {
    inject<BGMusicSignalBus>().playBGMusic.dispatch(AssetPathHelper::bgMusicPath(name));
}

void CombatRecordViewMediator::analyse(const CombatSidesVO& sides, const std::vector<int>& skills) {
    WaveAssets wave;
    for (const auto& side : sides.partners) {
        for (const Ref<PartnerVO>& seat : side) {
            // A seat with id 0 adds no assets.
            if (seat->id != 0)
                wave.addFighter(*seat);
        }
    }
    for (const int skill : skills)
        wave.addSkill(skill);
    wave.sounds << CombatGuide::lessonOf(view().crVO().scene)["lines"].text();
    // Fighters with the same skin, or several super skills, name the same sheets. Two super skills
    // add ten cut-in entries, of which five remain, so each sheet is requested and polled once.
    wave.sheets.removeDuplicates();

    // A fight shows every sheet at its own size.
    sprites().showAt(wave.sheets, 1);
    sprites().cleanCache(wave.sheets);
    SoundEffect::getInstance().load(wave.sounds);
    // Only the sheets are waited for; pollSheets does not ask about the sounds. The list must be
    // in place before preLoadStart, whose tasks read it.
    _preLoads = wave.sheets;
    ZDLogger::info("战报分析结束");
    _waveAnalysed = true;
    preLoadStart();
}

void CombatRecordViewMediator::sceneReady() {
    ZDLogger::info("场景准备完毕");
    _sceneReady = true;
    preLoadStart();
}

// Called after each of the two reports, so the first call of a playback returns here. _sceneReady
// is not set back between waves, while preLoadEnd clears _waveAnalysed; from the second wave on,
// analyse alone starts the loading.
void CombatRecordViewMediator::preLoadStart() {
    if (!_waveAnalysed || !_sceneReady)
        return;
    CombatLoadingView::open.dispatch();
    // This limit covers requesting and polling together. Whichever comes first, the limit or a
    // poll that finds every sheet, ends the wait through preLoadEnd.
    heartBeat().addOnce({&_wait, [this] { preLoadEnd(); }}, PatienceTicks);
    heartBeat().addOnce({&_wait, [this] { requestSheets(); }}, 1);
}

void CombatRecordViewMediator::requestSheets() {
    for (const QString& sheet : _preLoads) {
        ZDLogger::debug("开始加载:", sheet);
        // The result is dropped here: the call is made to start the loading, and pollSheets asks
        // again with the same arguments to see whether a placeholder still comes back.
        sprites().getSpriteAsset(sheet, 0);
    }
    heartBeat().add({&_wait, [this] { pollSheets(); }}, PollTicks);
}

void CombatRecordViewMediator::pollSheets() {
    const auto missing = [](const QString& sheet) { return sprites().getSpriteAsset(sheet, 0).isPlaceholder(); };
    if (std::ranges::none_of(_preLoads, missing))
        preLoadEnd();
}

void CombatRecordViewMediator::preLoadEnd() {
    // Cancels the time limit and the polling together, so that the one that did not fire cannot
    // place the same wave a second time.
    _wait.reset();
    _waveAnalysed = false;
    CombatLoadingView::close.dispatch();
    view().createCombatRoles();
    // The flag is exchanged only when logging is on. The first wave sets it and starts the timing;
    // later waves find it set and leave the running measurement alone, until logFrames clears it.
    if (AppSettings::LOG_FIGHT_FRAMES && !std::exchange(_timingFrames, true))
        FrameClock::getInstance().startTiming();
}

void CombatRecordViewMediator::logFrames() {
    // Runs when the result shows and again in destroy. The first call clears the flag and takes
    // the timings, so a fight is logged once, and one that is left early is still logged.
    if (!std::exchange(_timingFrames, false))
        return;
    std::vector<double> frames = FrameClock::getInstance().takeTimings();
    if (frames.empty())
        return;
    std::ranges::sort(frames);
    // Needs the ascending order made above. With 200 frames the index is 190, so about 95 of 100
    // frames were no longer than this one; with a single frame it is 0.
    const double p95 = frames[std::min(frames.size() - 1, frames.size() * 95 / 100)];
    // Seconds to milliseconds with one decimal: 0.01667 becomes 166.7, is rounded to 167 and gives
    // 16.7.
    const auto millis = [](double seconds) { return std::round(seconds * 1e4) / 10; };
    ZDLogger::info("战斗帧数:", sizeOf(frames), " 最长:", millis(frames.back()), "ms 95%:", millis(p95), "ms");
}

void CombatRecordViewMediator::close() {
    queryTutorial();
    closeView();
}

void CombatRecordViewMediator::continueWith(const ZDSocketSendBase& nextFight) {
    // Kept as a copy, since the packet passed in is a temporary of the lambda in viewAdded. It
    // must be stored before close, because destroy looks at it to decide what follows.
    _nextFight = nextFight;
    close();
}

void CombatRecordViewMediator::queryTutorial() {
    if (inject<AppSocketService>().isConnecting())
        send(SocketSend47{SocketSend47::Query});
}

} // namespace kestu
