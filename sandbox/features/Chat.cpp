/*
 * Checks a line of chat and passes it on by channel: to the world, to the speaker's guild or to
 * one named player. World and guild lines go out as one shared packet, whereas a private line is
 * taken apart and packed separately for its two readers.
 */
#include "sandbox/game/Feature.h"

#include <QRegularExpression>

namespace kestu::sandbox {
namespace {

constexpr int LongestLine = 48;

/// Relays chat between the players who are online. A client shows nothing of its own, so the speaker hears it too.
class Chat : public Feature {
public:
    explicit Chat(World& world) : Feature(world) { on(&Chat::say); }

private:
    void say(Player& player, const SocketSend15& request) {
        // The ends go, but blanks inside stay as the player typed them.
        const QString text = request.value.trimmed();
        require(!text.isEmpty(), "内容不能为空");
        // Counted before a private line is split, so the "/name " in front uses up part of the
        // limit.
        require(text.size() <= LongestLine, "内容太长");
        const SocketRecive15 line{{request.act, player.id, player.name, text}};
        switch (request.act) {
        case SocketChatVO::World: _world.broadcast(line); break;
        case SocketChatVO::Guild: tellGuild(player, line); break;
        case SocketChatVO::Private: whisper(player, text); break;
        default: refuse("不能在这个频道发言");
        }
        player.did(Deed::Chatted);
    }

    void tellGuild(const Player& player, const SocketRecive15& line) {
        // Players without a guild all have the same empty faction, so without this check the line
        // would reach every one of them.
        require(!player.faction.isEmpty(), "没有帮派");
        for (Player* each : _world.players()) {
            if (each->faction == player.faction)
                each->push(line);
        }
    }

    void whisper(Player& player, const QString& line) {
        // "/Lin hello there" gives the name "Lin" and the text "hello there". The name ends at the
        // first blank.
        static const QRegularExpression form("^/(\\S+)\\s+(.+)$");
        const QRegularExpressionMatch match = form.match(line);
        require(match.hasMatch(), "格式不对");
        Player& other = _world.player(match.captured(1));
        require(&other != &player, "不能和自己私聊");

        const QString text = match.captured(2);
        // In the speaker's copy the id and name are those of the person addressed; in the other
        // copy they are the speaker's.
        player.push(SocketRecive15{{SocketChatVO::OwnPrivate, other.id, other.name, text}});
        if (other.online())
            other.push(SocketRecive15{{SocketChatVO::Private, player.id, player.name, text}});
        else
            player.push(
                SocketRecive15{{SocketChatVO::Private, other.id, other.name, "[自动回复]云游在外，改日再叙。"}});
    }
};

} // namespace

std::unique_ptr<Feature> makeChat(World& world) {
    return std::make_unique<Chat>(world);
}

} // namespace kestu::sandbox
