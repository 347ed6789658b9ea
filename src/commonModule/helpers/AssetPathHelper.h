#pragma once

#include "commonModule/models/Table.h"

#include <optional>

/// The one builder of asset paths. A file has the same path in the package, the mirror and on the content server.
namespace kestu::AssetPathHelper {

/// A text, a number or a table cell.
using Name = RowKey;

inline constexpr auto basePath = "/assets/";

/// A sprite sheet, without a file ending. With no action, the sheet that is named like its set.
QString texturePath(const Name& name, const std::optional<QString>& action = {});
QString spritePath(const Name& skinName, const std::optional<QString>& action = {});
QString avatarIconPath(const Name& skinId, const QString& pre = {});
QString avatarDialogPath(const Name& skinId);

QString iconPath(const QString& iconType, const Name& iconId);

/// The icons of a row of the characters table.
QString teamAvatarPath(const RowKey& id);
QString characterIconPath(const RowKey& id);

QString commonPath(const QString& resName);
QString ui_left();
QString ui_right();

QString uiPath(const QString& uiName);

/// A battle's backdrop.
QString mapPath(const Name& id);

QString bgMusicPath(const Name& name);
QString operateMusicPath(const Name& name);
QString guideMusicPath(const Name& name);
QString combatSoundPath(const Name& name);

QString configPath(const QString& cname);
QString langPath(const QString& lang = {});

} // namespace kestu::AssetPathHelper
