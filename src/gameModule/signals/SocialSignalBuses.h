#pragma once

#include "platform/Geometry.h"
#include "platform/Signal.h"

#include <QString>

namespace kestu {

struct SocketFactionCombatVO;
struct SocketFactionListVO;

/// The tabs of the social centre, from the left.
enum class SocialTab { SystemMail, PlunderMail, DungeonMail, ArenaMail, Friends, Enemies, AddFriend };

/// Mail, friends and enemies.
struct SocializeSignalBus {
    Signal<SocialTab> doOpen;
    /// A list, the goodwill or the flowers have changed.
    Signal<> upData;
    Signal<SocialTab> refresh;
};

/// The chat.
struct ChatSignalBus {
    Signal<Point> doOpen;
    /// The channel of the line just filed.
    Signal<int> updata;
};

/// The guilds.
struct FactionSignalBus {
    Signal<> doOpen;
    Signal<std::vector<SocketFactionListVO>> getData;
    Signal<> updata;
    Signal<SocketFactionCombatVO> combat;
    /// The guild to which the player's application now stands.
    Signal<QString> apply;
};

} // namespace kestu
