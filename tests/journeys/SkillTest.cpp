/*
 * Follows the drawing, upgrading, rerolling and awakening of partner skills on the skill screen,
 * including purchases that fail, a lost connection and a server that does not answer. withNovices
 * builds a team of two without skills, openScreen shows it and clears the sent list, and rollOut
 * waits for the running marker and names the skill it stopped on. That name is then compared with
 * the one in the partner's slot. The tests lean on the order of recruiting, because the bull king
 * is looked up as the first partner and the monkey as the last.
 */
#include "commonModule/models/packets/Packets.h"
#include "gameModule/signals/TeamSignalBuses.h"
#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/guide/GuideManage.h"
#include "support/Tutorial.h"
#include "utils/PartnerGrowth.h"

namespace kestu {
namespace {

using sandbox::Player;
using testing::ElementsAre;

constexpr int Monkey = 405'000'001;
constexpr int BullKing = 405'000'028;
constexpr Millis LongestRoll = 5900;

/// The bull king, who can awaken, and after him the monkey, who cannot; neither has a skill.
Game withNovices(int pills, int gold) {
    return Game::loggedIn("demo", [=](Player& player) {
        // The team is emptied before the two are recruited in this order, so that bullKing() finds
        // its partner at the front of the map.
        player.partners.clear();
        player.recruit(BullKing, 15).stat = 1;
        player.recruit(Monkey).stat = 2;
        // Removes every stack of pills first, so the player ends up with exactly the number passed
        // in.
        std::erase_if(player.items, [](const auto& entry) { return entry.second.tpl == Item::RerollPill; });
        if (pills > 0)
            player.grant(Item::RerollPill, pills);
        // Pays away whatever exceeds the wanted sum: with 1000 gold and 100 wanted, 900 go. The
        // account must start with at least that much.
        player.pay(Currency::Gold, player.count(Currency::Gold) - gold);
    });
}

// Returns a reference into the server's own player, so a test can give the partner skills by
// assigning to it.
SocketPartnerVO& bullKing(Game& game) {
    return game.player().partners.begin()->second;
}

void openScreen(Game& game, PartnerSlot start = {}) {
    game.open(inject<SkillSignalBus>().doOpen, start);
    game.wait(1200);
    game.clearSent();
}

/// Adds a stack after the one of the same template, as a server that limits stacks does. The screen counts the first.
void addStack(Game& game, int tpl, int count) {
    game.act([&] {
        const SocketItemVO stack = game.world().makeItems(tpl, count).front();
        game.player().items[stack.id] = stack;
        game.player().update(stack);
    });
}

/// Waits for the roll to end, and gives the name in the cell where the marker came to rest.
QString rollOut(Game& game) {
    // The marker is held by reference before the wait, so its position can still be read should
    // the screen drop it when the roll ends.
    const Ref<Node> marker = game.node("rollMC");
    game.wait(LongestRoll);
    for (int cell = 0; cell < 8; ++cell) {
        // The marker rests exactly on a cell, so the positions are compared for equality. If none
        // of the eight matches, the empty name returned fails the comparison in the test.
        if (game.node(concat("skill", cell))->position() == marker->position())
            return game.text(concat("skill", cell));
    }
    return {};
}

TEST(Skills, AreDrawnUpgradedAndRerolled) {
    Game game = withNovices(0, 100);
    const int id = bullKing(game).id;
    // A second stack of 25 pages that must not show: the counter further down reads 200 and not
    // 225.
    addStack(game, config().getSkill(301'210'101)["jnxxjnsid"].number(), 25);
    openScreen(game);
    EXPECT_EQ(game.frame("btn_up"), 3);
    EXPECT_FALSE(game.has("btn_prior"));

    // The first draw costs nothing and asks no question. Two taps in a row must still send one
    // request.
    game.doubleTap("b_xl");
    game.screenshot("skill-rolling");
    EXPECT_EQ(game.frame("btn_skill_initiative_use/levelMC"), 6);
    const QString drawn = rollOut(game);
    EXPECT_THAT(game.sent(), ElementsAre(encode(SocketSend57{SocketSend57::Reroll, id, 1})));
    EXPECT_EQ(game.text("btn_skill_initiative_use/txt_skill_name"), drawn);
    EXPECT_EQ(game.text("skill/txt_num"), "战狂技能残页   200/30");

    game.tap("btn_up");
    game.confirm();
    EXPECT_EQ(game.lastSent(), encode(SocketSend57{SocketSend57::Upgrade, id, 1}));
    EXPECT_EQ(game.frame("btn_skill_initiative_use/levelMC"), 2);
    EXPECT_EQ(game.text("skill/txt_level"), "20级");
    EXPECT_EQ(game.frame("btn_up"), 3);

    game.clearSent();
    game.tap("b_xl");
    EXPECT_EQ(game.text("t_content"), "洗练将重新随机获得一个技能\n洗神丹:0/1\n价格：20元宝。");
    game.confirm();
    const QString redrawn = rollOut(game);
    // The missing pill is bought before the reroll that uses it, and 100 - 20 leaves the 80 gold
    // checked below.
    EXPECT_THAT(game.sent(), ElementsAre(encode(SocketSend6{SocketSend6::Buy, Item::RerollPill, 1}),
                                         encode(SocketSend57{SocketSend57::Reroll, id, 1})));
    EXPECT_NE(redrawn, drawn);
    EXPECT_EQ(game.text("skilluse/txt_skill_name"), redrawn);
    EXPECT_EQ(game.player().count(Currency::Gold), 80);
    game.screenshot("skill");

    game.tap("btn_next");
    game.tap("btn_skill_passivity_use1/skillMC");
    game.tap("btn_skill_awaken_use/skillMC");
    EXPECT_EQ(game.toast(), "黄色品质以上的伙伴才能觉醒");
    EXPECT_EQ(game.text("txt_skill_explain"), "被动\n0点");

    // The awakening stays within reach beside the draw, whatever slot is selected; the server refuses this partner.
    const int monkey = game.player().partners.rbegin()->second.id;
    game.clearSent();
    game.tap("b_awaken");
    EXPECT_THAT(game.sent(), ElementsAre(encode(SocketSend57{SocketSend57::DrawAwakening, monkey, 0})));
}

TEST(Skills, APurchaseBeyondThePurseStartsNoDrawAndSpoilsNoLaterOne) {
    Game game = withNovices(1, 30);
    // Three pills in two stacks, of which the screen counts one. An awakening reroll needs five,
    // so it offers four for 4 * 20 = 80 gold, more than the 30 in the purse.
    addStack(game, Item::RerollPill, 2);
    bullKing(game).skills = {{301'210'105, Skill::ActiveSlot}};
    openScreen(game, {0, Skill::AwakenSlot, false});
    EXPECT_FALSE(game.has("b_xl"));
    game.tap("b_awaken");
    const QString awakened = rollOut(game);
    EXPECT_EQ(game.text("btn_skill_awaken_use/txt_skill_name"), awakened);
    game.screenshot("skill-awakened");

    game.clearSent();
    game.tap("b_xl");
    EXPECT_EQ(game.text("t_content"), "洗练将重新随机获得一个觉醒技能\n洗神丹:1/5\n价格：4*20元宝。");
    game.confirm();
    EXPECT_THAT(game.sent(), ElementsAre(encode(SocketSend6{SocketSend6::Buy, Item::RerollPill, 4})));
    // The purchase failed, so no reroll was sent and no marker may run. The active skill needs a
    // single pill, which is there, and its reroll below has to start as usual.
    EXPECT_FALSE(game.has("rollMC"));

    game.tap("btn_skill_initiative_use/skillMC");
    EXPECT_EQ(game.text("skill/txt_level"), "技能满级无法升级");
    game.tap("b_xl");
    game.confirm();
    EXPECT_TRUE(game.has("rollMC"));
    // The connection breaks in mid-roll. The wait lets the whole time of the roll pass with its
    // screen gone.
    game.cutConnection();
    game.wait(LongestRoll);
    EXPECT_FALSE(game.has("skill"));
}

TEST(Skills, AStrayResultMovesNoLaterRollAndARerollLeavesTheTutorialAlone) {
    Game game = withNovices(1, 0);
    bullKing(game).skills = {{301'210'301, Skill::ActiveSlot}};
    game.act([&] { game.player().update(bullKing(game)); });
    Tutorial tutorial(game);
    tutorial.jumpTo(90);
    openScreen(game);
    // A result nobody asked for. It must not be kept as the goal of a later roll: the unanswered
    // one below comes to rest on skill0.
    game.push(SocketRecive58{SocketRecive58::Skill, {1, 301'210'501}});

    // Drops the reroll requests, so the roll has to end without a result.
    game.sandbox().game().ignored = {57};
    game.tap("b_xl");
    // Being at tutorial step 90 is not enough to put a guide over the question.
    EXPECT_FALSE(game.has("guide_mask"));
    game.decline();

    // While any guide is pending the hand points at the answer, and a tap beside it gives that answer.
    guide().isHeaven = true;
    game.tap("b_xl");
    game.screenshot("skill-guided");
    game.tap("guide_mask");
    EXPECT_FALSE(game.has("guide_mask"));
    EXPECT_TRUE(game.has("rollMC"));
    EXPECT_EQ(rollOut(game), game.text("skill0"));
    EXPECT_EQ(tutorial.step(), 90);
    EXPECT_LE(guide().currType(), 90);

    // The reroll that got no answer lets go of its button.
    game.wait(AnswerHold::AnswerTimeout);
    game.tap("b_xl");
    // Starts a guide while the question is already open, and expects one mask, not a second on top
    // of it.
    game.act([] { guide().showGuide2(GuideConst::GUIDE_HEAVEN_1); });
    EXPECT_TRUE(guide().getIsGuide());
    EXPECT_EQ(game.count("guide_mask"), 1);
}

} // namespace
} // namespace kestu
