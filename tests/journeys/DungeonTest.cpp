/*
 * Plays the stage and seat screens as a user would: taps and drags go in, and the packets sent,
 * the texts shown and the sandbox's own player record are compared with what is expected. Stage
 * ids carry area and place in their digits, which lets the helpers build a card's path from a
 * place and read the place back from a card's name. A fight has to be left through leaveFight
 * before the screen beneath it is checked again. Packets pile up in the game's record, so it is
 * cleared wherever a test is about to look at the whole list.
 */
#include "commonModule/models/packets/Packets.h"
#include "gameModule/signals/CommonViewSignalBus.h"
#include "gameModule/views/common/ObjectPool.h"
#include "sandbox/game/Seeding.h"
#include "support/Combat.h"
#include "support/Tutorial.h"

namespace kestu {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Follows the same digit scheme as stageId, with area 51 and place 1, so placesShowing can read
// its place too.
constexpr int FirstElite = 701510100;

// Area 2, place 11 gives 701'000'000 + 20'000 + 1'100 = 701'021'100. The last two digits stay
// zero, and a place has to stay below 100 or it would spill into the area.
int stageId(int area, int place) {
    return 701'000'000 + area * 10'000 + place * 100;
}

QString card(int id) {
    return concat("instancing/stage_", id);
}

// Forgets the packets that opening caused, so that a test sees just those of its own taps.
void openArea(Game& game, int area, InstancingTab tab = InstancingTab::Normal) {
    game.open(inject<CommonViewSignalBus>().instancing_do_open, area, tab);
    game.wait(600);
    game.clearSent();
}

/// The places in their area of the stages whose cards lie in the strip's window.
std::vector<int> placesShowing(Game& game) {
    // Both bounds are taken in stage coordinates, since the strip moves beneath its mask and local
    // positions would not compare.
    const Rect window = game.node("instancing/strip")->mask()->getBounds(stage());
    std::vector<int> places;
    for (const Ref<Node>& each : std::static_pointer_cast<Container>(game.node("instancing/strip"))->children()) {
        // The centre decides, so a card that is cut by the window's edge counts as long as its
        // middle is inside. The place comes from the name: stage_701021100 gives 701021100 / 100 %
        // 100 = 11.
        if (window.contains(each->getBounds(stage()).center()))
            places.push_back(each->name().section('_', 1).toInt() / 100 % 100);
    }
    return places;
}

TEST(Dungeon, TheVeteranFightsStageAfterStageAndHangsOneUp) {
    Game game = Game::loggedIn();
    openArea(game, 2);
    EXPECT_EQ(game.text("instancing/t_name"), "东海龙宫 --- 鲛绡阁");
    EXPECT_THAT(placesShowing(game), ElementsAre(8, 9, 10, 11));
    EXPECT_EQ(game.text(card(stageId(2, 11))), "");
    EXPECT_EQ(game.pictures("instancing/m_item").size(), 3);
    EXPECT_GT(game.node(card(stageId(2, 10)) + "/glyphs")->height(), 100);
    game.screenshot("instancing");

    // The button is read by the same path before and after the win: a won stage changes its label
    // from fighting to hanging up. Place 11 can be fought only after 10 here, as its card has no
    // text before.
    for (const int place : {10, 11}) {
        const QString button = card(stageId(2, place)) + "/btn";
        EXPECT_EQ(game.text(button), "闯　关");
        game.tap(button);
        EXPECT_EQ(game.lastSent(), encode(SocketSend3{stageId(2, place), 0}));
        EXPECT_EQ(leaveFight(game), "p_v_2");
        EXPECT_EQ(game.text(button), "挂　机");
    }
    EXPECT_EQ(game.text("instancing/t_name"), "东海龙宫 --- 潜龙渊");
    EXPECT_EQ(game.player().deeds[sandbox::Deed::WonStage], 2);

    // Now that both are won, the same taps start the hang-up. There is one at a time: tapping 11
    // takes it from 10, whose button offers it again.
    for (const int place : {10, 11})
        game.tap(card(stageId(2, place)) + "/btn");
    EXPECT_EQ(game.player().farm.scene, stageId(2, 11));
    EXPECT_TRUE(game.has(card(stageId(2, 11)) + "/sign"));
    EXPECT_EQ(game.text(card(stageId(2, 10)) + "/btn"), "挂　机");
    EXPECT_EQ(game.text("instancing/t_name"), "东海龙宫 --- 龙宫武库");
    game.tap("instancing/b_help");
    game.waitFor("help");
}

TEST(Dungeon, TheStripTurnsByFourAndReusesItsCards) {
    Game game = Game::loggedIn("demo", [](sandbox::Player& player) {
        for (int place = 1; place <= 13; ++place)
            player.clearedStages.insert(stageId(2, place));
    });
    // Counted before the screen opens, because other screens may hold pooled objects as well; the
    // later checks compare with this number.
    const int figuresBefore = pool().inUse();
    openArea(game, 2);
    // The start point is fixed in the layer and turned into stage coordinates, so each swipe
    // covers the same distance wherever the strip stands.
    const auto swipe = [&](double by) {
        game.drag(game.node("instancing/m_layer")->localToGlobal({520, 280}),
                  game.node("instancing/m_layer")->localToGlobal({520 + by, 280}));
        return placesShowing(game);
    };

    EXPECT_THAT(placesShowing(game), ElementsAre(10, 11, 12, 13));
    EXPECT_THAT(swipe(-300), ElementsAre(10, 11, 12, 13));
    // 210 is the shortest pull that turns a page; at 209 the strip springs back.
    EXPECT_THAT(swipe(209), ElementsAre(10, 11, 12, 13));
    EXPECT_THAT(swipe(210), ElementsAre(6, 7, 8, 9));
    EXPECT_EQ(pool().inUse(), figuresBefore + 12);
    // Turns go by four but stop at the ends. From 2 to 5 a full turn back would start at -2, so it
    // stops at 1; from 9 to 12 a turn on would start at 13, so it stops at 10, the last start that
    // fills the window with 13 stages.
    EXPECT_THAT(swipe(300), ElementsAre(2, 3, 4, 5));
    EXPECT_THAT(swipe(300), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(swipe(-300), ElementsAre(5, 6, 7, 8));
    EXPECT_THAT(swipe(-300), ElementsAre(9, 10, 11, 12));
    EXPECT_THAT(swipe(-300), ElementsAre(10, 11, 12, 13));
    EXPECT_TRUE(game.sent().isEmpty()) << "a drag that ends on a button does not press it";

    game.tap("instancing/m_boss");
    EXPECT_THAT(placesShowing(game), ElementsAre(1, 2, 3));
    // Changing the tab has to hand the former cards' objects back, and closing the screen the
    // rest, or the count would not return to where it began.
    EXPECT_EQ(pool().inUse(), figuresBefore + 1);
    game.tap("instancing/b_close");
    EXPECT_EQ(pool().inUse(), figuresBefore);

    openArea(game, 99);
    EXPECT_THAT(placesShowing(game), ElementsAre());
}

TEST(Dungeon, ASeatIsWonFromItsHolderAndTheCooldownIsCleared) {
    Game game = Game::loggedIn("demo", [](sandbox::Player& player) {
        // Pays away whatever the account holds and grants one, so the question further down can
        // name exactly one token.
        player.pay(Item::SeatToken, player.count(Item::SeatToken));
        player.grant(Item::SeatToken);
    });
    openArea(game, 1, InstancingTab::Boss);
    game.tap(card(FirstElite) + "/btn");
    EXPECT_EQ(game.lastSent(), encode(SocketSend27{FirstElite}));
    EXPECT_EQ(game.text("t_pos"), "5/18");
    EXPECT_EQ(game.text("t_cd"), "00:00");
    EXPECT_FALSE(game.has("b_clear"));

    game.tap("seat_4");
    EXPECT_EQ(game.lastSent(), encode(SocketSend3{FirstElite, 4}));
    EXPECT_EQ(leaveFight(game), "p_v_5");
    EXPECT_THAT(game.text("seat_4").toStdString(), HasSubstr("齐天小队|等级：50"));
    EXPECT_EQ(game.player().farm.scene, FirstElite);
    game.screenshot("instancing-seats");
    game.tap("seat_2");
    EXPECT_EQ(game.toast(), "抢位冷却中，请稍后再试");

    // Read while the token is still in the bag, since the expected packet is put together after it
    // has been used.
    const int token = game.player().stackOf(Item::SeatToken)->id;
    game.clearSent();
    game.tap("b_clear");
    EXPECT_THAT(game.text("t_content").toStdString(), EndsWith("当前拥有：1个"));
    game.confirm();
    // Using the token is followed by a fresh request for the seats, and the answer to that brings
    // the clock back to zero.
    EXPECT_THAT(game.sent(), ElementsAre(encode(SocketSend7{0, token, 1}), encode(SocketSend27{FirstElite})));
    EXPECT_EQ(game.text("t_cd"), "00:00");

    // The pull is measured in whole units, so a window of 858 turns its page from 215 on.
    const double quarter = game.node("p_bossFarm/m_layer/i_mask")->width() / 4;
    // 858 / 4 = 214.5 is rounded up to 215, so this pull is -214 and stays on page 1, and the next
    // one of -215 turns.
    game.drag("seat_5", {1 - std::ceil(quarter), 0});
    EXPECT_EQ(game.text("p_bossFarm/t_page"), "1/2");
    game.drag("seat_5", {-std::ceil(quarter), 0});
    EXPECT_EQ(game.text("p_bossFarm/t_page"), "2/2");
    EXPECT_TRUE(game.has("b_left"));
    EXPECT_FALSE(game.has("b_right"));
    // The second page is the last one, so a longer pull has nowhere to go.
    game.drag("seat_14", {-300, 0});
    EXPECT_EQ(game.text("p_bossFarm/t_page"), "2/2");
    game.tap("seat_18");
    EXPECT_EQ(game.text("t_pos"), "5/18") << "the former seat is given up";
    game.clearSent();
    game.tap("b_clear");
    // The one token was spent above, so the same button now offers to buy and use another.
    game.tapText("购买并使用");
    EXPECT_EQ(game.sent().value(0), encode(SocketSend6{SocketSend6::BuyAndUse, Item::SeatToken, 1}));

    // Two entries, the second without an occupant: seat 3 must vanish, the name's markup must show
    // as plain characters, and a power of 123'456 is shortened to 12万.
    game.push(SocketRecive27{.cd = 2, .data = {SocketOccupantVO{405000001, "<b>甲", 123'456, 100}, std::nullopt}});
    EXPECT_EQ(game.text("seat_1"), "<b>甲|等级：1|战力：12万");
    EXPECT_FALSE(game.has("seat_3"));
    EXPECT_EQ(game.text("t_cd"), "00:02");
    // Just past the two seconds of cooldown, after which there is nothing left to clear.
    game.wait(2100);
    EXPECT_FALSE(game.has("b_clear"));
    game.tap("b_back");
    EXPECT_TRUE(game.has(card(FirstElite) + "/sign"));
}

TEST(Dungeon, ASeatIsAskedForOnceUntilTheServerAnswers) {
    Game game = Game::loggedIn();
    openArea(game, 1, InstancingTab::Boss);
    game.tap(card(FirstElite) + "/btn");
    // Holding back the answer keeps the first request pending, which is the only time in which the
    // second tap must be swallowed.
    game.sandbox().game().held = {SocketSend3::TYPE};
    game.clearSent();

    game.tap("seat_2");
    game.tap("seat_3");
    EXPECT_EQ(game.sent<SocketSend3>().size(), 1) << "taking a seat starts a cooldown";
    game.act([&] { game.sandbox().game().answerHeld(); });
    EXPECT_EQ(game.text("t_pos"), "6/18");
    game.tap("seat_3");
    // The second request does go out, and the toast is the server's refusal because the first seat
    // began a cooldown.
    EXPECT_EQ(game.sent<SocketSend3>().size(), 2) << "answered, the seats may be tapped again";
    EXPECT_EQ(game.toast(), "抢位冷却中，请稍后再试");
}

TEST(Dungeon, TheTutorialsFightsAreWonAndTheFirstStartsTheHangUp) {
    Game game = Game::loggedIn("newcomer", {.arrange = [](sandbox::Sandbox& box) {
                                   sandbox::Player& player = box.player("newcomer");
                                   player.name = "初来乍到";
                                   sandbox::giveStarter(player, 405000004);
                                   // The player's own tutorial counts as done, so the steps tried
                                   // below are those that jumpTo picks.
                                   player.tutorialStep = sandbox::TutorialOver;
                               }});
    Tutorial tutorial(game);
    openArea(game, 1, InstancingTab::Boss);
    EXPECT_THAT(game.text(card(FirstElite)).toStdString(), EndsWith("3级开启"));
    game.tap("instancing/m_normal");

    tutorial.jumpTo(10);
    EXPECT_TRUE(tutorial.pointsAt(card(stageId(1, 1)) + "/btn"));
    tutorial.tapHole();
    EXPECT_EQ(leaveFight(game), "p_v_2");
    tutorial.followUntil(15);
    EXPECT_TRUE(game.has(card(stageId(1, 1)) + "/sign"));
    EXPECT_EQ(game.text(card(stageId(1, 2)) + "/btn"), "闯　关");
    tutorial.followUntil(16);
    EXPECT_FALSE(game.has("instancing"));

    // Each pair holds the step that points at the fight and the step reached once the screen is
    // closed. Together with the fight above that makes four wins in a row, hence stage 4 at the
    // end.
    for (const auto& [fight, afterClosing] : {std::pair(31, 34), std::pair(44, 48), std::pair(72, 75)}) {
        tutorial.jumpTo(fight);
        openArea(game, 1);
        tutorial.tapHole();
        EXPECT_EQ(leaveFight(game), "p_v_2");
        tutorial.followUntil(afterClosing);
        EXPECT_FALSE(game.has("instancing"));
    }
    EXPECT_EQ(game.player().reachedStage(), stageId(1, 4));
}

} // namespace
} // namespace kestu
