/*
 * Checks the leaderboard window by what is visible in it and by the requests its tabs send.
 * Dragging is judged through the first and last rank inside the mask, so the paging test does not
 * depend on how rows are stored. The tab test sends one request per newly chosen board and also
 * balances the signals that show and restore the status strip.
 */
#include "commonModule/models/packets/SocialPackets.h"
#include "gameModule/signals/CommonViewSignalBus.h"
#include "support/Game.h"

namespace kestu {
namespace {

/// The ranks at the top and at the bottom of the window.
QString ranksInView(const Game& game) {
    const auto list = std::static_pointer_cast<Container>(game.node("leaderboard/rows"));
    QStringList ranks;
    for (const Ref<Node>& row : list->children()) {
        // A row counts as visible when its centre lies inside the mask, so one cut off by less
        // than half is still listed.
        if (list->mask()->getBounds(stage()).contains(row->getBounds(stage()).center()))
            ranks
                << std::static_pointer_cast<TextField>(std::static_pointer_cast<Container>(row)->getChildAt(1))->text();
    }
    // However long the board is, at most 15 row nodes may exist, three windows of five.
    EXPECT_LE(list->numChildren(), 15);
    // An empty list gives "-", because value() returns an empty string for an index out of range.
    return ranks.value(0) + "-" + ranks.value(ranks.size() - 1);
}

QString dragRows(Game& game, double by) {
    game.drag("leaderboard/rows", {0, by});
    return ranksInView(game);
}

TEST(Leaderboard, PagesThroughABoardFiveRowsAtATime) {
    Game game = Game::loggedIn();
    game.open(inject<CommonViewSignalBus>().leaderboard_open, LeaderboardStart::Arena);
    EXPECT_EQ(game.lastSent(), hex("35 05"));
    EXPECT_EQ(game.text("t_self"), concat("我的当前排名：", game.player().arenaRank));
    game.screenshot("leaderboard");

    EXPECT_EQ(dragRows(game, 120), "1-5");
    // Sixty pixels are too few to turn the page, so the rows spring back; 120 turn one page.
    EXPECT_EQ(dragRows(game, -60), "1-5");
    for (const char* page : {"6-10", "11-15", "16-20", "21-25", "26-30", "26-30"})
        EXPECT_EQ(dragRows(game, -120), page);
    EXPECT_FALSE(game.has("item_layer/down"));
    EXPECT_EQ(dragRows(game, 120), "21-25");

    SocketRecive53 twelve{.lb_type = 3};
    for (int rank = 1; rank <= 12; ++rank)
        twelve.data.push_back({rank, "<b>队", 1, 1});
    game.push(twelve);
    EXPECT_EQ(game.text("t_self"), "我的当前排名：暂无");
    EXPECT_TRUE(game.has("p_2") && !game.has("p_5") && !game.has("item_layer/up"));
    // The last page stays full instead of showing two rows: with 12 ranks it starts at 12 - 5 + 1
    // = 8. A further drag stays there.
    for (const char* page : {"6-10", "8-12", "8-12"})
        EXPECT_EQ(dragRows(game, -120), page);
}

TEST(Leaderboard, EveryTabAsksForItsBoardAndShowsItsColumns) {
    Game game = Game::loggedIn();
    Scope strip;
    // Opening adds one and recovering takes one away, so 1 means the strip is borrowed and 0 that
    // it was given back.
    int stripShown = 0;
    inject<CommonViewSignalBus>().status_panel_temporary_open.add({&strip, [&] { ++stripShown; }});
    inject<CommonViewSignalBus>().status_panel_recover.add({&strip, [&] { --stripShown; }});
    game.open(inject<CommonViewSignalBus>().leaderboard_open, LeaderboardStart::Plunder);
    EXPECT_EQ(stripShown, 1);

    const auto choose = [&](const char* layer, const char* caption, int board, const char* names) {
        game.clearSent();
        game.tapText(caption, layer);
        // The second tap lands on the tab already chosen and must not ask again; the check below
        // allows a single request.
        game.tapText(caption, layer);
        EXPECT_EQ(game.sent(), QList({encode(SocketSend53{board})})) << caption;
        EXPECT_TRUE(game.has(names)) << caption;
        game.screenshot(concat("leaderboard-", board));
    };
    choose("section_heading_layer", "战力", 1, "p_1");
    choose("section_heading_layer", "善缘", 3, "p_2");
    choose("headline_layer", "奇珍榜", 11, "p_7");
    EXPECT_EQ(game.text("section_heading_layer"), "伙伴|神兵|灵宠");
    EXPECT_FALSE(game.shows("4050"));
    choose("section_heading_layer", "神兵", 12, "p_3");
    choose("section_heading_layer", "灵宠", 13, "p_6");

    // The second row carries -1 where the first has a pet's number, so the board must also cope
    // with a missing pet.
    game.push(SocketRecive53{.lb_type = 13, .data = {{1, "甲", 9, 102000015, 9}, {2, "乙", 9, -1, 9}}});
    const Ref<TextField> pet = game.findText("圣麒麟", "rows");
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->style().color, 0xFF53E5);

    choose("headline_layer", "宗派榜", 21, "p_8");
    EXPECT_TRUE(game.shows("水帘洞天"));
    game.tap("leaderboard/b_close");
    EXPECT_EQ(stripShown, 0);
}

} // namespace
} // namespace kestu
