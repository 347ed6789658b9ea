/*
 * Lays out the chat, mail, relation and leaderboard packets. The leaderboard is the exception to
 * fixed layouts: its type is decoded first, `kindsOf` turns that into field kinds, and a blank row
 * built from them steers the decoding of each row. `kindsOf` must thus be set before a board is
 * read.
 */
#include "commonModule/models/packets/SocialPackets.h"

namespace kestu {
namespace {

LeaderboardRow blankRow(const SocketRecive53& board) {
    const std::vector<int> kinds = board.kindsOf ? board.kindsOf(board.lb_type) : std::vector<int>();
    // An unset `kindsOf` ends up here too, since without kinds the row boundaries can't be found.
    if (kinds.empty())
        throw MalformedPacket("the fields of leaderboard ", board.lb_type, " are unknown");

    LeaderboardRow row;
    // Other kinds get no cell, so a cell's index may differ from its field's: kinds {1, 0, 2} give
    // a number in cell 0 and a text in cell 1.
    for (const int kind : kinds) {
        if (kind == SocketRecive53::Number)
            row.emplace_back(0);
        else if (kind == SocketRecive53::Text)
            row.emplace_back(QString());
    }
    return row;
}

} // namespace

void SocketChatVO::parser(Wire& wire) {
    wire.i32(act, num).utf(name).utf(content);
}

void SocketSend15::parser(Wire& wire) {
    wire.i32(act).utf(value);
}

QString SocketSend15::toStr() const {
    return concat("act:", act, "\value:", value);
}

void SocketRecive15::parser(Wire& wire) {
    wire.record(scVO);
}

void SocketSend24::parser(Wire& wire) {
    wire.i8(state).i32(mailId);
}

void SocketRecive24::parser(Wire& wire) {
    wire.record(smVO);
}

void SocketSend44::parser(Wire& wire) {
    wire.i8(info).utf(name);
}

void SocketRelationVO::parser(Wire& wire) {
    wire.i32(id).utf(name).i32(vip, level, shanyuan);
}

void SocketRelationFriendVO::parser(Wire& wire) {
    // The shared fields come first on the wire. `parser` is not virtual, so the friend fields are
    // reached only through the derived type, which is why friends have their own list record.
    SocketRelationVO::parser(wire);
    wire.i32(zl, icon);
}

void SocketSocialVO::parser(Wire& wire) {
    wire.list(Wire::Count32, relaVect);
}

void SocketSocialFriendVO::parser(Wire& wire) {
    wire.list(Wire::Count32, relaVect);
}

void SocketRecive44::parser(Wire& wire) {
    wire.record(srVO);
}

void SocketRecive45::parser(Wire& wire) {
    wire.i32(state).record(srVO);
}

void SocketRecive46::parser(Wire& wire) {
    wire.record(srVO);
}

void SocketSend52::parser(Wire& wire) {
    wire.i32(id);
}

QString SocketSend52::toStr() const {
    return concat("id:", id);
}

void SocketSend53::parser(Wire& wire) {
    wire.i8(lb_type);
}

QString SocketSend53::toStr() const {
    return concat("排行榜查询:", lb_type);
}

void SocketRecive53::parser(Wire& wire) {
    wire.i8(lb_type).i32(self);
    // Needs the `lb_type` read just above. When writing, the rows already hold their values and
    // `kindsOf` is not called.
    const LeaderboardRow blank = wire.reading() ? blankRow(*this) : LeaderboardRow();
    wire.list(Wire::Count32, data, [&](LeaderboardRow& row) {
        if (wire.reading())
            row = blank;
        // The alternative held by each cell selects the wire type, so a row must have its cells
        // before this loop.
        for (LeaderboardValue& value : row) {
            if (int* number = std::get_if<int>(&value))
                wire.i32(*number);
            else
                wire.utf(std::get<QString>(value));
        }
    });
}

} // namespace kestu
