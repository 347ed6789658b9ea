/*
 * Sells items and lets players use them. A plain purchase runs through `buy`, which checks price,
 * level and limit before it takes payment and hands over the goods; other features can call the
 * same steps one by one. Buying for immediate use pays and goes straight to `apply`, so that the
 * item never enters the bag. Using a held item takes it from the bag first and then reaches
 * `apply` as well, which runs the item's effect or opens it as a pack.
 */
#include "sandbox/features/Trade.h"

#include "sandbox/game/Feature.h"

namespace kestu::sandbox {
namespace {

constexpr int MostAtOnce = 999;

/// Buying and using, wherever no other feature claims them.
class Trade : public Feature {
public:
    explicit Trade(World& world) : Feature(world) {
        on(&Trade::purchase);
        on(&Trade::use);
        on(&Trade::listPurchases);
    }

private:
    void purchase(Player& player, const SocketSend6& request) {
        if (request.ex_type != SocketSend6::BuyAndUse)
            return buy(player, request);
        // The price is asked for as `Buy`, because `priceOf` has no case for `BuyAndUse` and would
        // refuse it. One unit is bought, whatever count the request names.
        player.pay(priceOf(_tables.getItem(request.tpl), SocketSend6::Buy));
        player.did(Deed::Bought, 1, request.tpl);
        apply(player, request.tpl, 1);
    }

    void use(Player& player, const SocketSend7& request) {
        require(request.target == SocketSend7::OwnTeam, "该道具不能这样使用");
        require(request.count <= MostAtOnce, "数量不正确");
        // `request.tpl` is the id of a held stack. A copy is needed because taking the last unit
        // can remove the stack, while its id, template and old count are still read below.
        const SocketItemVO stack = player.item(request.tpl);
        player.attempt([&] {
            player.take(stack.id, request.count);
            apply(player, stack.tpl, request.count);
        });

        // The bag drops a last unit before it asks, so it must hear outright whether the item is gone or still there.
        if (stack.count == 1 && player.items.contains(stack.id))
            player.update(stack);
        else if (stack.count == 1)
            player.push(SocketRecive200{SocketRecive200::Items, {stack.id}});
    }

    void apply(Player& player, int tpl, int count) {
        const Row item = _tables.getItem(tpl);
        require(player.level() >= item["sydj"].number(), "队伍达到", item["sydj"], "级才能使用");
        // An effect of its own comes before the contents of a pack. It works on one unit at a time
        // and so runs once for each, whereas packs are opened all together.
        if (const World::Effect effect = _world.effectOf(tpl)) {
            for (int used = 0; used < count; ++used)
                effect(player, tpl);
        } else {
            openPacks(player, item, count);
        }
        player.did(Deed::Used, count, tpl);
    }

    static void openPacks(Player& player, const Row& pack, int count) {
        const std::vector<Goods> contents = times(goodsIn(pack["lbsj"]), count);
        // An item with neither an effect nor contents ends up here and is refused.
        require(!contents.empty(), "该道具不能直接使用");
        player.grant(contents);
        player.announce(contents);
    }

    void listPurchases(Player& player, const SocketSend35& request) {
        SocketRecive35 reply;
        for (const int tpl : request.list) {
            // Zeros in the request are skipped. `contains` is asked first because `[]` on a map
            // would add an entry for goods that were never bought.
            if (tpl != 0)
                reply.list.push_back({tpl, player.bought.contains(tpl) ? player.bought[tpl] : 0});
        }
        player.push(reply);
    }
};

} // namespace

// The price list has a fixed place for each kind: 1 for gold, 2 for a list of goods and 3 for
// guild contribution. The result covers the whole count, so 3 units at 25 gold give 75.
std::vector<Goods> priceOf(const Row& item, SocketSend6::ExType kind, int count) {
    require(count > 0 && count <= MostAtOnce, "数量不正确");
    const Cells prices = item["dh"].list();
    std::vector<Goods> price;
    switch (kind) {
    case SocketSend6::Buy: price = {{Currency::Gold, prices[1].fields()[1].number()}}; break;
    case SocketSend6::Exchange:
    case SocketSend6::Compose: price = goodsIn(prices[2]); break;
    case SocketSend6::GuildGift: price = {{Currency::Contribution, prices[3].fields()[1].number()}}; break;
    default: break;
    }
    // A kind without a case leaves the price empty, and an entry of 0 means not on offer. Both are
    // refused here, so nothing can be had for free.
    require(elementAt(price, 0).count > 0, "该道具无法这样获得");
    return times(price, count);
}

// Expects a count that `priceOf` has checked, as it doesn't test for zero or less itself.
void countPurchase(Player& player, int tpl, int count) {
    const Row goods = player.world().tables().table("shop").find(tpl);
    require(player.level() >= goods["dwdjxz"].number(), "队伍达到", goods["dwdjxz"], "级才能购买");
    // A limit of 0 means none, and then nothing is counted or sent. With a limit of 5 and 3
    // bought, 5 - 3 = 2 more may follow.
    if (const int limit = goods["slxg"].number()) {
        require(count <= limit - player.bought[tpl], "已达到限购数量");
        player.push(SocketRecive35{{{tpl, player.bought[tpl] += count}}});
    }
}

// The price comes first because it also checks the count and the kind. Payment follows the limit
// check, so goods that are sold out cost nothing.
void buy(Player& player, const SocketSend6& request) {
    require(request.ex_type != SocketSend6::Compose, "该道具无法这样获得");
    const Row item = player.world().tables().getItem(request.tpl);
    const std::vector<Goods> price = priceOf(item, request.ex_type, request.count);
    countPurchase(player, request.tpl, request.count);
    player.pay(price);
    player.grant(request.tpl, request.count);
    player.announce({{request.tpl, request.count}});
    player.did(Deed::Bought, request.count, request.tpl);
}

std::unique_ptr<Feature> makeTrade(World& world) {
    return std::make_unique<Trade>(world);
}

} // namespace kestu::sandbox
