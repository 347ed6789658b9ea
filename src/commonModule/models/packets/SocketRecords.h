#pragma once

#include "core/ZDSocketPackage.h"

#include <array>
#include <vector>

namespace kestu {

/// The player's own record.
struct SocketPlayerVO {
    int id = 0;
    QString name;
    int ava = 0;
    int scene_tpl = 0; ///< The stage reached.
    int combat = 0;
    int recharge = 0; ///< Cumulative; it gives the VIP level and is part of the spendable gold.
    int gold = 0;     ///< The live amounts of the currencies are items.
    int money = 0;
    int exp = 0;
    int reputation = 0;
    QString faction;
    int luck = 0;
    int itemLimit = 0;
    int tempLimit = 0;

    void parser(Wire& wire);
};

/// One stack of an item. Currencies, souls, pets and beads are items too.
struct SocketItemVO {
    int id = 0;
    int tpl = 0;
    int stat = 0; ///< The partner who wears it, or 0.
    int count = 0;
    std::vector<int> base_att; ///< Each is attribute id x 10,000,000 + value.
    std::vector<int> extra_att;
    std::vector<int> rein_att; ///< One signed byte each.

    void parser(Wire& wire);
};

/// A skill that a partner has learned.
struct SocketSkillVO {
    int id = 0;
    int slot = 0; ///< 1 to 3, or 0 when it is not placed.

    void parser(Wire& wire);
};

/// A partner, or with id 0 an empty seat, of which nothing more is sent.
struct SocketPartnerVO {
    int id = 0;
    int tpl = 0;
    int exp = 0;
    int stat = 0; ///< The formation slot, or 0.
    int max_hp = 0;
    int hp = 0;
    int capacity = 0; ///< Combat power.
    int awaken = 0;   ///< The awakening skill, or 0.
    std::vector<SocketSkillVO> skills;

    void parser(Wire& wire);
};

/// A cleared stage.
struct SocketSceneVO {
    int tpl = 0;
    int time = 0;

    void parser(Wire& wire);
};

/// A learned formation.
struct SocketFormationVO {
    static constexpr int InUse = 1;

    int tpl = 0;
    int att = 0;

    void parser(Wire& wire);
};

/// A task's state.
struct SocketTaskVO {
    int id = 0;
    int stat = 0;

    void parser(Wire& wire);
};

/// The hang-up run and what it has gained.
struct SocketFarmVO {
    int scene = 0; ///< 0 when none is running.
    int time = 0;  ///< The server time at which it started.
    int victory = 0;
    int defeat = 0;
    int money = 0;
    int exp = 0;
    std::array<int, 7> items{};

    void parser(Wire& wire);
};

/// A mail, or the report of a fight.
struct SocketMailVO {
    enum Type { ArenaReport = 1, DungeonReport, PlunderReport, System };
    enum State { Unread, Read };
    enum Result { NoFight, Won, Lost };

    int id = 0;
    int type = 0;
    QString content;
    int target = 0; ///< The other party's player id.
    QString name;
    int dynamic_value = 0; ///< The fight to replay.
    int state = 0;
    int time = 0;
    int result = 0;

    void parser(Wire& wire);
};

} // namespace kestu
