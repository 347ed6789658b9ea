#pragma once

#include "commonModule/models/packets/SocketRecords.h"

#include <vector>

namespace kestu {

/// Buys, exchanges or composes by item template.
struct SocketSend6 {
    static constexpr SendType TYPE{6};

    enum ExType : int {
        Buy = 1,       ///< With gold.
        Exchange = 2,  ///< With another currency or a material.
        GuildGift = 3, ///< With guild contribution.
        BuyAndUse = 11,
        Compose = 12, ///< A partner from its card, or a formation from its book.
    };

    ExType ex_type = Buy;
    int tpl = 0;
    int count = 0;

    void parser(Wire& wire);
};

/// Uses an item, puts it on or takes it off a partner, or gives it to a friend.
struct SocketSend7 {
    static constexpr SendType TYPE{7};

    static constexpr int OwnTeam = 0;     ///< As `target`.
    static constexpr int OneKeyEquip = 1; ///< As `tip`.

    int target = OwnTeam; ///< Otherwise a partner's or a friend's id.
    int tpl = 0;          ///< The item's id, not its template.
    int count = 0;
    int tip = 0;

    void parser(Wire& wire);
};

/// An item of the warehouse, new or changed.
struct SocketRecive8 {
    static constexpr ReciveType TYPE{8};

    SocketItemVO siVO;

    void parser(Wire& wire);
};

/// Acts on items of the hook bag.
struct SocketSend18 {
    static constexpr SendType TYPE{18};

    enum Act : int { Store, Sell, SellPart };

    Act act = Store;
    std::vector<int> list; ///< Item ids; for `SellPart`, one id and the number to sell.

    void parser(Wire& wire);
    QString toStr() const;
};

/// An item of the hook bag, new or changed.
struct SocketRecive18 {
    static constexpr ReciveType TYPE{18};

    SocketItemVO siVO;

    void parser(Wire& wire);
};

/// Acts on items of the warehouse.
struct SocketSend21 {
    static constexpr SendType TYPE{21};

    enum Act : int {
        Strengthen = 0, ///< Item `id`, by 1 + `num` steps.
        RollBack = 1,   ///< Item `id`; `args` are the strengthening rows kept, from 1.
        Resolve = 11,   ///< The items `args`.
        Sell = 12,      ///< `num` of item `id`, or with id 0 the items `args`.
    };

    Act act = Strengthen;
    int id = 0;
    std::vector<int> args;
    int num = 0;

    void parser(Wire& wire);
    QString toStr() const;
};

/// Acts on the pet with the item id `id`.
struct SocketSend30 {
    static constexpr SendType TYPE{30};

    enum Ope : int {
        Upgrade = 1,  ///< `args` are the pets fed to it.
        ActivateSlot, ///< `args` is one attack slot, 1 to 5.
        Train,        ///< `args` are attack slots.
    };

    Ope ope = Upgrade;
    int id = 0;
    std::vector<int> args;

    void parser(Wire& wire);
};

} // namespace kestu
