/*
 * Checks the client's version, then compares the portal's list of table versions with the local
 * one and downloads the tables that differ. The steps form a chain in which the success of one
 * starts the next; a failure ends it with a message in the status line, and an outdated client
 * ends it at the popup. `_load_targets` holds the URLs to fetch and `_current` the position in
 * them, so the tables come one after another. The version list is written after the last table, so
 * a run that breaks off finds the same differences next time.
 */
#include "enterModule/views/OnlineUpdataView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/services/PlatformService.h"
#include "commonModule/signals/CommonSignalBus.h"
#include "core/AppSettings.h"
#include "libs/helpers/ZDURLHelper.h"
#include "libs/services/ZDAssetsLoadService.h"
#include "libs/services/ZDHeartBeatService.h"
#include "libs/services/ZDSaveToDiskService.h"
#include "libs/utils/MCButton.h"
#include "libs/utils/ZDLogger.h"
#include "platform/device/Application.h"
#include "platform/display/Tween.h"
#include "platform/mvc/Injector.h"
#include "platform/net/Http.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

const QString ConfigFolder = "/assets/configs/";
const QString VersionList = ConfigFolder + "version.txt";

constexpr const char* ClientCheckFailed = "版本验证失败,请重启游戏";
constexpr const char* TableCheckFailed = "游戏数据验证失败,请重启游戏";
constexpr const char* DownloadFailed = "下载出错,请重启客户端...";

bool writeToMirror(const QString& path, const QString& text) {
    return ZDSaveToDiskService::getInstance().writeString(ZDURLHelper::toCacheURL(path), text);
}

} // namespace

OnlineUpdataView::OnlineUpdataView() : ZDBaseView(AssetPathHelper::uiPath("updata")) {}

void OnlineUpdataView::prepare() {
    GameUtils::centerIt(*this);
    // The link is read when the button is pressed, so it can be filled in later by
    // `onClientVersion`.
    addButton(this, _ui->clip("m_popup/b_confirm"), [this] { Application::getInstance().openUrl(_latestVersionUrl); });
    _ui->node("m_popup")->hide();
    checkClientVersion();
}

void OnlineUpdataView::showStatus(const QString& text) {
    _ui->text("m_tip/t_tip")->setText(text);
}

std::optional<PortalReply> OnlineUpdataView::accept(const QString& text, const char* failure) {
    // `failure` is shown for a reply that can't be parsed; a refusal shows the portal's own
    // message. In both cases the caller gets nothing and has to stop, as the status line is
    // already set.
    std::optional<PortalReply> reply = PortalReply::parse(text);
    if (reply && reply->accepted())
        return reply;
    showStatus(reply ? reply->message() : failure);
    return {};
}

void OnlineUpdataView::checkClientVersion() {
    showStatus("正在验证客户端版本...");
    PlatformService::getInstance().get_latest_version(AppSettings::CLIENT_TYPE,
                                                      {.complete = {this, &OnlineUpdataView::onClientVersion},
                                                       .error = {this, [this] { showStatus(ClientCheckFailed); }}});
}

void OnlineUpdataView::onClientVersion(const QString& text) {
    const std::optional<PortalReply> reply = accept(text, ClientCheckFailed);
    if (!reply)
        return;
    // The versions are compared as texts for equality, not for order, so a client newer than the
    // portal's version gets the popup as well.
    if (reply->text("versionCode") == AppSettings::VERSION) {
        showStatus("客户端验证成功");
        checkTableVersions();
    } else {
        _latestVersionUrl = reply->text("versionUrl");
        _ui->node("m_tip")->hide();
        _ui->node("m_popup")->show();
    }
}

void OnlineUpdataView::checkTableVersions() {
    showStatus("正在验证游戏数据...");
    PlatformService::getInstance().get_configs_latest_version(
        AppSettings::CLIENT_TYPE, {.complete = {this, &OnlineUpdataView::onTableVersions},
                                   .error = {this, [this] { showStatus(TableCheckFailed); }}});
}

void OnlineUpdataView::onTableVersions(const QString& text) {
    const std::optional<PortalReply> reply = accept(text, TableCheckFailed);
    if (!reply)
        return;
    // The text is kept unsplit because `load_start` later writes it, as it is, as the new local
    // list.
    _latest_version_configs = reply->text("info");
    ZDLogger::info("加载配置文件版本:", VersionList);
    const auto read = [this](const QString&, const Asset& list) { compare(QString(list.bytes()).split(',')); };
    const auto unreadable = [this](const QString& path, const QString& reason) {
        ZDLogger::debug("reason:", reason, " url:", path);
        // An unreadable local list counts as an empty one, so each well-formed entry of the
        // portal's list is downloaded.
        compare({});
    };
    loadAsset(VersionList, {this, read}, {this, unreadable});
}

void OnlineUpdataView::compare(const QStringList& self_configs) {
    const QStringList latest = _latest_version_configs.split(',');
    // Entries are compared by position. With `hero=12,item=7` from the portal and `hero=12,item=6`
    // on the device, only the second differs, and its URL ends in `/assets/configs/7/item.json`.
    // Beyond the end of the local list, `value` gives an empty text, so added entries are fetched;
    // an entry that has merely moved is fetched again.
    for (qsizetype i = 0; i < latest.size(); ++i) {
        const QStringList entry = latest[i].split('=');
        // The size check guards `entry[1]` and skips pieces that aren't a name and a version, such
        // as the one empty piece that an empty list splits into.
        if (entry.size() == 2 && latest[i] != self_configs.value(i))
            _load_targets << concat(AppSettings::PATH_CDN, ConfigFolder, entry[1], "/", entry[0], ".json");
    }
    if (_load_targets.isEmpty())
        finish("游戏数据验证完成,进入游戏...");
    else
        load_start();
}

void OnlineUpdataView::load_start() {
    // `_current` reaches the size once the last table is stored. This has to be tested before the
    // index is used below.
    if (_current == _load_targets.size()) {
        if (writeToMirror(VersionList, _latest_version_configs))
            finish("文件更新完成,进入游戏...");
        else
            showStatus(DownloadFailed);
        return;
    }
    showStatus(concat("正在下载新的游戏数据...(", _current + 1, "/", _load_targets.size(), ")"));
    ZDLogger::debug("开始下载文件:", _load_targets[_current]);
    Http::get(_load_targets[_current],
              {.complete = {this, &OnlineUpdataView::store}, .error = {this, [this] { showStatus(DownloadFailed); }}});
}

void OnlineUpdataView::store(const QByteArray& table) {
    const QString& url = _load_targets[_current];
    // The mirror has no version folders: a URL ending in `7/item.json` is stored as
    // `/assets/configs/item.json`, replacing the previous version of that table.
    const QString fileName = url.section('/', -1);
    ZDLogger::debug("下载成功");
    ZDLogger::info(url, " ", fileName);
    if (!writeToMirror(ConfigFolder + fileName, QString::fromUtf8(table))) {
        showStatus(DownloadFailed);
        return;
    }
    // The position moves on only after the table has been written, and before `load_start` reads
    // it again. The heartbeat makes that call, so the next download doesn't start inside this
    // handler.
    ++_current;
    heartBeat().addOnce({this, &OnlineUpdataView::load_start}, 1);
}

void OnlineUpdataView::finish(const QString& status) {
    showStatus(status);
    // The view is disposed when the fade ends, and that is what lets the mediator ask for the base
    // assets. The failure paths and the popup don't come here, so with them the preloading doesn't
    // start.
    tween(*this, 0.5).alpha(0).onComplete({this, &OnlineUpdataView::dispose});
}

void OnlineUpdataMediator::destroy() {
    inject<CommonSignalBus>().needBaseAssets.dispatch();
}

} // namespace kestu
