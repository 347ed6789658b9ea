#pragma once

#include <QString>

namespace kestu {

/// How long ago a server time was by the game clock, from "5秒前" to "2月前".
QString ageText(int serverTime);

/// The same for when a player was last online: 0 reads "在线中", and up to a minute ago "刚刚".
QString lastSeenText(int serverTime);

} // namespace kestu
