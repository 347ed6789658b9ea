/*
 * Carries start-up from the loading screen to the login screen. InitCommand shows the loading view
 * and, once that reports itself prepared, asks for the base assets, or outside Pc mode for the
 * update check. LoadBaseAssetsCommand walks its file list with _pre_step, a stored file scheduling
 * the next load until the list is done, and then adds the two loading views and opens the login.
 * Both commands outlive execute(): they detain themselves and call dispose() at the end of their
 * last callback.
 */
#include "app/StartUpCommands.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/models/AssetsCacheModel.h"
#include "commonModule/models/ConfigModel.h"
#include "commonModule/services/OperateSoundPlay.h"
#include "commonModule/views/BusyVeils.h"
#include "commonModule/views/MainLoadingView.h"
#include "commonModule/views/PopupCreater.h"
#include "core/AppSettings.h"
#include "core/IZDGameContainer.h"
#include "enterModule/signals/EnterSignalBus.h"
#include "enterModule/views/OnlineUpdataView.h"
#include "gameModule/views/combat/CombatConfig.h"
#include "gameModule/views/guide/GuideManage.h"
#include "libs/helpers/ZDStringHelper.h"
#include "libs/services/ZDAssetsLoadService.h"
#include "libs/services/ZDHeartBeatService.h"
#include "libs/services/ZDSaveToDiskService.h"
#include "libs/services/ZDSpriteManager.h"
#include "libs/utils/ZDLogger.h"
#include "platform/Budgets.h"
#include "platform/Log.h"

namespace kestu {
namespace {

// The order here is the load order. A layout or picture that is later fetched through
// cachedLayout() or cachedPicture() has to be in the cache by then, and this list is what puts it
// there during start-up.
QStringList preloadList() {
    using namespace AssetPathHelper;
    QStringList files{langPath()};
    for (const char* table :
         {"items",         "skills",         "instances", "scenes",        "characters",   "map",    "formations",
          "reinforcement", "specifications", "suit",      "attain",        "help",         "notice", "vip",
          "shop",          "camp",           "activity",  "combat_effect", "combat_guide", "Arena",  "leaderboard",
          "guaji",         "heaven_reward",  "ycdf",      "huashen",       "czhd"})
        files << configPath(table);
    for (const char* picture : {"shadow", "popup_info", "popup_get", "petal1", "petal2", "cloud1", "cloud2", "cloud3"})
        files << commonPath(picture);
    files << ui_left() << ui_right();
    for (const char* layout : {"loading_normal", "loading_combat", "popup_with_button", "popup_buy", "guide"})
        files << uiPath(layout);
    return files;
}

/// Throws if the file is not JSON, or longer than a table may be.
void storeJson(const QString& path, const QByteArray& bytes) {
    if (bytes.size() > ReplyBounds::MostTableBytes)
        throw Error("longer than ", ReplyBounds::MostTableBytes, " bytes");
    // The path decides where the data goes: the language file is known by its i18n folder, and a
    // table is stored under its base name, so "/assets/configs/items.json" becomes "items", the
    // name that getItem() looks up.
    const QJsonValue data = ZDStringHelper::toJSON(ZDStringHelper::byteToString(bytes));
    if (path.contains("i18n"))
        config().setLang(data);
    else
        config().setData(path.section('/', -1).section('.', 0, 0), data);
}

} // namespace

void InitCommand::execute() {
    ZDLogger::info("==============init run=============");
    IZDGameContainer& layers = inject<IZDGameContainer>();
    popups().setOwner(layers.getPOPLayer());
    guide().setOwner(layers.getTOPLayer());

    detain();
    // Listens before the view is added, so that a signal sent while the view is being set up is
    // not missed.
    inject<MainLoadingSignalBus>().prepared.add({this, &InitCommand::loading_prepared});
    layers.getTOPLayer().add<MainLoadingView>();
    OperateSoundPlay::getInstance().init();
}

void InitCommand::loading_prepared() {
    // Only the Pc client goes straight to the assets; the conditional picks the signal, and the
    // one dispatch serves both.
    CommonSignalBus& bus = inject<CommonSignalBus>();
    (AppSettings::CLIENT_MODE == ClientMode::Pc ? bus.needBaseAssets : bus.check_for_updates).dispatch();
    dispose();
}

void OnlineUpdataDoOpenCommand::execute() {
    inject<IZDGameContainer>().getUILayer().add<OnlineUpdataView>();
}

void LoadBaseAssetsCommand::execute() {
    const QStringList glyphSheets{AssetPathHelper::spritePath("font1"), AssetPathHelper::spritePath("font2")};
    sprites().keep(glyphSheets);
    for (const QString& sheet : glyphSheets)
        sprites().getSpriteAsset(sheet, 0);
    // Every fight opens with the start banner and writes with the lettering, so the first fight of a session need not
    // wait for them. Their frames are made at the size at which a fight shows them.
    const QStringList fightSheets{AssetPathHelper::spritePath(CombatConfig::StartSheet),
                                  AssetPathHelper::spritePath(CombatConfig::LetteringSheet)};
    sprites().showAt(fightSheets, 1);
    for (const QString& sheet : fightSheets)
        sprites().getSpriteAsset(sheet, 0);
    _files = preloadList();
    detain();
    inject<MainLoadingSignalBus>().start.dispatch();
    startLoading();
}

void LoadBaseAssetsCommand::startLoading() {
    const auto progressed = [this](const QString&, const Progress& progress) {
        // The bar covers the whole list, not one file: with 20 of the 42 files stored and half of
        // the next received, it shows (0.5 + 20) / 42, about 0.49.
        inject<MainLoadingSignalBus>().progress.dispatch((progress.fraction() + _pre_step) / sizeOf(_files));
    };
    const Ref<IZDAssetsLoader> loader = ZDAssetsLoadService::getInstance().getLoader();
    loader->loadFrom(_files[_pre_step])
        .withComplete({this, &LoadBaseAssetsCommand::finishHandler})
        .withProgress({this, progressed})
        .withError({this, [](const QString& path, const QString& reason) { Log::error(path, reason); }})
        .start();
}

// Stores the file and moves on. The step is counted only after the file has been stored, so an
// error leaves _pre_step where it is and schedules nothing, and neither finish() nor the login is
// reached.
void LoadBaseAssetsCommand::finishHandler(const QString& path, const Asset& data) {
    try {
        if (path.contains(".json"))
            storeJson(path, data.bytes());
        else
            AssetsCacheModel::getInstance().setAsset(path, data);
    } catch (const Error& error) {
        // A damaged copy must not stop the next start as well.
        Log::error(path, error.what());
        ZDSaveToDiskService::getInstance().discard(path);
        return;
    }
    // Counts the file just stored, so _pre_step is now the index of the next one, and equals the
    // size after the last.
    if (++_pre_step == _files.size()) {
        finish();
        return;
    }
    Log::info("finishHandler", _pre_step, "   ", path);
    // Loading goes on from a later tick instead of from inside this callback, so the calls do not
    // nest file by file.
    heartBeat().addOnce({this, &LoadBaseAssetsCommand::startLoading}, 1);
}

void LoadBaseAssetsCommand::finish() {
    inject<MainLoadingSignalBus>().end.dispatch();
    Container& top = inject<IZDGameContainer>().getTOPLayer();
    // Both layouts come from the cache, so these views can be built only now that the preload has
    // stored them.
    top.add<NormalLoadingView>(cachedLayout("loading_normal"));
    top.add<CombatLoadingView>(cachedLayout("loading_combat"));
    inject<EnterSignalBus>().open_login_view.dispatch();
    dispose();
}

} // namespace kestu
