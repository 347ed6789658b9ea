#pragma once

#include "commonModule/models/packets/SocketRecords.h"

#include <array>
#include <vector>

namespace kestu {

/// A request to the arena.
struct SocketSend22 {
    static constexpr SendType TYPE{22};

    enum Act : int { Query = 0, Challenge = 1, ClaimPrize = 99 };

    Act act = Query;
    int target = 0; ///< The player challenged.

    void parser(Wire& wire);
    QString toStr() const;
};

/// A seat of an arena opponent.
struct SocketArenaPartnerVO {
    int modle = 0; ///< The character template, or 0 for an empty seat.
    int exp = 0;

    void parser(Wire& wire);
};

/// An arena opponent.
struct SocketArenaTargetVO {
    int ranking = 0;
    int id = 0;
    QString name;
    int head = 0;
    int exp = 0;
    int power = 0;
    int tactical = 0; ///< The formation template.
    std::array<SocketArenaPartnerVO, 5> vec;

    void parser(Wire& wire);
};

/// The player's standing in the arena and the opponents on offer.
struct SocketArenaVO {
    int ranking = 0;
    int challenge = 0; ///< Challenges left today.
    int delay = 0;
    int time = 0;  ///< Seconds until the rank reward.
    int prize = 0; ///< 1 when it can be claimed.
    std::vector<SocketArenaTargetVO> targets;

    void parser(Wire& wire);
};

/// The arena's state.
struct SocketRecive22 {
    static constexpr ReciveType TYPE{22};

    SocketArenaVO scArVO;

    void parser(Wire& wire);
};

/// A request about plundering.
struct SocketSend28 {
    static constexpr SendType TYPE{28};

    enum Act : int { Query, Search, Plunder, Revenge };

    Act lnum = Query;
    int id = 0; ///< The player to take revenge on.

    void parser(Wire& wire);
    QString toStr() const;
};

/// The player's plunder points and cooldowns.
struct SocketPlunderShowVO {
    int lnum = 0;  ///< Plunder points.
    int gcd = 0;   ///< Seconds of cooldown left.
    int state = 0; ///< 1 when the cooldown may be ended early.
    int fcd = 0;   ///< Seconds of protection left.

    void parser(Wire& wire);
};

/// The player's plunder state.
struct SocketRecive28 {
    static constexpr ReciveType TYPE{28};

    SocketPlunderShowVO scVo;

    void parser(Wire& wire);
};

/// A seat of a plunder target.
struct SocketPlunderPartnerVO {
    int model = 0; ///< The character template, or 0 for an empty seat.
    int exp = 0;

    void parser(Wire& wire);
};

/// A player who can be plundered.
struct SocketPlunderCheckVO {
    int tpl = 0; ///< The player's id, or 0 for no target.
    int avatarId = 0;
    QString name;
    int exp = 0;
    int formation = 0;
    int plunder = 0;
    int military = 0;
    int match = 0;
    std::vector<SocketItemVO> items;
    std::array<SocketPlunderPartnerVO, 5> vec;

    void parser(Wire& wire);
};

/// The target that a search found.
struct SocketRecive29 {
    static constexpr ReciveType TYPE{29};

    SocketPlunderCheckVO scVo;

    void parser(Wire& wire);
};

/// A request to the heaven ladder.
struct SocketSend55 {
    static constexpr SendType TYPE{55};

    enum Ope : int { Query, Leaderboard, Draw, Fight, ClaimReward };

    Ope ope = Query;

    void parser(Wire& wire);
    QString toStr() const;
};

/// The heaven ladder's state.
struct SocketRecive55 {
    static constexpr ReciveType TYPE{55};

    int ope = 0;         ///< The `SocketSend55::Ope` that this answers.
    int draw_result = 0; ///< The card drawn, 1 to 5, or 0.
    int draw_time = 0;   ///< Above 0 while the next draw is free.
    int reward = 0;      ///< 1 when one is waiting.

    void parser(Wire& wire);
};

/// A row of the heaven ladder's or the inferno's board.
struct SocketBoardRowVO {
    int rank = 0;
    int id = 0;
    QString name;
    int combat = 0;
    int stages = 0;
    int level = 0;

    void parser(Wire& wire);
};

/// The daily board of the heaven ladder or of the inferno.
struct SocketBoardVO {
    int rank_yesterday = 0; ///< 0 for none.
    int rank_today = 0;
    int result = 0; ///< Stages cleared today.
    int reward = 0; ///< 1 when it can be claimed.
    std::vector<SocketBoardRowVO> leaderboard_data;

    void parser(Wire& wire);
};

/// The heaven ladder's board.
struct SocketRecive56 : SocketBoardVO {
    static constexpr ReciveType TYPE{56};
};

/// A request to the inferno, the guild team dungeon.
struct SocketSend59 {
    static constexpr SendType TYPE{59};

    enum Act : int { Query, Leaderboard, Fight, FormParty, ClaimReward, Candidates, RefreshCandidates };

    Act act = Query;
    std::vector<int> args; ///< The members, for `FormParty`.

    void parser(Wire& wire);
};

/// A member of an inferno party, or a candidate for it.
struct SocketInfernoTeamVO {
    int id = 0;
    QString name;
    int vip = 0;
    int lvl = 0;
    int bet = 0; ///< Goodwill.
    int zl = 0;  ///< Combat power.
    int icon = 0;

    void parser(Wire& wire);
};

/// The inferno's state.
struct SocketRecive59 {
    static constexpr ReciveType TYPE{59};

    int battle = 0; ///< 1 when a party stands and can fight on.
    int award = 0;  ///< 1 when a reward can be claimed.
    int num = 0;    ///< Tries used.
    int count = 0;  ///< 1 while the first try is free.
    std::vector<SocketInfernoTeamVO> list;

    void parser(Wire& wire);
};

/// The inferno's board.
struct SocketRecive60 : SocketBoardVO {
    static constexpr ReciveType TYPE{60};
};

/// The candidates for an inferno party.
struct SocketRecive62 {
    static constexpr ReciveType TYPE{62};

    std::vector<SocketInfernoTeamVO> list;

    void parser(Wire& wire);
};

} // namespace kestu
