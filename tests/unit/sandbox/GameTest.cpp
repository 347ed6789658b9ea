/*
 * Drives the sandbox's game through RawClient, comparing the replies to each request with the
 * state of the world behind it. Every fixture test has its own Sandbox and a client connected to
 * it. Where a test changes a player directly, it calls listen() before the next request, so that
 * the updates this caused are not counted among that request's replies. The last test restarts the
 * sandbox on one folder to see what its saves bring back.
 */
#include "sandbox/game/Seeding.h"
#include "support/RawClient.h"
#include "utils/FormationRules.h"
#include "utils/PetRules.h"

#include <QTemporaryDir>

namespace kestu::sandbox {
namespace {

using testing::ElementsAre;

class SandboxGame : public testing::Test {
protected:
    /// Walks a newcomer into the game.
    Player& enrol(RawClient& newcomer, int starter = 405000001) {
        const QString name = concat("行者", starter % 10);
        newcomer.logIn(name);
        newcomer.ask(SocketSend9{starter});
        newcomer.ask(SocketSend2{name});
        return box.world().player(name);
    }

    Player& enterAsDemo() {
        client.logIn("demo");
        return box.world().demo();
    }

    // Declared before the client, which is built on it, so the box is also destroyed after the
    // client.
    Sandbox box{{}};
    RawClient client{box};
};

TEST_F(SandboxGame, AnswersOnlyPingsBeforeALoginAndTakesOnlyThePortalsTokens) {
    EXPECT_EQ(client.ask(SocketSend0{}).last<SocketRecive0>().server_time, EventLoop::getInstance().wallClock() / 1000);
    // The request is passed over without closing the connection, as the next one is still
    // answered.
    EXPECT_TRUE(client.ask(SocketSend47{}).bodies.empty());
    EXPECT_THAT(client.ask(SocketSend1{"demo", 103}).types(), ElementsAre(250));
    EXPECT_FALSE(client.connected());
}

TEST_F(SandboxGame, DropsAShortRequestButClosesOnAWrongDigest) {
    enterAsDemo();
    EXPECT_TRUE(client.askRaw(hex("30 00")).bodies.empty());
    // The answer shows that the short request was dropped without upsetting the connection. The
    // same ping after loseCount() gets nothing and ends it.
    EXPECT_EQ(client.ask(SocketSend0{}).last<SocketRecive0>().mailNum, sizeOf(box.world().demo().mails));
    client.loseCount();
    EXPECT_TRUE(client.ask(SocketSend0{}).bodies.empty());
    EXPECT_FALSE(client.connected());
}

TEST_F(SandboxGame, LeadsANewcomerThroughStarterAndNameEvenOverTwoConnections) {
    EXPECT_EQ(client.logIn("novice").last<SocketRecive1>().login_flag, SocketRecive1::NeedsStarter);
    EXPECT_NE(client.ask(SocketSend9{405000006}).refusal(), "");
    EXPECT_EQ(client.ask(SocketSend9{405000003}).last<SocketRecive1>().login_flag, SocketRecive1::NeedsName);
    // A second choice of starter, as from a repeated click, is passed over in silence and not
    // refused.
    EXPECT_TRUE(client.ask(SocketSend9{405000003}).bodies.empty());

    RawClient second(box);
    // The starter chosen over the first connection is kept, so the second resumes at the name. The
    // first is told that the account has logged in elsewhere.
    EXPECT_EQ(second.logIn("novice").last<SocketRecive1>().login_flag, SocketRecive1::NeedsName);
    EXPECT_EQ(client.listen().refusal(), "该帐号已在别处登录");
    EXPECT_EQ(second.ask(SocketSend2{box.world().demo().name}).refusal(), "该名称已被使用");

    const auto login = second.ask(SocketSend2{"花果山队"}).last<SocketRecive1>();
    EXPECT_EQ(login.login_flag, SocketRecive1::LoggedIn);
    EXPECT_EQ(login.socketPlayerVO.id, box.accounts().channelUser("novice"));
    ASSERT_EQ(login.socketPartners.size(), 1);
    EXPECT_EQ(login.socketPlayerVO.combat, login.socketPartners[0].capacity);
    EXPECT_EQ(std::ranges::count(login.socketItems, Currency::Reputation, &SocketItemVO::tpl), 1);
    EXPECT_TRUE(second.ask(SocketSend2{"花果山队"}).bodies.empty());
}

TEST_F(SandboxGame, SpendsRechargedGoldByLoweringTheCurrencyBelowZero) {
    Player& demo = enterAsDemo();
    const int recharge = demo.recharge;
    const Row pill = box.world().tables().getItem(Item::RerollPill);
    const int price = pill["dh"].entries()[1][1].number();
    const auto held = demo.count(pill.id());
    // Leaves gold for exactly two pills, so that buying three is refused and buying two spends
    // everything.
    demo.pay(Currency::Gold, demo.count(Currency::Gold) - 2 * price);
    client.listen();

    EXPECT_EQ(client.ask(SocketSend6{SocketSend6::Buy, pill.id(), 3}).refusal(), "元宝不足");
    EXPECT_EQ(client.ask(SocketSend6{SocketSend6::Buy, pill.id(), -1}).refusal(), "数量不正确");
    const auto updates = client.ask(SocketSend6{SocketSend6::Buy, pill.id(), 2}).all<SocketRecive8>();
    ASSERT_EQ(updates.size(), 2);
    // The count sent leaves out the recharged gold, which count() includes. With 100 recharged and
    // 20 to spend the client holds -80, and after spending all of it, -100.
    EXPECT_EQ(updates[0].siVO.count, -recharge);
    EXPECT_EQ(updates[1].siVO.count, held + 2);
}

TEST_F(SandboxGame, LeavesNoTraceOfARefusedRequest) {
    Player& demo = enterAsDemo();
    const int card = itemNamed(box.world().tables(), "改名卡");
    const auto cards = demo.count(card);

    EXPECT_THAT(client.ask(SocketSend2{box.world().player(1).name}).types(), ElementsAre(250));
    // The taken name must cost nothing: the card is still there for the next attempt, which uses
    // up one.
    EXPECT_EQ(demo.count(card), cards);

    const Replies renamed = client.ask(SocketSend2{"新名字"});
    EXPECT_THAT(renamed.types(), ElementsAre(8, 20));
    EXPECT_EQ(renamed.last<SocketRecive20>().spVO.name, "新名字");
    EXPECT_EQ(demo.count(card), cards - 1);
}

TEST_F(SandboxGame, SellsLimitedGoodsUpToTheLimitAndOpensPacks) {
    Player& demo = enterAsDemo();
    const ConfigTables& tables = box.world().tables();
    const int pack = tables.getVip(1)["gmviplb"].number();
    const int limit = tables.getGoods(pack)["slxg"].number();

    // The limit covers all purchases together: buying it in full is allowed, and a single one more
    // is refused.
    EXPECT_EQ(client.ask(SocketSend6{SocketSend6::Buy, pack, limit}).last<SocketRecive35>().list.at(0).count, limit);
    EXPECT_EQ(client.ask(SocketSend6{SocketSend6::Buy, pack, 1}).refusal(), "已达到限购数量");

    const Goods content = goodsIn(tables.getItem(pack)["lbsj"]).at(0);
    // Reckoned before the pack is opened, since the player may already hold some of its content.
    const auto expected = demo.count(content.tpl) + content.count;
    EXPECT_EQ(client.ask(SocketSend7{0, demo.stackOf(pack)->id, 1}).refusal(), "");
    EXPECT_EQ(demo.count(content.tpl), expected);
    // Holds only because the demo player has none of these packs before buying.
    EXPECT_EQ(demo.count(pack), limit - 1);
}

TEST_F(SandboxGame, ShowsAnotherTeamSeatBySeat) {
    enterAsDemo();
    const auto weakest = client.ask(SocketSend48{30}).last<SocketRecive48>();
    EXPECT_NE(weakest.list[0].spVO.id, 0);
    // An item's stat is the id of the partner who wears it.
    EXPECT_EQ(weakest.list[0].objItem.at(0).stat, weakest.list[0].spVO.id);
    // An empty seat stays in the list with id 0, so that a position in the list remains the seat's
    // number.
    EXPECT_EQ(weakest.list[4].spVO.id, 0);
    EXPECT_TRUE(weakest.list[4].objItem.empty());
    EXPECT_EQ(client.ask(SocketSend48{999}).refusal(), "该玩家不存在");
}

TEST_F(SandboxGame, SendsWhatAScreenWaitsForFirstAndBringsBackWhatARefusalKept) {
    Player& demo = enterAsDemo();
    const ConfigTables& tables = box.world().tables();
    // Takes only items that nobody wears, whose stat is 0. It returns 0 when there is none, which
    // the assertions below rule out before the ids are used.
    const auto firstOfType = [&](int type) {
        const auto found = std::ranges::find_if(std::views::values(demo.items), [&](const SocketItemVO& item) {
            return item.stat == 0 && tables.getItem(item.tpl)["djlx"].number() == type;
        });
        return found == std::views::values(demo.items).end() ? 0 : (*found).id;
    };
    const int piece = firstOfType(ItemType::Weapon);
    const int pet = firstOfType(ItemType::Pet);
    ASSERT_NE(piece, 0);
    ASSERT_NE(pet, 0);

    // The bag has dropped the piece before it asked to resolve it.
    const Replies refused = client.ask(SocketSend21{.act = SocketSend21::Resolve, .args = {piece, pet}});
    EXPECT_EQ(refused.refusal(), "该道具不是装备");
    // Both items named in the refused request are sent again, though only the pet was at fault, so
    // the bag can show the piece once more.
    ASSERT_EQ(refused.all<SocketRecive8>().size(), 2);
    EXPECT_EQ(refused.all<SocketRecive8>()[0].siVO.id, piece);

    // Training needs an active slot. The slot is activated only when its attack is still 0, as the
    // demo pet may already have one.
    if (PetRules::attackOf(demo.item(pet).base_att, 0) == 0) {
        ASSERT_EQ(client.ask(SocketSend30{SocketSend30::ActivateSlot, pet, {1}}).refusal(), "");
    }
    const auto trained = client.ask(SocketSend30{SocketSend30::Train, pet, {1}}).all<SocketRecive8>();
    ASSERT_EQ(trained.size(), 3);
    EXPECT_EQ(trained[0].siVO.id, pet);
    EXPECT_EQ(trained[1].siVO.tpl, Currency::Silver);

    demo.grant(Item::BeadBase + 1, Bead::MaterialsEach);
    // Without this, the update from the grant would come first in the next replies and hide their
    // real order.
    client.listen();
    const Replies compounded = client.ask(SocketSend6{SocketSend6::Exchange, Item::BeadBase + 6, 1});
    ASSERT_FALSE(compounded.all<SocketRecive8>().empty());
    // The spent beads come first and the silver last among the item updates; the packet of type
    // 250 ends the replies.
    EXPECT_EQ(compounded.all<SocketRecive8>().front().siVO.tpl, Item::BeadBase + 1);
    EXPECT_EQ(compounded.all<SocketRecive8>().back().siVO.tpl, Currency::Silver);
    EXPECT_EQ(compounded.types().back(), 250);

    // A plunder needs an opponent, so the search must have found one first.
    ASSERT_NE(client.ask(SocketSend28{SocketSend28::Search}).last<SocketRecive29>().scVo.tpl, 0);
    const Replies plundered = client.ask(SocketSend28{SocketSend28::Plunder});
    ASSERT_FALSE(plundered.types().empty());
    // The fight has to arrive before the item updates, which are its gains.
    EXPECT_EQ(plundered.types().front(), 14);
    EXPECT_GT(plundered.all<SocketRecive8>().size(), 0) << "the fight was lost, so nothing came after it";
}

TEST_F(SandboxGame, HandsEveryStarterWhatEachTutorialStepNeeds) {
    const ConfigTables& tables = box.world().tables();
    for (int starter = 405000001; starter <= 405000005; ++starter) {
        SCOPED_TRACE(starter);
        RawClient newcomer(box);
        Player& player = enrol(newcomer, starter);
        // Walks forward only, so the steps below must be in rising order. A refused advance leaves
        // this lambda, which keeps the loop from running forever, but the rest of the test goes
        // on.
        const auto walkTo = [&](int step) {
            while (player.tutorialStep < step)
                ASSERT_EQ(newcomer.ask(SocketSend47{SocketSend47::Advance}).refusal(), "");
        };
        const auto holds = [&](int type, auto test) {
            return std::ranges::any_of(std::views::values(player.items), [&](const SocketItemVO& item) {
                const Row row = tables.getItem(item.tpl);
                return row["djlx"].number() == type && test(item, row);
            });
        };

        // The first victory's line promises a weapon, so the loot is one that the starter can wear.
        walkTo(19);
        const Row loot = tables.getItem(player.loot.begin()->second.tpl);
        EXPECT_EQ(loot["djlx"].number(), ItemType::Weapon);
        EXPECT_TRUE(fits(loot, tables.getCharacter(starter), 1));
        walkTo(26);
        EXPECT_TRUE(
            holds(ItemType::Weapon, [&](auto&, const Row& row) { return fits(row, tables.getCharacter(starter), 1); }));
        walkTo(51);
        EXPECT_TRUE(holds(ItemType::Soul, [](auto& item, const Row& row) { return item.count >= soulsNeeded(row); }));
        walkTo(58);
        // Either seat will do, since different starters may place the partner differently.
        EXPECT_TRUE(player.team()[0].id || player.team()[3].id);
        walkTo(60);
        EXPECT_TRUE(player.team()[1].id || player.team()[4].id);
        walkTo(64);
        // This really spends the goods, so the later steps are checked with what remains, as they
        // would be in play.
        EXPECT_NO_THROW(player.pay(goodsIn(tables.getItem(104000102)["dh"].list()[2])));
        walkTo(76);
        EXPECT_TRUE(
            holds(ItemType::Weapon, [](auto& item, const Row& row) { return item.stat && row["pz"].number() >= 2; }));
        EXPECT_NO_THROW(player.pay(goodsIn(tables.getReinforcement(1)[0])));
        walkTo(TutorialOver);
        EXPECT_EQ(newcomer.ask(SocketSend47{}).last<SocketRecive47>().step, TutorialOver);
    }
}

// A state that only this test declares, saved with the player under its own name. Text keys,
// negative numbers and a fixed array must all survive the saving.
struct Diary {
    std::map<QString, std::vector<int>> pages;
    std::array<bool, 2> marks{};
    SAVED_STATE("diary", pages, marks)
};

TEST(SandboxSaves, BringBackThePlayerAndTheFeaturesStates) {
    const QTemporaryDir state;
    QByteArray loginBefore;
    {
        Sandbox box({.stateFolder = state.path()});
        RawClient client(box);
        loginBefore = client.logIn("demo").bodies.at(0);
        client.ask(SocketSend50{SocketSend50::SetVolume, 41});
        box.world().demo().state<Diary>() = {{{"初一", {3, -4}}}, {false, true}};
        // Nothing here calls save(), so the state must reach the folder by itself, as the clock
        // advances or when the box closes.
        EventLoop::getInstance().advance(5000);
    }

    // The second life never looks at the diary, and must still pass it on.
    for (int life = 2; life <= 3; ++life) {
        Sandbox box({.stateFolder = state.path()});
        RawClient client(box);
        // The whole first reply must be the same byte for byte, so anything lost or reordered by
        // saving shows.
        EXPECT_EQ(client.logIn("demo").bodies.at(0), loginBefore);
        EXPECT_EQ(client.ask(SocketSend50{}).last<SocketRecive50>().num, 41);
        if (life == 3) {
            EXPECT_THAT(box.world().demo().state<Diary>().pages["初一"], ElementsAre(3, -4));
            EXPECT_THAT(box.world().demo().state<Diary>().marks, ElementsAre(false, true));
        }
        box.game().save();
    }
}

} // namespace
} // namespace kestu::sandbox
