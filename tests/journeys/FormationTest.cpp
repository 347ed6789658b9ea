/*
 * Plays the formation screen: placing partners, learning, using and raising lines, compounding
 * beads, and the part of the tutorial that leads through all this. Tests arrange the sandbox
 * player before acting, because the expected packets and counts follow from exactly which partners
 * and beads it holds. Drags use stage points computed from the position nodes, so they need the
 * screen to be open. openScreen() empties the list of sent packets, so later comparisons cover
 * only the test's own actions.
 */
#include "commonModule/models/packets/Packets.h"
#include "gameModule/signals/TeamSignalBuses.h"
#include "gameModule/views/common/ObjectPool.h"
#include "gameModule/views/guide/GuideManage.h"
#include "sandbox/game/Seeding.h"
#include "support/Tutorial.h"
#include "utils/FormationRules.h"

namespace kestu {
namespace {

using namespace GuideConst;
using sandbox::Player;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Monkey = 405'000'001;
constexpr int Nezha = 405'000'002;
constexpr int DragonGirl = 405'000'003;
constexpr int Rabbit = 405'000'005;
constexpr int Disabled = 3;

// Clears the beads the player already has before granting, so the counts are exact. The keys are
// numbers added to BeadBase, and the kind one rank higher lies 5 further on: 1 is compounded into
// 6.
void hold(Player& player, const std::map<int, int>& beads) {
    std::erase_if(player.items, [](const auto& entry) { return Bead::isBead(entry.second.tpl); });
    for (const auto& [number, count] : beads)
        player.grant(Item::BeadBase + number, count);
}

int idOf(Game& game, int tpl) {
    const auto partners = std::views::values(game.player().partners);
    // Dereferences the result of the search, so the player must have a partner of this template.
    // The id is the server's own and has to be looked up after login.
    return (*std::ranges::find(partners, tpl, &SocketPartnerVO::tpl)).id;
}

// A partner's id opens the screen to choose a place for that partner; 0 opens it for arranging all
// of them.
void openScreen(Game& game, int partnerId = 0) {
    game.open(inject<ZhenfaSignalBus>().doOpen, partnerId);
    game.wait(500);
    game.clearSent();
}

Point bodyOn(Game& game, int position) {
    // Seventy above the position's origin, which hits the standing figure and not the base beneath
    // it.
    return game.node(concat("mc_par_", position))->localToGlobal({0, -70});
}

/// A position's base, at its rim, and its label.
Point baseOf(Game& game, int position) {
    return game.node(concat("mc_par_", position))->localToGlobal({-60, 4});
}

Point labelOf(Game& game, int position) {
    return game.node(concat("num", position))->getBounds(stage()).center();
}

QByteArray study(int formation) {
    return encode(SocketSend6{SocketSend6::Compose, Formation::bookOf(formation), 1});
}

TEST(Formation, PartnersAreDraggedBetweenPositionsAndCalledFromTheReserve) {
    Game game = Game::loggedIn("demo", [](Player& player) {
        player.partners.clear();
        // stat is the position in the line. 龙女 is given none and so waits in the reserve.
        player.recruit(Monkey).stat = 1;
        player.recruit(Nezha).stat = 2;
        player.recruit(DragonGirl);
    });
    const int monkey = idOf(game, Monkey);
    const int figures = pool().inUse();
    openScreen(game);
    EXPECT_EQ(game.text("txt_zhenfa"), "一阶锐金阵");

    game.drag(bodyOn(game, 1), bodyOn(game, 4));
    EXPECT_THAT(game.sent(), ElementsAre(encode(SocketSend16{monkey, 4})));
    EXPECT_EQ(game.text("t_name4"), "孙悟空");
    EXPECT_FALSE(game.has("t_name1"));
    EXPECT_TRUE(game.has("mc_par_1/vacant"));
    game.screenshot("ZhenFa-vacant");

    // From bare ground, from an empty position, off the field, and back to where it began.
    game.clearSent();
    game.drag(bodyOn(game, 5) - Point{0, 250}, bodyOn(game, 2));
    game.drag(bodyOn(game, 1), bodyOn(game, 2));
    game.drag(bodyOn(game, 4), bodyOn(game, 5) - Point{0, 250});
    // Ends ten units from its start on the same position. It must count neither as a move nor as a
    // tap, which would open partnerInfo.
    game.drag(bodyOn(game, 4), bodyOn(game, 4) + Point{10, 10});
    EXPECT_THAT(game.sent(), IsEmpty());
    EXPECT_FALSE(game.has("partnerInfo"));

    game.drag(bodyOn(game, 4), bodyOn(game, 2));
    EXPECT_EQ(game.text("t_name2"), "孙悟空");
    // Dropping on an occupied position swaps the two: 哪吒 goes to 4, where 孙悟空 came from.
    EXPECT_EQ(game.text("t_name4"), "哪吒");

    // A position takes a drop on its base and on its label as on its figure, and a press there too.
    game.clearSent();
    game.drag(bodyOn(game, 2), labelOf(game, 3));
    game.drag(baseOf(game, 3), baseOf(game, 2));
    EXPECT_THAT(game.sent(), ElementsAre(encode(SocketSend16{monkey, 3}), encode(SocketSend16{monkey, 2})));

    game.tapAt(bodyOn(game, 2));
    game.wait(1000);
    game.tap("partnerInfo/card_0/btn_main");
    EXPECT_EQ(game.text("t_name2"), "龙女");
    game.tap("ZhenFa/btn_close");

    openScreen(game, monkey);
    // While a place is being chosen for one partner, figures cannot be dragged: the list below
    // holds only the choice of position 5, which also closes the screen.
    game.drag(bodyOn(game, 2), bodyOn(game, 3));
    game.tap("btn_change5");
    EXPECT_THAT(game.sent(), ElementsAre(encode(SocketSend16{monkey, 5})));
    EXPECT_FALSE(game.has("ZhenFa"));
    EXPECT_EQ(pool().inUse(), figures);
}

TEST(Formation, ALineIsLearnedUsedAndRaised) {
    Game game = Game::loggedIn("demo", [](Player& player) {
        hold(player, {{2, 3}, {3, 1}, {7, 3}, {8, 2}});
        // Each raise adds 5 to a line's number, as 102 becomes 107 below. 130 is already at the
        // top of its line, so it shows a text in place of materials and cannot be raised.
        player.formations.insert(130);
    });
    openScreen(game);
    game.screenshot("ZhenFa");
    game.tap("b_exchange");
    game.tap("zhenfa1");
    // The line needs two beads of number 3 and the player has one, so it can be neither learned
    // nor used until another is granted.
    EXPECT_EQ(game.text("materialIcon1/t_num"), "1/2");
    EXPECT_EQ(game.frame("btn_study"), Disabled);
    EXPECT_EQ(game.frame("btn_use"), Disabled);
    game.wait(500);
    game.screenshot("ZhenFa-lines");

    game.player().grant(Item::BeadBase + 3);
    game.wait();
    game.tap("btn_study");
    EXPECT_FALSE(game.has("btn_study"));
    EXPECT_EQ(game.text("materialIcon0/t_name"), "二阶木灵珠");
    game.tap("btn_use");
    EXPECT_THAT(game.takeSounds(), Contains("shiyongzhenfa"));
    EXPECT_EQ(game.frame("zhenfa0/useIcon"), 1);
    EXPECT_EQ(game.frame("zhenfa1/useIcon"), 2);

    game.tap("btn_up");
    EXPECT_EQ(game.text("t_zl2"), "战力:200");
    game.screenshot("ZhenFa-preview");
    game.tap("b_y");
    // Raising the line in use also puts the raised one into use, without a tap on btn_use. By then
    // the beads of numbers 7 and 8 are spent, so the next raise is disabled.
    EXPECT_THAT(game.sent(), ElementsAre(study(102), encode(SocketSend23{102}), study(107), encode(SocketSend23{107})));
    game.tap("btn_up");
    EXPECT_EQ(game.frame("b_y"), Disabled);

    game.tap("zhenfa4");
    EXPECT_TRUE(game.has("t_sm"));
    EXPECT_FALSE(game.has("materialIcon0"));
    EXPECT_EQ(game.frame("btn_up"), Disabled);

    game.tap("btn_back");
    EXPECT_EQ(game.text("txt_zhenfa"), "二阶青木阵");
}

TEST(Formation, BeadsAreCompounded) {
    Game game = Game::loggedIn("demo", [](Player& player) { hold(player, {{1, 12}, {2, 4}}); });
    openScreen(game);
    const auto silver = game.player().count(Currency::Silver);
    game.tap("b_com");
    EXPECT_EQ(game.text("t_lz"), "一阶火灵珠:12/5");
    game.screenshot("ZhenFa-compound");

    game.tap("b_hc");
    // Nine are asked for, but 12 beads at 5 a try allow only 12 / 5 = 2.
    game.pickQuantity(9);
    EXPECT_THAT(game.sent(), ElementsAre(encode(SocketSend6{SocketSend6::Exchange, 104'100'006, 2})));
    EXPECT_TRUE(game.shows("合成信息"));
    game.confirm();
    const auto made = game.player().count(104'100'006);
    EXPECT_EQ(game.text("hlz/t_num"), concat("数量:", made));
    // Compounding can fail, so the test works from what was made. A success takes 5 beads and a
    // failure 2: with one of each, 12 - 5 - 2 = 5 remain. Silver is charged for both tries either
    // way, 2000 each.
    EXPECT_EQ(game.text("t_lz"), concat("一阶火灵珠:", 12 - 5 * made - 2 * (2 - made), "/5"));
    EXPECT_EQ(game.player().count(Currency::Silver), silver - 4000);

    game.tap("mlz/Icon");
    game.tap("b_hc");
    EXPECT_EQ(game.toast(), "一阶木灵珠数量不足无法合成");
    game.tap("b_3");
    EXPECT_EQ(game.text("t_hc"), "四阶木灵珠");
    EXPECT_EQ(game.text("t_yl"), "银两:50000");

    // A material of a line leads to its recipe, and back to the lines.
    game.tap("btn_back");
    game.tap("b_exchange");
    game.tap("materialIcon1/pzIcon");
    EXPECT_EQ(game.text("t_hc"), "二阶土灵珠");
    game.tap("btn_back");
    game.tap("zhenfa1");
    game.tap("materialIcon1/pzIcon");
    // Water beads cannot be compounded, so the tap still opens the compounding page but shows the
    // fire bead there.
    EXPECT_EQ(game.toast(), "水灵珠无法从合成获取");
    EXPECT_EQ(game.text("t_hc"), "二阶火灵珠");
}

class FormationTutorial : public testing::TestWithParam<int> {};

TEST_P(FormationTutorial, DeploysASecondPartnerAndLearnsALine) {
    const auto arrange = [](sandbox::Sandbox& box) {
        Player& player = box.addPlayer("newcomer", "初出茅庐", 4);
        player.partners.clear();
        player.formations.clear();
        // GetParam() is static, so the lambda can call it without capturing the test.
        sandbox::giveStarter(player, GetParam());
    };
    Game game = Game::loggedIn("newcomer", Game::Options{.arrange = arrange});
    Tutorial tutorial(game);
    tutorial.jumpTo(GUIDE_ZHENFA_0);

    tutorial.followUntil(GUIDE_ZHENFA_ADD_3);
    game.screenshot("ZhenFa-tutorial");
    // The second drag ends on the label of the position that it leads to, which the hole takes in.
    tutorial.followUntil(GUIDE_ZHENFA_ADD_5);
    // The two holes mark where the drag starts and where it ends; both must exist before their
    // centres are read.
    game.waitUntil([&] { return tutorial.holes().size() == 2; });
    game.screenshot("ZhenFa-tutorial-front");
    const Point to = tutorial.holes().at(1).center();
    // Which front position the guide picks depends on the starter, so it is read from the hole
    // itself. The drop then goes to that position's label, not to the hole's centre.
    const int front = game.node("mc_par_2")->getBounds(stage()).contains(to) ? 2 : 5;
    game.drag(tutorial.holes().at(0).center(), labelOf(game, front));
    game.wait(600);
    EXPECT_EQ(tutorial.step(), GUIDE_ZHENFA_ADD_6);
    tutorial.followUntil(GUIDE_ZHENFA_ADD_6);
    game.waitFor("guide/dialog_s");
    game.screenshot("guide-back-row");
    // The markers of the back row's frames nod towards them, and stay on the screen all the way.
    for (int frame = 0; frame < 20; ++frame, game.wait(30)) {
        for (const char* marker : {"guide/mc1", "guide/mc2"}) {
            const Rect drawn = game.node(marker)->getBounds(stage());
            ASSERT_GE(drawn.x, 0) << marker;
            ASSERT_GE(drawn.y, 0) << marker;
        }
    }
    for (const int step : {GUIDE_ZHENFA_4, GUIDE_ZHENFA_5, GUIDE_ZHENFA_6, GUIDE_ZHENFA_11}) {
        tutorial.followUntil(step);
        // A new item arriving in the middle of a step must not end the guide; the bead is granted
        // at four different steps to cover more than one page.
        game.player().grant(Item::BeadBase + 5);
        game.wait();
        EXPECT_TRUE(guide().getIsGuide()) << "a new item took step " << step << " away";
    }
    tutorial.followUntil(GUIDE_BATTLE_FOUR_0);
    EXPECT_FALSE(game.has("ZhenFa"));
    EXPECT_EQ(game.player().formation, 102);
    // Of the five positions two are taken, by the starter and the second partner, and an empty one
    // has id 0.
    EXPECT_EQ(std::ranges::count(game.player().team(), 0, &SocketPartnerVO::id), 3);
}

// With the one nobody stands on position 5 when the hand shows the second drag, with the other the starter does.
INSTANTIATE_TEST_SUITE_P(WithStarter, FormationTutorial, testing::Values(Monkey, Rabbit));

} // namespace
} // namespace kestu
