/*
 * Moves loot from the hook bag into the warehouse or turns goods into silver, and raises the
 * limits of both bags. The ways of selling differ in how they gather the stacks, but all end in
 * `payFor`, which sets the price and pays one sum.
 */
#include "sandbox/game/Feature.h"
#include "utils/BagRules.h"

namespace kestu::sandbox {
namespace {

/// Banking the hook bag's loot, selling from either bag, and making both carry more.
class Bag : public Feature {
public:
    explicit Bag(World& world) : Feature(world) {
        on(&Bag::handleLoot);
        on(&Bag::sell, [](const SocketSend21& request) { return request.act == SocketSend21::Sell; });
        onUse(Item::HookBagExtension, &Bag::extend);
        onUse(Item::WarehouseExtension, &Bag::extend);
    }

private:
    void handleLoot(Player& player, const SocketSend18& request) {
        if (request.act == SocketSend18::Store)
            return bank(player, request.list);

        std::vector<SocketItemVO> sold;
        if (request.act == SocketSend18::SellPart) {
            // Here the list is not a row of ids but one id followed by an amount.
            sold.push_back(player.takeLoot(elementAt(request.list, 0), elementAt(request.list, 1)));
        } else {
            for (const int id : request.list)
                sold.push_back(player.takeLoot(id));
        }
        payFor(player, sold);
    }

    void bank(Player& player, const std::vector<int>& ids) {
        for (const int id : ids)
            player.store(player.takeLoot(id));

        double weight = 0;
        for (const auto& [id, stack] : player.items)
            weight += BagRules::weight(stack, _tables.getItem(stack.tpl));
        // The weight is taken with the new loot already stored; a load that exactly meets the
        // capacity passes.
        require(weight <= BagRules::warehouseCapacity(player.level(), player.itemLimit), "超过负重上限了哦~");
    }

    void sell(Player& player, const SocketSend21& request) {
        std::vector<SocketItemVO> sold;
        // A nonzero id sells part of one stack, by `num`; otherwise `args` names stacks that are
        // sold whole.
        if (request.id != 0) {
            // The copy is made before the goods are taken, and its count is replaced so that only
            // the part sold is paid for.
            sold.emplace_back(player.item(request.id)).count = request.num;
            player.take(request.id, request.num);
        } else {
            for (const int id : request.args)
                sold.push_back(player.item(id));
            player.discard(request.args);
        }
        payFor(player, sold);
    }

    void payFor(Player& player, const std::vector<SocketItemVO>& sold) {
        std::int64_t silver = 0;
        for (const SocketItemVO& stack : sold) {
            // Widened before multiplying: 3,000,000 pieces at 1,000 each make 3,000,000,000, more
            // than a 32-bit int holds.
            silver += std::int64_t{stack.count} * _tables.getItem(stack.tpl)["csjg"].number();
            player.did(Deed::Sold, stack.count, stack.tpl);
        }
        player.grant(Currency::Silver, silver);
        player.announce({{Currency::Silver, silver}});
    }

    // Serves both extension items; the template tells which limit grows.
    void extend(Player& player, int tpl) {
        (tpl == Item::HookBagExtension ? player.tempLimit : player.itemLimit) += BagRules::Extension;
    }
};

} // namespace

std::unique_ptr<Feature> makeBag(World& world) {
    return std::make_unique<Bag>(world);
}

} // namespace kestu::sandbox
