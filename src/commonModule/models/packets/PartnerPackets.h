#pragma once

#include "commonModule/models/packets/SocketRecords.h"

#include <array>
#include <vector>

namespace kestu {

/// Puts a partner on a position of the formation, 1 to 5.
struct SocketSend16 {
    static constexpr SendType TYPE{16};

    int id = 0;
    int pos = 0;

    void parser(Wire& wire);
};

/// A partner, new or changed.
struct SocketRecive17 {
    static constexpr ReciveType TYPE{17};

    SocketPartnerVO spVO;

    void parser(Wire& wire);
};

/// Feeds souls and other partners to the partner `id`.
struct SocketSend19 {
    static constexpr SendType TYPE{19};

    int id = 0;
    std::vector<int> itemArr;
    std::vector<int> itemNum; ///< How many of each of `itemArr`.
    std::vector<int> parArr;

    void parser(Wire& wire);
};

/// Takes a formation into use, by template.
struct SocketSend23 {
    static constexpr SendType TYPE{23};

    int zfId = 0;

    void parser(Wire& wire);
    QString toStr() const;
};

/// A formation, learned or changed.
struct SocketRecive23 {
    static constexpr ReciveType TYPE{23};

    SocketFormationVO sfVO;

    void parser(Wire& wire);
};

/// Asks for another player's team.
struct SocketSend48 {
    static constexpr SendType TYPE{48};

    int parId = 0; ///< The player's id.

    void parser(Wire& wire);
};

/// One seat of another player's team, with what the partner wears.
struct SocketFriendVO {
    SocketPartnerVO spVO;
    std::vector<SocketItemVO> objItem;

    void parser(Wire& wire);
};

/// Another player's team.
struct SocketRecive48 {
    static constexpr ReciveType TYPE{48};

    int avaId = 0;
    std::array<SocketFriendVO, 5> list;

    void parser(Wire& wire);
};

/// Changes a partner's skills, or releases the partner.
struct SocketSend57 {
    static constexpr SendType TYPE{57};

    enum TypeId : int { Reroll, Release, DrawAwakening, Upgrade };

    TypeId typeId = Reroll;
    int parId = 0;
    int skillTpl = 0; ///< The skill slot: 1 to 3, or 4 to upgrade the awakening skill.

    void parser(Wire& wire);
};

/// Lets a partner ascend.
struct SocketSend63 {
    static constexpr SendType TYPE{63};

    int parId = 0;

    void parser(Wire& wire);
};

} // namespace kestu
