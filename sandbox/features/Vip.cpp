/*
 * Sells the packs that the "vip" table lists by level and gives out that table's free gifts. A
 * purchase is taken here when its item is such a pack, and passes a level check before `buy` gets
 * it. A gift request may claim or just ask; both are answered from the saved set.
 */
#include "sandbox/features/Trade.h"
#include "sandbox/game/Feature.h"

namespace kestu::sandbox {
namespace {

struct VipGifts {
    std::set<int> claimed;
    SAVED_STATE("vipGifts", claimed)
};

/// Each VIP level's pack for sale, and the free gifts of some.
class Vip : public Feature {
public:
    explicit Vip(World& world) : Feature(world) {
        on(&Vip::answer);
        on(&Vip::buyPack, [this](const SocketSend6& request) { return levelOfPack(request.tpl) > 0; });
    }

private:
    int levelOfPack(int tpl) const {
        for (const Row& level : _tables.table("vip")) {
            if (level["gmviplb"].number() == tpl)
                return level.id();
        }
        return 0;
    }

    void buyPack(Player& player, const SocketSend6& request) {
        require(player.vip() >= levelOfPack(request.tpl), "需要VIP", levelOfPack(request.tpl));
        buy(player, request);
    }

    void answer(Player& player, const SocketSend36& request) {
        if (request.lbId != SocketSend36::Query)
            claim(player, request.lbId);
        SocketRecive36 reply;
        // Levels count from 1 and the list from 0, so a claimed level 3 sets entry 2.
        for (const int level : player.state<VipGifts>().claimed)
            reply.list.at(level - 1) = 1;
        player.push(reply);
    }

    void claim(Player& player, int level) {
        const int gift = _tables.table("vip").find(level)["lclb"].number();
        require(gift != 0, "奖励不存在");
        require(player.vip() >= level, "累积充值不足");
        // The insertion both tests and records the claim, so it comes after the other checks: a
        // refusal there must not use up the gift.
        require(player.state<VipGifts>().claimed.insert(level).second, "已经领取过了");
        const std::vector<Goods> contents = goodsIn(_tables.getItem(gift)["lbsj"]);
        player.grant(contents);
        player.announce(contents);
    }
};

} // namespace

std::unique_ptr<Feature> makeVip(World& world) {
    return std::make_unique<Vip>(world);
}

} // namespace kestu::sandbox
