#pragma once

#include "core/ZDSocketPackage.h"

#include <array>
#include <vector>

namespace kestu {

/// Asks how many of each of these goods the player has bought.
struct SocketSend35 {
    static constexpr SendType TYPE{35};

    std::vector<int> list;

    void parser(Wire& wire);
};

/// How many of a good have been bought, within its limit.
struct SocketBoughtVO {
    int id = 0;
    int count = 0;

    void parser(Wire& wire);
};

/// The purchase counts asked for.
struct SocketRecive35 {
    static constexpr ReciveType TYPE{35};

    std::vector<SocketBoughtVO> list;

    void parser(Wire& wire);
};

/// A request to the treasury.
struct SocketSend37 {
    static constexpr SendType TYPE{37};

    int id = 0;

    void parser(Wire& wire);
};

/// An amount of a material in the treasury.
struct SocketTreasuryMaterialVO {
    int id = 0;
    int num = 0;

    void parser(Wire& wire);
};

/// The treasury's prizes and materials.
struct SocketTreasuryVO {
    int order = 0;
    int time = 0;
    std::array<int, 8> prizeVec{};
    std::array<SocketTreasuryMaterialVO, 4> materialVec;

    void parser(Wire& wire);
};

/// The treasury's state.
struct SocketRecive37 {
    static constexpr ReciveType TYPE{37};

    SocketTreasuryVO scTreVO;

    void parser(Wire& wire);
};

/// The index of the treasury prize won.
struct SocketRecive38 {
    static constexpr ReciveType TYPE{38};

    int num = 0;

    void parser(Wire& wire);
};

/// Asks which sections of the shop are open.
struct SocketSend39 {
    static constexpr SendType TYPE{39};
};

/// The shop's switches.
struct SocketRecive39 {
    static constexpr ReciveType TYPE{39};

    std::array<int, 10> vec{}; ///< Entry k - 1 is 1 when section k is on sale.

    void parser(Wire& wire);
};

/// What a draw gave.
struct SocketRecive58 {
    static constexpr ReciveType TYPE{58};

    enum TypeId { Signin = 1, Recruit, Skill, Awakening, Wheel };

    int typeId = 0;
    std::vector<int> list;

    void parser(Wire& wire);
};

/// Recruits partners.
struct SocketSend61 {
    static constexpr SendType TYPE{61};

    enum Act : int { Query, DrawPool1, DrawPool2, FreeDrawPool1 = 11, FreeDrawPool2 };

    Act act = Query;
    int count = 0;

    void parser(Wire& wire);
};

/// The state of the two recruiting pools.
struct SocketRecive61 {
    static constexpr ReciveType TYPE{61};

    int draw1 = 0; ///< Draws until the guaranteed prize, 1 meaning the next.
    int draw2 = 0;
    int time1 = 0; ///< The server time from which a draw is free again.
    int time2 = 0;

    void parser(Wire& wire);
};

/// A request to the refinery.
struct SocketSend64 {
    static constexpr SendType TYPE{64};

    enum Act : int {
        Query,
        ShatterSoul, ///< `num` of the item with the id `value`.
        Refine,      ///< The character template `value`.
        NewOffer,
        ShatterPartner, ///< The one with the id `value`.
    };

    Act stype = Query;
    int value = 0;
    int num = 0;

    void parser(Wire& wire);
};

/// The character templates that the refinery offers.
struct SocketRecive64 {
    static constexpr ReciveType TYPE{64};

    std::array<int, 6> list{};

    void parser(Wire& wire);
};

/// A request to the equipment wheel.
struct SocketSend66 {
    static constexpr SendType TYPE{66};

    enum Act : int { Show, SwitchLevel, Spin };

    Act stype = Show;
    int value = 0; ///< The level set to switch to, 0 to 5.

    void parser(Wire& wire);
};

/// The equipment wheel.
struct SocketRecive66 {
    static constexpr ReciveType TYPE{66};

    std::array<int, 8> list{}; ///< The item templates on its cells.
    int value1 = 0;            ///< The next switch costs one dragon scale more than this.

    void parser(Wire& wire);
};

} // namespace kestu
