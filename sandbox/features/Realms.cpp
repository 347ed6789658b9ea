/*
 * Tracks orders that stage wins fulfil and sells goods to players with enough realm prestige.
 * noticed turns win events into progress through advance, handIn pays out a finished order once,
 * and newDay reopens those handed in. Progress and hand-ins are kept in Orders, while needs,
 * stages and rewards are read from the camp table. sell is separate from the orders: it checks the
 * prestige gate and leaves the delivery to buy.
 */
#include "sandbox/features/Trade.h"
#include "sandbox/game/Feature.h"

namespace kestu::sandbox {
namespace {

struct Orders {
    std::map<int, int> wins; ///< By order, and never more than it needs.
    // Orders already paid out. An id stays here until newDay, which blocks a second reward.
    std::set<int> handedIn;
    SAVED_STATE("orders", wins, handedIn)
};

/// The six realms: orders that wins at a stage fulfil, and warehouses that sell for the prestige so earned.
class Realms : public Feature {
public:
    explicit Realms(World& world) : Feature(world) {
        on(&Realms::listOrders);
        on(&Realms::handIn, [](const SocketSend34& request) { return request.check == SocketSend34::HandIn; });
        // Claims only exchanges gated by a realm's prestige, so other goods sent with the same
        // request type are not handled here.
        on(&Realms::sell, [this](const SocketSend6& request) {
            return request.ex_type == SocketSend6::Exchange && Currency::isRealmPrestige(gateOf(request.tpl).tpl);
        });
    }

    /// The veteran has every realm's first order done, and its second begun.
    void seed() override {
        Player& veteran = _world.demo();
        for (const Row& order : orders()) {
            // The last two digits of an order's id give its place in the realm, so 302 would be
            // the second. Orders whose stage the veteran has not cleared are skipped.
            if (const int place = order.id() % 100; place <= 2 && veteran.clearedStages.contains(stageOf(order)))
                advance(veteran, order, place == 1 ? needOf(order) : 2);
        }
    }

    void newDay(Player& player) override {
        Orders& state = player.state<Orders>();
        // Only orders handed in lose their wins; unfinished ones, and finished ones not yet handed
        // in, carry over to the next day. The exchange empties the set while the loop runs over
        // its old content.
        for (const int id : std::exchange(state.handedIn, {}))
            state.wins.erase(id);
    }

    void noticed(Player& player, const Event& event) override {
        if (event.deed != Deed::WonStage && event.deed != Deed::WonEliteStage && event.deed != Deed::WonHangUpFight)
            return;
        for (const Row& order : orders()) {
            // Several orders may name the same stage, and each of them advances.
            if (stageOf(order) == event.subject)
                advance(player, order, event.count);
        }
    }

private:
    static int needOf(const Row& order) { return order["terms"].fields()[0].number(); }
    static int stageOf(const Row& order) { return order["stage"].fields()[1].number(); }

    static void advance(Player& player, const Row& order, std::int64_t count) {
        int& wins = player.state<Orders>().wins[order.id()];
        // Added in 64 bits and capped at the need: 4 wins plus 3 on an order that needs 5 give 5.
        wins = static_cast<int>(std::min<std::int64_t>(wins + count, needOf(order)));
    }

    std::vector<Row> orders() const {
        std::vector<Row> rows;
        // Row 0 holds the list of order ids, and each id then leads to its own row.
        for (const Cell& id : _tables.getCamp(0))
            rows.push_back(_tables.getCamp(id));
        return rows;
    }

    /// The prestige that the buyer of some goods must hold.
    Goods gateOf(int tpl) const {
        const Cells gate = _tables.table("shop").find(tpl)["swxz"].fields();
        return {gate[0].number(), gate[1].number()};
    }

    void listOrders(Player& player, const SocketSend34&) {
        Orders& state = player.state<Orders>();
        SocketRecive34 reply;
        for (const Row& order : orders()) {
            const int id = order.id();
            reply.scVO.taskVec.push_back(
                {id, state.wins[id], state.handedIn.contains(id) ? SocketCampTaskVO::Taken : SocketCampTaskVO::Open});
        }
        player.push(reply);
    }

    void handIn(Player& player, const SocketSend34& request) {
        const Row order = _tables.table("camp").find(request.model);
        Orders& state = player.state<Orders>();
        require(order.id() != 0, "密令不存在");
        // Equality is enough because advance never lets the wins exceed the need.
        require(state.wins[order.id()] == needOf(order), "密令尚未完成");
        // insert tests and records in one step: it reports false if the order was already there.
        require(state.handedIn.insert(order.id()).second, "奖励已经领取过了");

        // The client refills its panel when the prestige changes, so it must know the orders by then.
        listOrders(player, {});
        // Field 0 is the number of wins needed; fields 1 to 4 are two rewards, each an item and
        // its amount.
        const Cells terms = order["terms"].fields();
        const std::vector<Goods> rewards{{terms[1].number(), terms[2].number()},
                                         {terms[3].number(), terms[4].number()}};
        player.grant(rewards);
        player.announce(rewards);
        player.did(Deed::FinishedOrder, 1, order.id());
    }

    void sell(Player& player, const SocketSend6& request) {
        const Goods gate = gateOf(request.tpl);
        // The prestige is a threshold to hold, and this method charges only gold.
        require(player.count(gate.tpl) >= gate.count, "声望等级不足");
        buy(player, request);
        // The price is read as 64 bits so that multiplying it by the count does not overflow an
        // int.
        player.pay(Currency::Gold, _tables.getGoods(request.tpl)["xsjg"].number64() * request.count);
    }
};

} // namespace

std::unique_ptr<Feature> makeRealms(World& world) {
    return std::make_unique<Realms>(world);
}

} // namespace kestu::sandbox
