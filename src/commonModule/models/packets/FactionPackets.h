#pragma once

#include "core/ZDSocketPackage.h"

#include <array>
#include <vector>

namespace kestu {

/// A request about guilds.
struct SocketSend40 {
    static constexpr SendType TYPE{40};

    enum Act : int {
        List,
        Create,
        Query,
        Apply,
        Accept, ///< This and the next, and `Expel` to `Leave`, list player ids.
        Reject,
        SetNotice, ///< `name` is the notice.
        Expel,
        HandOver,
        Promote,
        Demote,
        Leave,       ///< The last member dissolves the guild.
        SetJoinRule, ///< Lists the rule, the least combat power and the least level.
        SignUpForWar,
        QueryWar,
        EncourageWithSilver,
        EncourageWithHorn,
        FirstOffering = 51, ///< Lists the `Payment`.
        LastOffering = 54,
    };
    enum Payment { PayWithSoul, PayWithSilver };

    /// The offering to a guardian beast, 1 to 4.
    static constexpr Act offeringTo(int beast) { return static_cast<Act>(FirstOffering + beast - 1); }

    Act lx = List;
    QString name; ///< The guild's.
    std::vector<int> list;

    void parser(Wire& wire);
};

/// The guild to which the player now belongs.
struct SocketRecive40 {
    static constexpr ReciveType TYPE{40};

    QString factionName;

    void parser(Wire& wire);
};

/// A row of the guild list.
struct SocketFactionListVO {
    QString factionName;
    int factionRenown = 0; ///< 0 to 3.
    int factionExp = 0;
    QString name; ///< The leader's.
    int people = 0;
    int contribution = 0;
    int request = 0; ///< 1 when the player has applied.

    void parser(Wire& wire);
};

/// The guild list.
struct SocketRecive41 {
    static constexpr ReciveType TYPE{41};

    std::vector<SocketFactionListVO> faciton;

    void parser(Wire& wire);
};

/// A guild member.
struct SocketFactionMemberVO {
    enum Position { Leader = 1, Deputy = 2, Member = 9 };

    int playerId = 0;
    QString playerName;
    int playerExp = 0;
    int position = 0;
    int jjc = 0;       ///< The arena rank.
    int lastLogin = 0; ///< 0 while online.
    int contribution = 0;
    int lot = 0;

    void parser(Wire& wire);
};

/// A request to join the guild.
struct SocketFactionRequestVO {
    int palyerId = 0;
    QString palyerName;
    int playerExp = 0;
    int jjc = 0; ///< The arena rank.
    int lastLogin = 0;

    void parser(Wire& wire);
};

/// A line of the guild's log.
struct SocketFactionEventVO {
    QString explain;
    int timer = 0;

    void parser(Wire& wire);
};

/// The player's own guild.
struct SocketFactionVO {
    int ranking = 0;
    QString factionName;
    int factionRenown = 0;
    QString notice;
    int exp = 0;
    int contribution = 0; ///< The guild's level follows from this.
    int check = 0;        ///< The join rule, 0 to 2; rule 2 asks for the combat power and level below.
    int checkzl = 0;
    int checkdj = 0;
    int facCombat = 0; ///< The server time at which the war starts.
    int apply = 0;     ///< 1 when signed up for it.
    std::array<int, 4> godExp{};
    std::array<int, 4> godUse{}; ///< Today's offerings to each beast, one kind in the units and one in the tens.
    std::vector<SocketFactionMemberVO> member;
    std::vector<SocketFactionRequestVO> request;
    std::vector<SocketFactionEventVO> event;

    void parser(Wire& wire);
};

/// The player's own guild, in full.
struct SocketRecive42 {
    static constexpr ReciveType TYPE{42};

    SocketFactionVO sfVo;

    void parser(Wire& wire);
};

/// One fight of the guild war.
struct SocketFactionCombatListVO {
    int result = 0;   ///< The frame of its outcome mark.
    int combatId = 0; ///< The fight to replay, or 0 for a bye.
    QString explain;
    int count = 0; ///< The round it belongs to.

    void parser(Wire& wire);
};

/// A row of a guild-war ranking.
struct SocketFactionCombatRankinVO {
    int rankin = 0;
    QString name;
    int zl = 0; ///< Combat power.
    int score = 0;

    void parser(Wire& wire);
};

/// The guild war as the player's guild sees it.
struct SocketFactionCombatVO {
    static constexpr int WarOver = 6; ///< As `facLs`.

    int facRankin = 0;
    QString facName;
    int facExp = 0;
    QString master;
    int facMember = 0;
    int facZl = 0;
    int facScore = 0;
    int facLs = 0;   ///< The round, or 0 before the first.
    int facTime = 0; ///< The server time at which the round ends.
    int myRankin = 0;
    int myScore = 0;
    int myZl = 0;
    int myPowerUp = 0;    ///< The player's bonus in percent.
    int myPowerUpNum = 0; ///< Bonuses bought.
    std::vector<SocketFactionCombatListVO> event;
    std::vector<SocketFactionCombatRankinVO> fac;
    std::vector<SocketFactionCombatRankinVO> person;

    void parser(Wire& wire);
};

/// The guild war's state.
struct SocketRecive49 {
    static constexpr ReciveType TYPE{49};

    SocketFactionCombatVO sfcVo;

    void parser(Wire& wire);
};

/// The guild to which the player's application now stands.
struct SocketRecive65 {
    static constexpr ReciveType TYPE{65};

    QString facName;

    void parser(Wire& wire);
};

} // namespace kestu
