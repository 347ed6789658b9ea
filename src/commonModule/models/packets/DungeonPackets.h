#pragma once

#include "commonModule/models/packets/SocketRecords.h"

#include <optional>
#include <vector>

namespace kestu {

/// Enters a stage, or grabs one of its boss-farming seats.
struct SocketSend3 {
    static constexpr SendType TYPE{3};

    static constexpr int NoSeat = 0;

    int scene = 0;
    int place = NoSeat; ///< Seats count from 1.

    void parser(Wire& wire);
    QString toStr() const;
};

/// A stage that has been cleared.
struct SocketRecive3 {
    static constexpr ReciveType TYPE{3};

    SocketSceneVO ssVO;

    void parser(Wire& wire);
};

/// The hang-up run.
struct SocketRecive26 {
    static constexpr ReciveType TYPE{26};

    SocketFarmVO sfVO;

    void parser(Wire& wire);
};

/// Asks for the boss-farming seats of the stage `id`.
struct SocketSend27 {
    static constexpr SendType TYPE{27};

    int id = 0;

    void parser(Wire& wire);
};

/// Who holds a boss-farming seat.
struct SocketOccupantVO {
    int ava = 0;
    QString name;
    int combat = 0;
    int exp = 0;

    void parser(Wire& wire);
};

/// The boss-farming seats of one stage.
struct SocketRecive27 {
    static constexpr ReciveType TYPE{27};

    using Seat = std::optional<SocketOccupantVO>;

    int cd = 0; ///< Seconds until the player may grab one again.
    std::vector<Seat> data;

    void parser(Wire& wire);
};

/// Asks for the realms' orders, or hands one in.
struct SocketSend34 {
    static constexpr SendType TYPE{34};

    enum Check : int { Query, HandIn };

    Check check = Query;
    int model = 0; ///< The order.
    int id = 0;    ///< The realm's prestige currency.

    void parser(Wire& wire);
};

/// One realm order.
struct SocketCampTaskVO {
    enum State { Open, Taken };

    int model = 0;
    int complete = 0; ///< The progress made.
    int state = 0;

    void parser(Wire& wire);
};

/// The realm orders on offer.
struct SocketCampVO {
    std::vector<SocketCampTaskVO> taskVec;

    void parser(Wire& wire);
};

/// The realm orders.
struct SocketRecive34 {
    static constexpr ReciveType TYPE{34};

    SocketCampVO scVO;

    void parser(Wire& wire);
};

} // namespace kestu
