/*
 * Handles what a player gets for recharging and spending: tier rewards, monthly cards, a partner
 * sale and a store with changing goods. The lasting facts sit in one Patronage per player, and the
 * handlers read and write it before they push a reply. Entering starts the sale's clock, a new day
 * pays the running cards, and a store query replaces goods whose time is up.
 */
#include "sandbox/features/Recruiting.h"
#include "sandbox/features/Trade.h"
#include "sandbox/game/Feature.h"
#include "utils/RewardRules.h"

namespace kestu::sandbox {
namespace {

using namespace RewardRules;

// Row ids for getCzhd; in both rows the cell "hdsj" is read as a list of goods.
constexpr int TierEvent = 2;
constexpr int SaleEvent = 4;
constexpr int SaleSeconds = 7 * 24 * 3600;
constexpr int StoreSeconds = 4 * 3600;

/// The silver and the gold card, at the prices that the layout "activity" names.
struct CardOffer {
    const char* name;
    MonthlyCard card;
    // In gold.
    int price;
};
// The order is part of the protocol: the index here also picks the entry in cardBoughtOn and comes
// from the request's number.
constexpr std::array<CardOffer, 2> Cards = {{{"银卡", SilverCard, 1000}, {"金卡", GoldCard, 3000}}};

struct Patronage {
    // Claimed tiers, counted from 0.
    std::set<int> tiers;
    // Day numbers as World::today() gives them, by index in Cards.
    std::array<int, 2> cardBoughtOn{};
    // 0 until the player first enters.
    int saleEnd = 0;
    std::array<SocketStoreVO, 4> goods;
    // Slots counted from 1, as the requests name them; they refer to the present goods.
    std::set<int> slotsBought;
    // When the goods expire. Starting at 0 makes the first query stock the store.
    int renewal = 0;
    SAVED_STATE("patronage", tiers, cardBoughtOn, saleEnd, goods, slotsBought, renewal)

    /// From 1, or 0 for a card that does not run.
    int dayOfCard(int card) const {
        // The day of purchase counts as day 1: a card bought on day 100 is at day 5 on day 104.
        const int day = World::today() - cardBoughtOn[card] + 1;
        return day <= MonthlyCard::Days ? day : 0;
    }
};

/// The recharge tiers, the monthly cards, the opening sale and the discount store.
class Events : public Feature {
public:
    explicit Events(World& world) : Feature(world) {
        on(&Events::answer);
        on(&Events::visitStore);
        // Takes just the purchases of goods that the sale's row lists, so other purchases are not
        // caught here.
        on(&Events::buyPartner, [this](const SocketSend6& request) {
            return request.ex_type == SocketSend6::Buy &&
                   std::ranges::count(goodsIn(_tables.getCzhd(SaleEvent)["hdsj"]), request.tpl, &Goods::tpl) > 0;
        });
    }

    /// The sale runs for each player's own first week.
    void entering(Player& player) override {
        // The reference writes into the saved state, and the test for 0 keeps later visits from
        // extending the sale.
        if (int& end = player.state<Patronage>().saleEnd; end == 0)
            end = World::now() + SaleSeconds;
    }

    // The first day's income is paid by buyCard at the purchase; this pays a later day on which
    // the card still runs.
    void newDay(Player& player) override {
        for (int card = 0; card < sizeOf(Cards); ++card) {
            if (player.state<Patronage>().dayOfCard(card) > 0)
                payIncome(player, Cards[card]);
        }
    }

private:
    // The request's number means a card, a query or, in the remaining case, a tier offset by
    // ClaimTier. Whatever succeeds is followed by the full state.
    void answer(Player& player, const SocketSend67& request) {
        // Subtracting gives the index in Cards, so the two purchase codes must stay neighbours,
        // silver first.
        if (request.num == SocketSend67::BuySilverCard || request.num == SocketSend67::BuyGoldCard)
            buyCard(player, request.num - SocketSend67::BuySilverCard);
        else if (request.num != SocketSend67::Query)
            claimTier(player, request.num - SocketSend67::ClaimTier);

        const Patronage& state = player.state<Patronage>();
        SocketRecive67 reply{state.dayOfCard(0), state.dayOfCard(1)};
        // Packs the claimed tiers into decimal digits. Running downwards puts tier 0 in the units:
        // tiers 0 and 1 give 11, tier 2 alone gives 100.
        for (int tier = sizeOf(czArr) - 1; tier >= 0; --tier)
            reply.state = reply.state * 10 + state.tiers.contains(tier);
        player.push(reply);
    }

    void claimTier(Player& player, int tier) {
        const Goods reward = elementAt(goodsIn(_tables.getCzhd(TierEvent)["hdsj"]), tier);
        require(reward.tpl != 0, "奖励不存在");
        require(player.recharge >= elementAt(czArr, tier) * GoldPerYuan, "累积充值不足");
        // The insertion both tests and records the claim, so it must stay behind the other checks,
        // or a refused claim would count as taken.
        require(player.state<Patronage>().tiers.insert(tier).second, "已经领取过了");
        player.grant({reward});
        player.announce({reward});
    }

    static void buyCard(Player& player, int card) {
        Patronage& state = player.state<Patronage>();
        const CardOffer& offer = Cards[card];
        require(player.vip() >= offer.card.vipLevel, "需要VIP", offer.card.vipLevel);
        // A card cannot be extended while it runs; buying anew is possible from the day after its
        // last one.
        require(state.dayOfCard(card) == 0, offer.name, "尚未到期");
        player.pay(Currency::Gold, offer.price);
        state.cardBoughtOn[card] = World::today();
        payIncome(player, offer);
    }

    static void payIncome(Player& player, const CardOffer& offer) {
        player.grant(Currency::Gold, offer.card.income);
        player.mail(concat(offer.name, "今日的", offer.card.income, "元宝已经到账。"));
    }

    /// A partner who is on the team already comes as the souls that would make one.
    void buyPartner(Player& player, const SocketSend6& request) {
        require(World::now() < player.state<Patronage>().saleEnd, "活动截止时间已到！");
        // The tally is raised in the test itself, and the short circuit leaves it alone when the
        // count is not 1.
        require(request.count == 1 && player.bought[request.tpl]++ == 0, "已达到限购数量");
        const Row card = _tables.getItem(request.tpl);
        // Charged before the branch, since a partner and the souls cost the same here.
        player.pay(priceOf(card, SocketSend6::Buy));
        if (hasRecruited(player, _tables.getCharacter(card["jnsxxID"]))) {
            const std::vector<Goods> souls = priceOf(card, SocketSend6::Compose);
            player.grant(souls);
            player.announce(souls);
        } else {
            player.recruit(card["jnsxxID"].number());
            player.announce({{request.tpl, 1}});
        }
        player.did(Deed::Bought, 1, request.tpl);
    }

    // Goods are replaced on a query alone. A purchase that comes too late is refused by buySlot
    // instead of hitting goods the player has not seen.
    void visitStore(Player& player, const SocketSend68& request) {
        Patronage& state = player.state<Patronage>();
        if (request.num != SocketSend68::Query)
            buySlot(player, request.num);
        else if (World::now() >= state.renewal)
            restock(state);
        player.push(SocketRecive68{.time = state.renewal - World::now(),
                                   .goodsArr = state.goods,
                                   .isbuyArr = {state.slotsBought.begin(), state.slotsBought.end()},
                                   .parterEndTime = state.saleEnd});
    }

    void buySlot(Player& player, int slot) {
        Patronage& state = player.state<Patronage>();
        const SocketStoreVO good = elementAt(state.goods, slot - 1);
        // A tpl of 0 marks a slot without goods.
        require(good.tpl != 0 && World::now() < state.renewal, "该商品已经下架");
        require(state.slotsBought.insert(slot).second, "该商品已经售罄");
        // The mall's price for one item; the rebate and the number in the slot are applied by
        // storePrice.
        const std::int64_t price = priceOf(_tables.getItem(good.tpl), SocketSend6::Buy).front().count;
        player.pay(Currency::Gold, storePrice(good.rebate, price, good.itemNum));
        player.grant(good.tpl, good.itemNum);
        player.announce({{good.tpl, good.itemNum}});
        player.did(Deed::Bought, good.itemNum, good.tpl);
    }

    /// From what the mall sells without a limit.
    void restock(Patronage& state) {
        std::vector<int> wares;
        for (const Row& goods : _tables.table("shop")) {
            if (goods["sshd"].number() == 0 && goods["slxg"].number() == 0 && stacks(_tables.getItem(goods["djID"])))
                wares.push_back(goods["djID"].number());
        }
        // Shuffling once and taking the first entries fills the slots from different rows of the
        // shop, which separate random picks would not ensure.
        _chance.shuffle(wares);
        // The rebate is a multiple of ten, as 10 * 6 = 60.
        for (int slot = 0; slot < sizeOf(state.goods); ++slot)
            state.goods[slot] = {elementAt(wares, slot), _chance.between(2, 5), 10 * _chance.between(5, 8)};
        // The old slot numbers would otherwise block the new goods.
        state.slotsBought.clear();
        state.renewal = World::now() + StoreSeconds;
    }
};

} // namespace

std::unique_ptr<Feature> makeEvents(World& world) {
    return std::make_unique<Events>(world);
}

} // namespace kestu::sandbox
