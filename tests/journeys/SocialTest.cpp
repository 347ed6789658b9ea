/*
 * Plays the social centre: mails and fight reports, enemies and revenge, friends, gifts and the
 * search for strangers. Tests open a tab through openCentre and reach entries with row(), whose
 * index counts the rows on show and not places in the whole list, so after a drag the same path
 * means another entry. That is why several tests note a name or id first and then check that the
 * packet or the server's player matches it. The sandbox world serves as the other side, giving
 * ids, goodwill and friendships to compare with.
 */
#include "gameModule/signals/SocialSignalBuses.h"
#include "support/Combat.h"
#include "support/RawClient.h"

namespace kestu {
namespace {

using testing::ElementsAre;

void openCentre(Game& game, SocialTab tab = SocialTab::SystemMail) {
    game.open(inject<SocializeSignalBus>().doOpen, tab);
}

QString row(int index, const QString& child) {
    return concat("sms/page_1/item_", index, "/", child);
}

// Strips the brackets around the name, so the result can be used to look the player up in the
// world.
QString friendIn(const Game& game, int index) {
    return game.text(row(index, "txt_name")).remove("【").remove("】");
}

// Frames of the three gift buttons. A button that can be used is on frame 1, and frame 3 marks a
// gift that is out of reach: without flowers all three give 3, with ten flowers the result is 1,
// 1, 3.
std::vector<int> offerFrames(const Game& game) {
    return {game.frame("group_0/btn_zs"), game.frame("group_1/btn_zs"), game.frame("group_2/btn_zs")};
}

TEST(Social, AReportIsReplayedAndItsSenderBecomesAnEnemyToTakeRevengeOn) {
    Game game = Game::loggedIn();
    openCentre(game);
    EXPECT_EQ(game.sent().mid(0, 2), QList({hex("2c 00 0000"), hex("2c 0a 0000")}));
    EXPECT_EQ(game.sent<SocketSend24>().size(), 2);
    EXPECT_FALSE(game.has("tabbar_0/txt_count"));
    EXPECT_EQ(game.text("tabbar_1/txt_count"), "2");

    game.tap("tabbar_1");
    game.screenshot("sms");
    EXPECT_EQ(game.text(row(0, "txt_rece_time")), "2小时前");
    game.tap(row(1, "btn_zdhf"));
    EXPECT_EQ(leaveFight(game), "p_d_0");
    game.tap(row(0, "btn_zdhf"));
    EXPECT_EQ(leaveFight(game), "p_v_0");
    // Marks the sender of this report as an enemy. It is player 19, which the revenge packet below
    // carries as 13 in hexadecimal.
    game.tap(row(0, "btn_jwcd"));

    const sandbox::Player& enemy = game.world().player(19);
    game.tap("tabbar_5");
    game.wait(2000);
    game.screenshot("sms-enemies");
    EXPECT_EQ(game.text(row(0, "txt_name")), enemy.name);
    game.tap(row(0, "btn_fuchou"));
    EXPECT_EQ(game.lastSent(), hex("1c 03 00000013"));
    EXPECT_EQ(leaveFight(game), "p_v_0");
    // A second revenge on the same day ends in a message and starts no fight.
    game.tap(row(0, "btn_fuchou"));
    EXPECT_EQ(game.toast(), "今天已经报过仇了");

    for (int left = 3; left > 0; --left)
        game.tap(row(0, "btn_shanchu"));
    EXPECT_TRUE(game.has("sms/mc_zw"));
    game.tap("sms/btn_close");
    // Opens the centre again, directly on this tab, to show that the removed enemies do not come
    // back.
    openCentre(game, SocialTab::Enemies);
    game.tap("tabbar_5");
    game.wait(2000);
    game.screenshot("sms-empty");
    EXPECT_TRUE(game.has("sms/mc_zw"));
    EXPECT_FALSE(game.has("tabbar_1/txt_count"));
    EXPECT_EQ(game.text("tabbar_3/txt_count"), "2");
    game.cutConnection();
    EXPECT_FALSE(game.has("sms"));
}

TEST(Social, MailsPageByRowsAndOnlyNewsOfAFriendHaveButtons) {
    Game game = Game::loggedIn("demo", [](sandbox::Player& player) {
        player.mails.clear();
        // The newest mail stands on top, so these are sent in reverse. The last one merely begins
        // with the word for friend and must not get the button that real friend news has.
        for (const char* text : {"六", "五", "四", "三", "好友在句首"})
            player.mail(text);
    });
    const int otherId = game.sandbox().addPlayer("other", "白龙马", 20).id;
    RawClient other(game.sandbox());
    other.logIn("other");
    // Another client befriends the player, which puts a sixth mail above the five.
    other.ask(SocketSend44{SocketSend44::AddFriend, "齐天小队"});
    game.wait();

    openCentre(game);
    EXPECT_FALSE(game.has(row(1, "btn_zdhf")));
    game.tap(row(0, "btn_zdhf"));
    EXPECT_TRUE(game.player().friends.contains(otherId));

    // A drag that starts on a button must not scroll. The same drag on the text moves two rows,
    // from the first of the six mails to the third, which is already the end of the list.
    game.drag(row(0, "btn_jwcd"), {0, -80});
    EXPECT_FALSE(game.has("sms/btn_up"));
    game.drag(row(2, "txt_msg"), {0, -80});
    EXPECT_EQ(game.text(row(0, "txt_msg")), "三");
    EXPECT_FALSE(game.has("sms/btn_down"));
    game.drag(row(2, "txt_msg"), {0, 80});
    EXPECT_EQ(game.text(row(0, "txt_msg")), "白龙马把你加为好友了。");
    game.tap(row(0, "btn_jwcd"));
    EXPECT_EQ(game.sent<SocketSend48>().at(0).parId, otherId);
    EXPECT_TRUE(game.has("partnerInfo"));
}

TEST(Social, AStrangerIsBefriendedAndGivenFlowersOnceADay) {
    Game game =
        Game::loggedIn("demo", [](sandbox::Player& player) { player.pay(Item::Flower, player.count(Item::Flower)); });
    openCentre(game);
    game.tap("tabbar_4");
    game.screenshot("sms-friends");
    game.tap("btn_addFriends");
    game.screenshot("sms-add");
    // The name is typed with a space in front and a wide space inside, and is still found, so both
    // are dropped before the search.
    game.type("txt_searchName", " 云中　鹤");
    game.tap("Panel_addFriends/btn_search");
    EXPECT_FALSE(game.has("Panel_addFriends/item_1"));
    game.tap("item_0/btn_jiejiao");
    EXPECT_EQ(game.frame("item_0/btn_jiejiao"), 3);
    // Fetches other strangers. The button in the reused row must return to frame 1 and not keep
    // the state of the person just asked.
    game.tap("btn_change");
    EXPECT_EQ(game.frame("item_0/btn_jiejiao"), 1);
    game.tap("sms/btn_close");
    EXPECT_EQ(friendIn(game, 0), "云中鹤");
    EXPECT_TRUE(game.text("txt_fcount").startsWith("你当前拥有5位好友"));

    const sandbox::Player& other = game.world().player("云中鹤");
    const std::int64_t goodwill = other.count(Currency::Goodwill);
    // All flowers were paid away at the start, so no gift can be given. The panel is opened again
    // after the purchase to see the buttons with ten flowers.
    game.tap(row(0, "btn_liwu"));
    EXPECT_THAT(offerFrames(game), ElementsAre(3, 3, 3));
    game.tap("panel_sh/btn_add");
    game.pickQuantity(10);
    EXPECT_EQ(game.lastSent(), encode(SocketSend6{SocketSend6::Buy, Item::Flower, 10}));
    game.tap("panel_sh/btn_close");
    game.tap(row(0, "btn_liwu"));
    EXPECT_THAT(offerFrames(game), ElementsAre(1, 1, 3));
    game.wait(4000);
    game.screenshot("sms-gift");

    game.tap("group_1/btn_zs");
    EXPECT_THAT(offerFrames(game), ElementsAre(3, 3, 3));
    EXPECT_EQ(game.text("txt_hysy"), concat("  善缘值：", goodwill + 10));
    EXPECT_EQ(game.text("panel_sh/txt_syz"), "我的善缘值：130");
    EXPECT_TRUE(game.text(row(0, "txt_dj")).endsWith(concat(":", goodwill + 10)));

    game.tap("panel_sh/btn_close");
    game.tap("sms/btn_close");
    // With a hundred flowers at hand, a shortage can no longer be what blocks the three buttons;
    // the gift already given is.
    game.player().grant(Item::Flower, 100);
    openCentre(game, SocialTab::Friends);
    game.tap(row(1, "btn_liwu"));
    EXPECT_THAT(offerFrames(game), ElementsAre(3, 3, 3));
}

TEST(Social, NewDataNeverPutsOneFriendInThePlaceOfAnother) {
    Game game = Game::loggedIn();
    openCentre(game);
    game.tap("tabbar_4");
    game.tap(row(0, "btn_liwu"));
    // Buys one flower so that the smallest gift can be given later.
    game.tap("panel_sh/btn_add");
    game.pickQuantity(1);
    game.tap("panel_sh/btn_close");

    game.drag(row(1, "txt_dj"), {0, -60});
    const QString shown = friendIn(game, 0);
    const int id = game.world().player(shown).id;
    game.tap(row(0, "btn_liwu"));
    // New data arrives while the gift panel is open over a scrolled list. The list must stay where
    // it is and the gift must still go to the friend that was picked.
    game.player().grant(Item::Flower);
    game.wait();
    EXPECT_EQ(friendIn(game, 0), shown);
    game.tap("group_0/btn_zs");
    EXPECT_EQ(game.sent<SocketSend7>().at(0).target, id);
    game.tap("panel_sh/btn_close");

    game.tap(row(0, "btn_qiecuo"));
    EXPECT_EQ(game.sent<SocketSend52>().at(0).id, id);
    leaveFight(game);
    game.tap(row(0, "btn_shanchu"));
    EXPECT_FALSE(game.player().friends.contains(id));

    // Read again because the removal has put another friend into the first row.
    const QString first = friendIn(game, 0);
    game.tap(row(0, "btn_tallk"));
    EXPECT_FALSE(game.has("sms"));
    EXPECT_EQ(game.text("txt_send"), concat("/", first, " "));
}

TEST(Social, AListOfStrangersArrivingMidDragLeavesNoArrowsOverIt) {
    Game game = Game::loggedIn();
    openCentre(game);
    game.tap("tabbar_4");
    const Point from = game.spotOn(*game.node(row(1, "txt_dj")));
    stage().pressPointer(from);
    // Drags in six moves of 12, up to 72 in all, with time between them so that the list follows.
    // The pointer stays down afterwards.
    for (int step = 1; step <= 6; ++step) {
        game.wait(33);
        stage().movePointer(from - Point{0, 12.0 * step});
    }
    const sandbox::Player& stranger = game.world().player("云中鹤");
    // The strangers arrive between the last move and the release. The release and the second that
    // follows must not bring the arrows of the friend list back over the new panel.
    game.push(SocketRecive44{.srVO = {.relaVect = {{stranger.id, stranger.name, 0, 10, 5}}}});
    stage().releasePointer(from - Point{0, 72});
    game.wait(1000);

    EXPECT_TRUE(game.has("Panel_addFriends/item_0"));
    EXPECT_FALSE(game.has("sms/btn_up") || game.has("sms/btn_down"));
    game.tap("item_0/btn_jiejiao");
    EXPECT_EQ(game.lastSent(), encode(SocketSend44{SocketSend44::AddFriend, stranger.name}));
}

} // namespace
} // namespace kestu
