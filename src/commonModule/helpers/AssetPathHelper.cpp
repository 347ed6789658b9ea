/*
 * Joins asset paths from a fixed root, a folder for the kind of asset, a name and an ending.
 * Pictures and layouts take their ending through getScaleSuffix(), while sounds and JSON files
 * have theirs written in and sprite sheets get none. Two of the icon paths also read the
 * characters table, so they need the tables to be loaded.
 */
#include "commonModule/helpers/AssetPathHelper.h"

#include "commonModule/models/ConfigModel.h"
#include "core/AppSettings.h"
#include "platform/Strings.h"

namespace kestu::AssetPathHelper {
namespace {

/// The one place where an ending for another resolution would go in.
QString getScaleSuffix(const QString& sname = ".png") {
    return sname;
}

QString movieSuffix() {
    return getScaleSuffix(concat(".", AppSettings::LAYOUT_SUFFIX));
}

QString soundPath(const char* folder, const Name& name) {
    return concat(basePath, "music/", folder, "/", name.text, ".mp3");
}

} // namespace

// Name "hero" with action "run" gives "/assets/textures/hero/run", and without an action
// "/assets/textures/hero/hero". The set "skill" has a single sheet, so its action is ignored.
QString texturePath(const Name& name, const std::optional<QString>& action) {
    const bool oneSheet = !action || name.text == "skill";
    return concat(basePath, "textures/", name.text, "/", oneSheet ? name.text : *action);
}

QString spritePath(const Name& skinName, const std::optional<QString>& action) {
    return texturePath(skinName, action);
}

// The extra text goes between "icon" and the ending: "_big" gives "icon_big.png", and the default
// gives "icon.png".
QString avatarIconPath(const Name& skinId, const QString& pre) {
    return concat(basePath, "textures/", skinId.text, "/icon", pre, getScaleSuffix());
}

QString avatarDialogPath(const Name& skinId) {
    return concat(basePath, "textures/", skinId.text, "/dialog", getScaleSuffix());
}

QString iconPath(const QString& iconType, const Name& iconId) {
    return concat(basePath, "icon/", iconType, "/", iconId.text, getScaleSuffix());
}

// The file is named by the row's "gwxx" cell, not by the id, so characters with the same cell
// share a picture.
QString teamAvatarPath(const RowKey& id) {
    return iconPath("team_ava", config().getCharacter(id)["gwxx"]);
}

QString characterIconPath(const RowKey& id) {
    return iconPath("character", config().getCharacter(id)["gwxx"]);
}

QString commonPath(const QString& resName) {
    return concat(basePath, "common/", resName, getScaleSuffix());
}

QString ui_left() {
    return commonPath("ui_left");
}

QString ui_right() {
    return commonPath("ui_right");
}

QString uiPath(const QString& uiName) {
    return concat(basePath, "ui/", AppSettings::VERSION, "/", uiName, movieSuffix());
}

QString mapPath(const Name& id) {
    return concat(basePath, "scene/", id.text, movieSuffix());
}

QString bgMusicPath(const Name& name) {
    return soundPath("BGM", name);
}

QString operateMusicPath(const Name& name) {
    return soundPath("operate", name);
}

QString guideMusicPath(const Name& name) {
    return soundPath("guide", name);
}

QString combatSoundPath(const Name& name) {
    return soundPath("combat", name);
}

// The name given here is also the one under which the preload stores the table, so it must match
// the one ConfigTables asks for.
QString configPath(const QString& cname) {
    return concat(basePath, "configs/", cname, ".json");
}

// An empty language means the one of the settings. The preload recognises the language file by the
// "i18n" in this path.
QString langPath(const QString& lang) {
    return concat(basePath, "i18n/", lang.isEmpty() ? QString(AppSettings::LANGUAGE) : lang, ".json");
}

} // namespace kestu::AssetPathHelper
