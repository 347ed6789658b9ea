/*
 * Covers the partner screens: roster, souls, feeding, ascension, detail sheets, another player's
 * team, and the tutorial through them. Most tests shape the sandbox player before login, open the
 * screen in one of its modes, and compare the texts shown and packets sent with the sandbox's own
 * records. Those records change as soon as the sandbox answers, so ids needed later are read
 * before the action that uses them up. Pictures are compared by pixel, and pooled figures by how
 * many are in use.
 */
#include "commonModule/models/packets/Packets.h"
#include "gameModule/models/PartnerModel.h"
#include "gameModule/signals/CommonViewSignalBus.h"
#include "gameModule/signals/TeamSignalBuses.h"
#include "gameModule/views/common/ObjectPool.h"
#include "gameModule/views/common/PictureSlot.h"
#include "libs/services/ZDAssetsCacheService.h"
#include "libs/services/ZDSpriteManager.h"
#include "support/Tutorial.h"

namespace kestu {
namespace {

using sandbox::Player;
using testing::Contains;
using testing::ElementsAre;

/// font1 and font2, which stay for good once they have arrived.
constexpr int GlyphSheets = 2;

constexpr int Monkey = 405'000'001;
constexpr int Pig = 405'000'006;
constexpr int Shrimp = 405'000'017;
constexpr int Crab = 405'000'018;
constexpr int Imp = 405'000'019;
constexpr int Bear = 405'000'023;

// Partner and soul numbers differ by a fixed distance: the bear, 405'000'023, has the soul
// 108'000'023.
constexpr int soulOf(int character) {
    return character - 297'000'000;
}

/// Leaves the player the monkey alone, at level 1 on position 1, with no souls and no gear.
void startOver(Player& player) {
    player.partners.clear();
    // Items of the currency type are spared, so the player can still pay for what the test does.
    std::erase_if(player.items, [&](const auto& entry) {
        return player.world().tables().getItem(entry.second.tpl)["djlx"].number() != ItemType::Currency;
    });
    player.recruit(Monkey).stat = 1;
}

// Finds the first partner of that kind and returns the sandbox's live record, not a copy. The
// player must hold one, since the result of the search is dereferenced without a check.
SocketPartnerVO& partnerOf(Game& game, int tpl) {
    return *std::ranges::find(std::views::values(game.player().partners), tpl, &SocketPartnerVO::tpl);
}

void openScreen(Game& game, PartnerMode mode = PartnerMode::Normal, int position = 0) {
    game.open(inject<PartnerSignalBus>().doOpen, mode, position);
    game.wait(300);
    // Drops whatever login and opening have sent, so the tests see only packets caused by their
    // own taps.
    game.clearSent();
}

/// The pixels of the pictures that show in a node, in the order of the tree, with the slots' own apart.
struct Looks {
    std::vector<std::vector<std::uint32_t>> slots;
    std::vector<std::vector<std::uint32_t>> pictures;
};

void collectLooks(const Node& node, Looks& looks) {
    // A hidden node ends the walk for its whole branch, so visible children of a hidden parent are
    // not collected either.
    if (!node.visible())
        return;
    // Slots are tried before plain bitmaps, so a node goes into only one of the two lists. Slots
    // without a picture yet add nothing, which is why the caller waits first and checks that the
    // lists are not empty.
    if (const auto* slot = dynamic_cast<const PictureSlot*>(&node); slot && slot->image())
        looks.slots.push_back(slot->image().argb());
    else if (const auto* bitmap = dynamic_cast<const Bitmap*>(&node); bitmap && bitmap->image())
        looks.pictures.push_back(bitmap->image().argb());
    if (const auto* container = dynamic_cast<const Container*>(&node)) {
        for (const Ref<Node>& child : container->children())
            collectLooks(*child, looks);
    }
}

Looks looksOf(const Game& game, const QString& path) {
    Looks looks;
    collectLooks(*game.node(path), looks);
    return looks;
}

bool says(const Game& game, const QString& path, const QString& piece) {
    return game.text(path).contains(piece);
}

TEST(Partners, TheRosterPagesByArrowsAndSwipesAndGivesItsFiguresBack) {
    Game game = Game::loggedIn();
    // Taken before the screen opens; the same number after closing shows that every figure it
    // borrowed went back to the pool.
    const int figures = pool().inUse();
    openScreen(game);
    game.screenshot("partnerInfo");
    EXPECT_EQ(game.text("txt_page"), "1 / 3");
    EXPECT_FALSE(game.has("panel_survey/btn_left"));

    const Point figure = game.spotOn(*game.node("par1"));
    game.takeSounds();
    // Nine pixels are enough for a swipe, as the sound shows. The length adds nothing: 300 pixels
    // the other way must end on page 1, and 60 pixels move on by one page.
    game.drag(figure, figure + Point{-9, 0});
    EXPECT_THAT(game.takeSounds(), ElementsAre("qiehuanfenye"));
    game.drag(figure, figure + Point{300, 0});
    EXPECT_EQ(game.text("txt_page"), "1 / 3");
    game.drag(figure, figure + Point{-60, 0});
    EXPECT_EQ(game.text("txt_page"), "2 / 3");
    game.tap("panel_survey/btn_right");
    game.screenshot("partnerInfo-reserve");
    EXPECT_FALSE(game.has("panel_survey/btn_right"));
    EXPECT_EQ(game.text("card_11"), "");

    game.tap("btn_soul");
    game.screenshot("partnerInfo-souls");
    game.tap("btn_survey");
    game.tapText("升  级", "card_0");
    game.screenshot("partnerInfo-feeding");
    game.drag("R_list/row_2", {0, -140});
    // The list comes to rest with a row at its top edge, at y = 4, wherever the drag ends.
    EXPECT_EQ(game.node("R_list/row_1")->y(), 4);
    game.drag("R_list/row_3", {0, -150});
    EXPECT_EQ(game.node("R_list/row_3")->y(), 4);
    game.tap("btn_right_up");
    EXPECT_FALSE(game.has("btn_right_up"));
    EXPECT_EQ(game.text("txt_upLevel"), game.text("txt_nowLevel"));

    game.tap("panel_upgrade/btn_close");
    EXPECT_FALSE(game.has("partnerInfo"));
    EXPECT_EQ(pool().inUse(), figures);
    EXPECT_TRUE(game.sent().isEmpty());
}

TEST(Partners, PicturesAndFiguresLetGoByTheirCachesComeBackWhenTheirScreensOpenAgain) {
    Game game = Game::loggedIn();
    // One visit gathers the pictures from the warehouse and the figure from the roster, closing
    // both screens again so that nothing on display keeps them in the caches.
    const auto visit = [&] {
        game.open(inject<BagSignalBus>().doOpen, BagTab::Warehouse);
        game.wait(600);
        const Looks items = looksOf(game, "bag/page_1");
        game.tap("bag/btn_close");
        openScreen(game);
        const Looks figures = looksOf(game, "par1");
        game.tap("partnerInfo/btn_close");
        return std::pair(items.slots, figures.pictures);
    };
    const auto [pictures, figures] = visit();
    ASSERT_FALSE(pictures.empty());
    ASSERT_FALSE(figures.empty());

    // The caches hold on to what was shown lately, even when asked to keep nothing, so the test
    // first waits out that time. Without the wait letGo(0) would leave entries behind, and the
    // second visit would not prove that pictures are loaded again.
    game.wait(BudgetCache<QString, Asset>::ShownLately + 100);
    ZDAssetsCacheService::getInstance().letGo(0);
    sprites().letGo(0);
    EXPECT_EQ(ZDAssetsCacheService::getInstance().heldBytes(), 0);
    EXPECT_EQ(sprites().heldSheets(), GlyphSheets) << "only the glyph sheets stay";

    const auto [picturesAgain, figuresAgain] = visit();
    EXPECT_EQ(picturesAgain, pictures);
    EXPECT_EQ(figuresAgain, figures);
    EXPECT_GT(sprites().heldSheets(), GlyphSheets);
}

TEST(Partners, SoulsComposeAPartnerWhoIsThenDeployedAndAscends) {
    Game game = Game::loggedIn("demo", [](Player& player) {
        startOver(player);
        player.grant({{soulOf(Crab), 39}, {soulOf(Monkey), 50}, {soulOf(Bear), 100}});
    });
    openScreen(game, PartnerMode::Soul);
    // Only the bear can be composed: it has 100 souls of the 50 needed. The monkey is already in
    // the team, and the crab's 39 are too few.
    EXPECT_EQ(game.text("infoMC"), "1");
    EXPECT_TRUE(says(game, "card_0", "黑熊精-魂|数量:|100/50|职业:|斗将"));
    game.tap("card_1/btn_main");
    game.tap("card_2/btn_main");
    // The sandbox leaves the first compose packet unanswered. The second tap must not send
    // another, although the sandbox would answer again by then, so one packet is counted. Only the
    // tap after the wait goes through.
    game.sandbox().game().ignored = {6};
    game.tap("card_0/btn_main");
    game.sandbox().game().ignored = {};
    game.tap("card_0/btn_main");
    game.wait(1300);
    EXPECT_EQ(game.sent().size(), 1);
    game.tap("card_0/btn_main");
    game.wait(300);
    game.screenshot("partnerInfo-composing");
    // The number sent is that of neither the soul, 108'000'023, nor the partner, 405'000'023.
    EXPECT_EQ(game.lastSent(), encode(SocketSend6{SocketSend6::Compose, 107'000'023, 1}));

    game.tap("btn_survey");
    EXPECT_FALSE(game.has("infoMC"));
    EXPECT_TRUE(says(game, "card_1", "黑熊精"));
    game.tap("panel_survey/btn_close");

    openScreen(game, PartnerMode::Layout, 2);
    // When opened to fill a position the screen offers no way to the souls, and choosing a partner
    // closes it.
    EXPECT_FALSE(game.has("btn_soul"));
    game.tapText("上  阵", "card_0");
    EXPECT_THAT(game.sent(), ElementsAre(encode(SocketSend16{partnerOf(game, Bear).id, 2})));
    EXPECT_FALSE(game.has("partnerInfo"));

    openScreen(game);
    EXPECT_EQ(game.count("deployed"), 2);
    game.tapText("飞升", "card_0");
    game.screenshot("partnerInfo-ascension");
    EXPECT_EQ(game.text("flyTips/t_num"), "孙悟空-魂:50/50");
    game.tap("btn_fly");
    // Ascending keeps the partner's id but raises its kind by 10'000, from 405'000'001 to
    // 405'010'001. The sandbox has answered by now, so it has to be looked up under the new
    // number.
    EXPECT_EQ(game.lastSent(), encode(SocketSend63{partnerOf(game, Monkey + 10'000).id}));
    EXPECT_EQ(game.findText("孙悟空", "card_0")->style().color, 0xFFF222);
    game.tapText("飞升", "card_0");
    EXPECT_FALSE(game.has("flyTips"));
}

TEST(Partners, FeedingGivesTheLevelPreviewedAndNeverPassesTheTeams) {
    Game game = Game::loggedIn("demo", [](Player& player) {
        startOver(player);
        player.recruit(Pig, 100);
        const int shrimp = player.recruit(Shrimp).id;
        player.grant(Item::TutorialLoot);
        // The stat of a piece of gear holds the id of the partner wearing it; 0 means it lies in
        // the bag, as checked after the meal.
        player.stackOf(Item::TutorialLoot)->stat = shrimp;
        player.grant({{soulOf(Bear), 30}, {soulOf(Imp), 2}});
    });
    // Built before anything is fed, because the shrimp and the imp's souls no longer exist
    // afterwards. The two lists of souls run in parallel: two of the imp's and six of the bear's.
    const SocketSend19 meal{partnerOf(game, Monkey).id,
                            {game.player().stackOf(soulOf(Imp))->id, game.player().stackOf(soulOf(Bear))->id},
                            {2, 6},
                            {partnerOf(game, Shrimp).id}};
    // The monkey's five statistics at levels 1, 2, 10 and 11: the column of the level reached shows one level more.
    const QString level1 = "36\n24\n12\n6\n12", level2 = "43\n29\n14\n7\n14";
    const QString level10 = "99\n69\n30\n15\n30", level11 = "106\n74\n32\n16\n32";
    openScreen(game);
    game.tapText("升  级", "card_0");
    EXPECT_EQ(game.text("txt_upLevel"), "1");
    EXPECT_EQ(game.text("txt_now"), level1);
    EXPECT_EQ(game.text("txt_last"), level2) << "nothing chosen";

    game.tap("L_list/row_1");
    EXPECT_EQ(game.toast(), "伙伴等级将要超过队伍等级，无法选中");
    EXPECT_EQ(game.text("txt_upLevel"), "1");
    game.tap("L_list/row_0");
    EXPECT_EQ(game.toast(), "当前伙伴穿着装备，吞噬伙伴装备将返还包裹！");
    // Only two souls are held, so the third tap must change nothing and the number stays at 0.
    for (int taps = 0; taps < 3; ++taps)
        game.tap("R_list/row_0");
    EXPECT_EQ(game.text("R_list/row_0"), "巡山小妖-魂|数量:|0||");

    const Point held = game.spotOn(*game.node("R_list/row_1"));
    // Holding the pointer keeps adding souls. In 1050 ms it takes six of the bear's 30, which is
    // the 6 in the packet and leaves the 24 seen further down.
    stage().pressPointer(held);
    game.wait(1050);
    stage().releasePointer(held);
    game.wait(500);
    EXPECT_EQ(game.text("txt_exp"), "305/4065");
    EXPECT_EQ(game.text("txt_upLevel"), "10");
    EXPECT_EQ(game.text("txt_last"), level11);
    game.screenshot("partnerInfo-picked");

    game.takeSounds();
    // The second tap of the pair must not feed again: one packet is expected.
    game.doubleTap("btn_check");
    game.wait(400);
    EXPECT_THAT(game.sent(), ElementsAre(encode(meal)));
    EXPECT_EQ(game.text("txt_nowLevel"), "10");
    EXPECT_EQ(game.text("txt_now"), level10);
    EXPECT_EQ(game.text("txt_last"), level11) << "nothing chosen";
    EXPECT_THAT(game.takeSounds(), Contains("shengji"));
    EXPECT_FALSE(game.has("L_list/row_1"));
    EXPECT_EQ(game.player().stackOf(Item::TutorialLoot)->stat, 0);

    game.tap("blue_option");
    EXPECT_EQ(game.text("R_list/row_0"), "黑熊精-魂|数量:|0||");
    game.tap("greed_option");
    // Choosing the second option switches the first off and gives its souls back, so the bear's
    // row returns from 0 to 24.
    EXPECT_EQ(game.frame("blue_option"), 1);
    EXPECT_EQ(game.text("R_list/row_0"), "黑熊精-魂|数量:|24||");

    // The pig was the last partner left to feed, so its dismissal by the server must empty the
    // open list at once and also reach the roster behind it.
    game.act([&] { game.player().dismiss({partnerOf(game, Pig).id}); });
    EXPECT_TRUE(game.has("l_zw"));
    game.tap("panel_upgrade/btn_back");
    EXPECT_FALSE(game.shows("猪八戒"));
}

TEST(Partners, TheSheetsAgreeWithTheServerAndLeadOnToGearAndSkills) {
    Game game = Game::loggedIn();
    openScreen(game);
    // The detail sheet opens on the first partner, so the monkey's index in the model is the
    // number of steps to the right.
    const int place = inject<PartnerModel>().self().indexOfKey(partnerOf(game, Monkey).id);
    game.tap("par0");
    for (int step = 0; step < place; ++step)
        game.tap("panel_detail/btn_right");

    SocketRecive42 guild;
    guild.sfVo.factionName = game.player().faction;
    guild.sfVo.godExp = {0, 6400, 0, 0};
    // Client and sandbox each work out the statistics themselves, so both need the same guild
    // bonus: 6400 experience at index 1 for the one, level 3 at index 1 for the other.
    game.player().beastLevels = {0, 3, 0, 0};
    game.push(guild);
    game.act([&] { game.player().update(partnerOf(game, Monkey)); });
    const PartnerStats stats = game.player().statsOf(partnerOf(game, Monkey));
    const QString attack = concat(stats.physicalAttack.min, "-", stats.physicalAttack.max);
    game.screenshot("partnerInfo-detail");
    EXPECT_EQ(game.text("txt_phy_ack"), attack);
    EXPECT_EQ(game.text("txt_hp"), toText(stats.hp));

    game.tap("btn_attribute");
    game.screenshot("partnerInfo-attributes");
    EXPECT_EQ(game.text("txt_phy_ack"), attack);
    EXPECT_NE(game.text("txt_gold_def"), "0");
    game.tap("panel_attribute/btn_back");
    EXPECT_EQ(game.text("panel_detail/txt_name"), "孙悟空");

    Scope listener;
    std::vector<std::pair<int, int>> opened;
    // Both signals carry the same kind of slot, so one recorder serves them. Removing the
    // listeners keeps the gear and skill screens from covering the sheet between taps.
    for (Signal<PartnerSlot>* signal : {&inject<ChangeEquipSignalBus>().doOpen, &inject<SkillSignalBus>().doOpen}) {
        signal->removeAll();
        signal->add({&listener, [&](PartnerSlot slot) { opened.emplace_back(slot.index, slot.slot); }});
    }
    for (const char* cell : {"btn_equip10", "btn_equip11", "btn_skill_awaken_use"})
        game.tap(cell);
    // Gear cells 10 and 11 lead to slots 0 and 1, and the awakening skill to slot 3, each with the
    // monkey's own index.
    EXPECT_THAT(opened, ElementsAre(std::pair(place, 0), std::pair(place, 1), std::pair(place, 3)));
}

TEST(Partners, AnotherPlayersTeamIsReadOnlyAndSkipsEmptySeats) {
    Game game = Game::loggedIn();
    Scope listener;
    bool recovered = false;
    inject<CommonViewSignalBus>().status_panel_recover.add({&listener, [&] { recovered = true; }});
    SocketRecive48 team;
    // Only seats 1 and 4 are filled. The sheet therefore opens on seat 1, and a single step right
    // skips 2 and 3 to reach the last partner, where the arrow disappears.
    team.list[1].spVO = {.id = 7, .tpl = Pig, .exp = 120, .stat = 2};
    team.list[4].spVO = {.id = 8, .tpl = Imp, .stat = 5, .skills = {{404, 2}}};
    game.clearSent();
    game.push(team);
    game.wait(300);

    EXPECT_EQ(game.text("panel_detail/txt_name"), "猪八戒");
    EXPECT_EQ(game.text("panel_detail/txt_level"), "等级:3");
    EXPECT_FALSE(game.has("panel_detail/btn_back"));
    // These cells lead to other screens for one's own team, but here the taps must have no effect:
    // no packet may have been sent by the end.
    game.tap("btn_skill_initiative_use");
    game.tap("btn_skillMC");
    game.tap("btn_equip2");
    game.tap("panel_detail/btn_right");
    EXPECT_FALSE(game.has("panel_detail/btn_right"));
    game.tap("btn_attribute");
    EXPECT_EQ(game.text("txt_crit"), "45%");
    game.tap("panel_attribute/btn_close");

    EXPECT_TRUE(recovered);
    EXPECT_TRUE(game.sent().isEmpty());
    EXPECT_TRUE(game.sent<SocketSend47>().empty());
}

TEST(Partners, TheTutorialFeedsComposesAndDeploys) {
    Game game = Game::loggedIn("demo", [](Player& player) {
        startOver(player);
        // Composing the bear takes 50 souls, which leaves one for the feeding lesson before it.
        // With fewer the second lesson could not finish.
        player.grant(soulOf(Bear), 51);
    });
    Tutorial tutorial(game);
    const auto walk = [&](int from, int to, PartnerMode mode, int position) {
        // The step is set before the screen opens, so that the screen finds its lesson waiting.
        // Each lesson has to end with the screen closed, or the next one would open over it.
        tutorial.jumpTo(from);
        game.open(inject<PartnerSignalBus>().doOpen, mode, position);
        tutorial.followUntil(to);
        EXPECT_FALSE(game.has("partnerInfo"));
    };

    walk(35, 43, PartnerMode::Normal, 0);
    EXPECT_EQ(partnerOf(game, Monkey).exp, 360);
    walk(50, 54, PartnerMode::Normal, 0);
    // Stops the test if nothing was composed, as the last lookup needs the bear to exist.
    ASSERT_EQ(game.player().partners.size(), 2);
    walk(55, 56, PartnerMode::Layout, 4);
    EXPECT_EQ(partnerOf(game, Bear).stat, 4);
}

} // namespace
} // namespace kestu
