#pragma once

#include "commonModule/models/packets/FactionPackets.h"
#include "sandbox/game/World.h"

// What the guilds share with their war and the leaderboards.

namespace kestu::sandbox {

/// A guild. Its members are the players who bear its name as their `faction`.
struct Guild {
    enum Rule { Open, ByApproval, ByStrength };

    QString name;
    int renown = 0;
    QString notice;
    int contribution = 0; ///< Also its experience.
    int rule = ByApproval;
    int leastPower = 0;
    int leastLevel = 0;
    std::array<int, 4> beastExp{};
    std::vector<int> applicants;
    std::vector<SocketFactionEventVO> log;
    int warStart = 0; ///< The server time; 0 while it has not signed up.

    SAVED_FIELDS(name, renown, notice, contribution, rule, leastPower, leastLevel, beastExp, applicants, log, warStart)
};

/// A player's standing in the guild.
struct Membership {
    int position = SocketFactionMemberVO::Member;
    int contribution = 0;

    SAVED_STATE("membership", position, contribution)
};

/// The greatest first.
std::vector<Guild*> rankedGuilds(World& world);

/// Refuses if the player has none.
Guild& guildOf(Player& player);

/// The same, if the player is its leader or a deputy.
Guild& guildRunBy(Player& player);

std::vector<Player*> membersOf(World& world, const Guild& guild);
QString leaderOf(World& world, const Guild& guild);

/// Adds to what a member can spend, and to the member's and the guild's totals.
void contribute(Player& member, int points);

void logEvent(Guild& guild, const QString& text);

/// Sends the guild's record to every member who is online.
void publish(World& world, const Guild& guild);

} // namespace kestu::sandbox
