#pragma once

#include "commonModule/models/packets/SocketRecords.h"

#include <functional>
#include <variant>
#include <vector>

namespace kestu {

/// A line of chat or of the hang-up log.
struct SocketChatVO {
    /// Any other value is private too.
    enum Channel { OwnPrivate = -6, System, NoChannel, HangUpLog, Guild, World, Private };

    int act = 0;
    int num = 0; ///< The other party's player id.
    QString name;
    QString content;

    void parser(Wire& wire);
};

/// Says something.
struct SocketSend15 {
    static constexpr SendType TYPE{15};

    int act = 0;   ///< A `SocketChatVO::Channel`: `World`, `Guild` or `Private`.
    QString value; ///< A private line reads "/name message".

    void parser(Wire& wire);
    QString toStr() const;
};

/// Something said, or a line for the hang-up log.
struct SocketRecive15 {
    static constexpr ReciveType TYPE{15};

    SocketChatVO scVO;

    void parser(Wire& wire);
};

/// Marks a mail.
struct SocketSend24 {
    static constexpr SendType TYPE{24};

    enum State : int { MarkRead };

    State state = MarkRead;
    int mailId = 0;

    void parser(Wire& wire);
};

/// A mail, new or changed.
struct SocketRecive24 {
    static constexpr ReciveType TYPE{24};

    SocketMailVO smVO;

    void parser(Wire& wire);
};

/// A request about friends and enemies.
struct SocketSend44 {
    static constexpr SendType TYPE{44};

    enum Info : int { Friends, Recommended, Search, AddFriend, RemoveFriend, Enemies = 10, AddEnemy, RemoveEnemy };

    Info info = Friends;
    QString name;

    void parser(Wire& wire);
};

/// An enemy, or a player recommended as a friend.
struct SocketRelationVO {
    int id = 0;
    QString name;
    int vip = 0;
    int level = 0;
    int shanyuan = 0; ///< Goodwill.

    void parser(Wire& wire);
};

/// A friend.
struct SocketRelationFriendVO : SocketRelationVO {
    int zl = 0; ///< Combat power.
    int icon = 0;

    void parser(Wire& wire);
};

/// A list of related players.
struct SocketSocialVO {
    std::vector<SocketRelationVO> relaVect;

    void parser(Wire& wire);
};

/// A list of friends.
struct SocketSocialFriendVO {
    std::vector<SocketRelationFriendVO> relaVect;

    void parser(Wire& wire);
};

/// The players recommended or found.
struct SocketRecive44 {
    static constexpr ReciveType TYPE{44};

    SocketSocialVO srVO;

    void parser(Wire& wire);
};

/// The player's friends.
struct SocketRecive45 {
    static constexpr ReciveType TYPE{45};

    int state = 0; ///< 0 while flowers may still be given.
    SocketSocialFriendVO srVO;

    void parser(Wire& wire);
};

/// The player's enemies.
struct SocketRecive46 {
    static constexpr ReciveType TYPE{46};

    SocketSocialVO srVO;

    void parser(Wire& wire);
};

/// Spars with the friend `id`.
struct SocketSend52 {
    static constexpr SendType TYPE{52};

    int id = 0;

    void parser(Wire& wire);
    QString toStr() const;
};

/// Asks for a leaderboard.
struct SocketSend53 {
    static constexpr SendType TYPE{53};

    int lb_type = 0; ///< The digits of the headline's index followed by those of the section's.

    void parser(Wire& wire);
    QString toStr() const;
};

using LeaderboardValue = std::variant<int, QString>;
using LeaderboardRow = std::vector<LeaderboardValue>;

/// A leaderboard. Its rows' layout is not on the wire, so whoever decodes it supplies `kindsOf`.
struct SocketRecive53 {
    static constexpr ReciveType TYPE{53};

    /// A field of any other kind is not sent.
    enum Kind { Number = 1, Text };

    int lb_type = 0;
    int self = 0; ///< The player's own rank.
    std::vector<LeaderboardRow> data;

    /// The kinds of a board's fields. A board that has none is malformed.
    std::function<std::vector<int>(int lb_type)> kindsOf;

    void parser(Wire& wire);
};

} // namespace kestu
