/*
 * Answers the requests that any screen may send and gathers the badge counts from all features. A
 * ping leads to `pushBadges`, which starts a reply with the server's time, lets the features fill
 * in their parts through `fillBadges` and then sends it. The other handlers stand alone: each
 * reads or changes the player or the world and sends its own answer.
 */
#include "sandbox/features/Session.h"

#include "sandbox/game/Feature.h"

namespace kestu::sandbox {
namespace {

/// What belongs to no one screen: the ping, the settings, renaming, looking at a team and replays.
class Session : public Feature {
public:
    explicit Session(World& world) : Feature(world) {
        on(&Session::ping);
        on(&Session::rename);
        on(&Session::changeSettings);
        on(&Session::showTeam);
        on(&Session::replay);
    }

    // Sets only the mail count, as the reply is shared and passes through the other features too.
    void fillBadges(Player& player, SocketRecive0& badges) override {
        badges.mailNum = int(std::ranges::count(player.mails, SocketMailVO::Unread, &SocketMailVO::state));
    }

private:
    void ping(Player& player, const SocketSend0&) { pushBadges(player); }

    void rename(Player& player, const SocketSend2& request) {
        // A second tap on the naming screen arrives here, when the first has already let the player in.
        if (request.nickname == player.name)
            return;
        // The card is paid for only after the check above, so a repeated request with the same
        // name costs nothing.
        player.pay(itemNamed(_tables, "改名卡"));
        _world.rename(player, request.nickname);
    }

    void changeSettings(Player& player, const SocketSend50& request) {
        if (request.action == SocketSend50::SetVolume) {
            // Keeps the volume within 1 to 101: a request for 0 stores 1, and one for 150 stores
            // 101.
            player.settings.num = std::clamp(request.volume, 1, 101);
        } else if (request.action == SocketSend50::SetAutoSell) {
            player.settings.pz = request.sellQuality;
            player.settings.lx = request.sellType;
        }
        // Clears the boosts that have run out, whatever the action was. Since the settings are
        // sent in any case, a request with another action works as a query that also tidies up.
        for (SocketSetVO& boost : player.settings.socketSetVO) {
            if (boost.lastTime <= World::now())
                boost = {};
        }
        player.push(player.settings);
    }

    void showTeam(Player& player, const SocketSend48& request) {
        const Player& other = _world.player(request.parId);
        const Player::Team team = other.team();
        SocketRecive48 reply{.avaId = other.ava};
        // Seat numbers in the reply match those of the team, so that each partner stands beside
        // the items worn by that same partner.
        for (int seat = 0; seat < sizeOf(team); ++seat) {
            reply.list[seat].spVO = team[seat];
            for (const SocketItemVO* item : other.wornBy(team[seat].id))
                reply.list[seat].objItem.push_back(*item);
        }
        player.push(reply);
    }

    void replay(Player& player, const SocketSend25& request) { player.pushBody(_world.replayOf(request.id)); }
};

} // namespace

// Other features call this after a change of their own; it doesn't depend on a ping having come
// in.
void pushBadges(Player& player) {
    SocketRecive0 reply{.server_time = World::now()};
    player.world().tellFeatures(&Feature::fillBadges, player, reply);
    player.push(reply);
}

std::unique_ptr<Feature> makeSession(World& world) {
    return std::make_unique<Session>(world);
}

} // namespace kestu::sandbox
