/*
 * Plays the guild screens from founding, joining and expulsion to offices, offerings, the
 * contribution shop and the guild war. The tests act through the client by node name and compare
 * its packets byte for byte with encoded requests, while the sandbox answers as the server. Where
 * a state is hard to reach by play, pushRecord() or a pushed packet puts it into the client
 * directly, and the sandbox is told to ignore some packet types so that its answers do not replace
 * that state. Many steps wait for a slide to end, because a row or card that is still moving does
 * not take the next tap as a resting one would.
 */
#include "commonModule/models/packets/Packets.h"
#include "gameModule/models/FactionModel.h"
#include "gameModule/views/common/ObjectPool.h"
#include "support/Combat.h"
#include "support/RawClient.h"

namespace kestu {
namespace {

using testing::ElementsAre;
using testing::Not;

// The guild that request() names by default; tests in which the player is in another guild, or in
// none, have to pass a name.
constexpr const char* Home = "水帘洞天";
// Forty units are enough to turn a list by a page, whereas the drag of 10 in the list test is not.
constexpr Point Up{0, -40};
constexpr Point Down{0, 40};

// Calls startsWith() of the argument itself, so that it works on the QString that game.text()
// returns.
MATCHER_P(Begins, piece, "") {
    return arg.startsWith(piece);
}

/// A player of level 10 without a guild.
Game loggedInAlone() {
    return Game::loggedIn(
        "loner", Game::Options{.arrange = [](sandbox::Sandbox& box) { box.addPlayer("loner", "独行客", 10); }});
}

// What opens depends on the membership: factionRanking for a player without a guild, factionInfo
// for a member. The wait lets the request be answered and the screen settle.
void openGuild(Game& game) {
    game.open(inject<FactionSignalBus>().doOpen);
    game.wait(400);
}

void openTab(Game& game, const QString& tab) {
    game.tap(tab);
    game.wait(400);
}

// Gives the whole encoded packet, so a comparison with it checks the act, the guild's name and the
// list together.
QByteArray request(SocketSend40::Act act, const QString& name = Home, const std::vector<int>& list = {}) {
    return encode(SocketSend40{act, name, list});
}

/// Sends the client its guild's record with some changes.
void pushRecord(Game& game, const std::function<void(SocketFactionVO&)>& change) {
    // Changes a copy and sends it through the client's packet handling instead of touching the
    // model. The client must already hold its guild's record. The sandbox keeps its own record, so
    // its next answer undoes the change unless SocketSend40 is ignored.
    SocketFactionVO record = *inject<FactionModel>().self();
    change(record);
    game.push(SocketRecive42{record});
}

/// Taps a member and gives the labels of the strip.
QString tapMember(Game& game, const QString& name) {
    // The search is limited to the member rows because the same name may stand elsewhere on the
    // screen. The point lies a little inside the label, and the wait gives the strip time to open.
    game.tapAt(game.findText(name, "factionInfo/rows")->localToGlobal({10, 10}));
    game.wait(700);
    // Line breaks within the labels are dropped, so the expected strings need only the | between
    // one label and the next.
    return game.text("factionInfo/strip").remove('\n');
}

TEST(Faction, AFounderLandsOnTheJoinRuleAndCanDissolveTheGuild) {
    Game game = loggedInAlone();
    game.tap("menu/b_controller");
    game.wait(600);
    game.tap("menu/b_faction");
    game.wait(400);
    EXPECT_EQ(game.lastSent(), request(SocketSend40::List, ""));
    game.screenshot("factionRanking");

    game.tap("btn_kslp");
    game.screenshot("factionRanking-founding");
    game.clearSent();
    game.type("txt_facName", "一二三四五六七");
    game.tap("kslpMC/btn_yes");
    EXPECT_EQ(game.toast(), "宗派名称不可超过六个汉字！");
    // Nothing usable is left of this input, so it is refused as empty and not sent as a name.
    game.type("txt_facName", "@ #");
    game.tap("kslpMC/btn_yes");
    EXPECT_EQ(game.toast(), "宗派名称不可为空");
    EXPECT_TRUE(game.sent().isEmpty());

    // The name and the player's record both announce the new guild.
    int mainScreens = 0;
    Scope watch;
    // Adds 1 when a node named factionInfo enters the stage, which catches a screen that is opened
    // and closed again before the test could look. The listener hangs on watch, declared after the
    // counter and so destroyed before it.
    stage().nodeEntered.add({&watch, [&](Node* node) { mainScreens += node->name() == "factionInfo"; }});
    game.tap("btn_random");
    const QString name = game.text("txt_facName");
    game.tap("kslpMC/btn_yes");
    game.wait(2500);
    EXPECT_EQ(game.sent().front(), request(SocketSend40::Create, name));
    EXPECT_EQ(mainScreens, 1);
    // A founder skips both the ranking and the main screen and lands on factionCheck, where the
    // join rule is set.
    EXPECT_FALSE(game.has("factionRanking") || game.has("factionInfo"));

    game.tap("factionCheck/setMC/gou3");
    // The letter is not taken over: the saved rule carries 5000. The level is still missing at
    // this point, so the first attempt to save is refused.
    game.type("txt_zl", "5a000");
    game.tap("btn_save");
    EXPECT_EQ(game.toast(), "请输入文本框输入条件~~");
    game.type("txt_dj", "10");
    game.wait(2500);
    game.screenshot("factionCheck-rule");
    game.tap("btn_save");
    // The third choice goes out as 2, followed by the power and the level that an applicant needs.
    EXPECT_EQ(game.lastSent(), request(SocketSend40::SetJoinRule, name, {2, 5000, 10}));
    EXPECT_FALSE(game.has("setMC"));
    game.screenshot("factionCheck-empty");

    openTab(game, "btn_activity");
    game.tapText("前往地府");
    EXPECT_FALSE(game.has("inferno")) << "it opens at level 22";

    openTab(game, "btn_info");
    EXPECT_FALSE(game.has("btn_quit"));
    game.tap("btn_dissolve");
    game.confirm();
    game.wait(200);
    // Dissolving has no act of its own here: it is a Leave that carries the founder's own id.
    EXPECT_EQ(game.lastSent(), request(SocketSend40::Leave, name, {game.player().id}));
    openGuild(game);
    EXPECT_THAT(game.text("factionRanking/rows"), Not(HasText(name)));
}

TEST(Faction, TheListPagesAndAMemberJoinsBrowsesAndLeaves) {
    Game game = loggedInAlone();
    openGuild(game);
    EXPECT_TRUE(game.has("b_down") && !game.has("b_up"));
    // Too short to turn the page, so the first guild stays in view.
    game.drag("factionRanking/rows", {0, -10});
    EXPECT_TRUE(game.shows("凌霄宝阁"));
    game.takeSounds();
    game.tapText("申  请", "rows/info0");
    EXPECT_EQ(game.lastSent(), request(SocketSend40::Apply, "凌霄宝阁"));
    EXPECT_TRUE(game.has("info0/bm_mc"));
    game.screenshot("factionRanking-applied");
    game.wait(800);
    EXPECT_THAT(game.takeSounds(), ElementsAre("putongdianji", "qiehuanfenye")) << "a tap lets the rows settle too";

    game.drag("factionRanking/rows", Up);
    EXPECT_THAT(game.takeSounds(), ElementsAre("qiehuanfenye"));
    EXPECT_TRUE(game.shows("方寸学舍") && !game.shows("凌霄宝阁"));
    EXPECT_TRUE(game.has("b_up") && !game.has("b_down"));

    // Replaces the list while its second page is shown. A contribution of 159 means level 1 with
    // room for 16, so the first guild is full and the tap on it sends nothing; the second has 16
    // of 136.
    game.push(SocketRecive41{{{"满员", 0, 159, "甲", 16}, {"方寸学舍", 3, 1'600'000, "乙", 16}}});
    EXPECT_EQ(game.text("rows/info1"), "2|方寸学舍|11|乙|16/136|0|申  请") << "a shorter list shows its last page";
    game.clearSent();
    game.tapText("申  请", "rows/info0");
    EXPECT_TRUE(game.sent().isEmpty());
    // The rows settle after a tap, and the next tap has to wait for that.
    game.wait(800);
    // This guild takes the applicant in without a leader's consent, so the member's screen
    // replaces the ranking.
    game.tapText("申  请", "rows/info1");
    game.wait(400);

    std::vector<double> places;
    for (const char* tab : {"btn_info", "btn_god", "btn_activity", "btn_log", "btn_contribution"})
        places.push_back(game.node(tab)->x());
    // The tabs stand 146 apart without a gap, 100 + 4 * 146 = 684, although the tab for
    // applications is withheld from a plain member.
    EXPECT_THAT(places, ElementsAre(100, 246, 392, 538, 684));
    for (const char* withheld : {"btn_check", "btn_amend", "btn_renownUP", "btn_dissolve", "factionRanking"})
        EXPECT_FALSE(game.has(withheld)) << withheld;
    EXPECT_EQ(tapMember(game, "长安故人"), "私聊|加为好友|查看资料");
    game.screenshot("factionInfo-member");

    openTab(game, "btn_activity");
    game.clearSent();
    game.tapText("立即参加");
    EXPECT_TRUE(game.sent().isEmpty());

    openTab(game, "btn_info");
    openTab(game, "btn_ranking");
    game.clearSent();
    // Seen by a member, the ranking is for reading only: no application goes out and there is no
    // founding button.
    game.tapText("申  请", "rows/info1");
    EXPECT_TRUE(game.sent().isEmpty());
    EXPECT_FALSE(game.has("btn_kslp") || game.has("factionInfo"));
    game.wait(800);
    game.tap("factionRanking/btn_close");

    openGuild(game);
    game.tap("btn_quit");
    game.confirm();
    game.wait(200);
    EXPECT_FALSE(game.has("factionInfo"));
    openGuild(game);
    EXPECT_TRUE(game.has("factionRanking/btn_kslp"));
}

TEST(Faction, AnExpelledPlayerNeverSeesTheOldGuildAgain) {
    Game game = Game::loggedIn("guest", Game::Options{.arrange = [](sandbox::Sandbox& box) {
                                   box.addPlayer("guest", "过路客", 30).faction = Home;
                               }});
    openGuild(game);
    game.tap("factionInfo/btn_close");
    // A second connection acts as the leader, so the expulsion reaches the client under test as
    // news from the server while its guild screen is closed.
    RawClient leader(game.sandbox());
    leader.logIn("demo");
    leader.ask(SocketSend40{SocketSend40::Expel, Home, {game.world().player("过路客").id}});
    game.wait();

    // From here the client knows only the name of its new guild, because its request for the
    // record stays unanswered. The screen must then be empty instead of showing the old guild, and
    // quitting must ask nothing.
    game.sandbox().game().ignored = {SocketSend40::TYPE};
    game.world().player("过路客").faction = "方寸学舍";
    game.push(SocketRecive40{"方寸学舍"});
    openGuild(game);
    EXPECT_EQ(game.text("txt_facName"), "");
    game.tap("btn_quit");
    EXPECT_FALSE(game.has("popup_with_button"));

    game.sandbox().game().ignored = {};
    // Changing tabs asks for the record again, and this time it is answered.
    openTab(game, "btn_log");
    openTab(game, "btn_info");
    EXPECT_EQ(game.text("txt_facName"), "宗派名称:方寸学舍");
    game.cutConnection();
    EXPECT_FALSE(game.has("factionInfo"));
}

TEST(Faction, TheLeaderAdmitsPromotesAndWritesAndTheLogTellsOfIt) {
    Game game = Game::loggedIn();
    const int newcomer = game.world().player("逍遥散仙").id;
    openGuild(game);
    game.screenshot("factionInfo");
    EXPECT_EQ(game.text("btn_check/t_num"), "2");
    game.tap("btn_dissolve");
    EXPECT_EQ(game.toast(), "宗派中还有其他成员，无法解散");
    game.wait(2500);

    openTab(game, "btn_check");
    game.screenshot("factionCheck");
    game.tapText("同  意", "rows/info0");
    EXPECT_EQ(game.lastSent(), request(SocketSend40::Accept, Home, {newcomer}));
    EXPECT_THAT(game.text("factionCheck/rows"), Begins("云中鹤|24|"));
    game.tap("btn_all_no");
    // Rejecting all names the one applicant still left, not the one accepted just before.
    EXPECT_EQ(game.lastSent(), request(SocketSend40::Reject, Home, {game.world().player("云中鹤").id}));
    EXPECT_TRUE(game.has("noRequests"));

    openTab(game, "btn_info");
    EXPECT_FALSE(game.has("btn_check/infoMC"));
    EXPECT_EQ(tapMember(game, "齐天小队"), "私聊|加为好友|查看资料");
    EXPECT_EQ(tapMember(game, "蟠桃园丁"), "转让宗主|解除副宗|私聊|加为好友|查看资料|踢出宗派");
    game.screenshot("factionInfo-strip");
    // Starting a drag on the list closes the strip, which otherwise would stay beside a row that
    // has moved.
    game.drag(game.findText("齐天小队", "rows")->localToGlobal({10, 10}), {360, 100});
    EXPECT_FALSE(game.has("factionInfo/strip"));
    EXPECT_THAT(tapMember(game, "逍遥散仙"), Begins("转让宗主|提拔副宗"));
    game.tapText("提拔");

    // The list shrinks and is sorted anew under the question.
    pushRecord(game, [](SocketFactionVO& record) { record.member.resize(2); });
    EXPECT_TRUE(game.has("rows/info0") && !game.has("btn_up"));
    // The question remembers the member and not the row: although the record shrank to two members
    // meanwhile, the request carries the newcomer's id.
    game.confirm();
    EXPECT_EQ(game.lastSent(), request(SocketSend40::Promote, Home, {newcomer}));
    EXPECT_THAT(game.text("rows/info2"), Begins("逍遥散仙|41|副宗主"));

    game.tap("btn_amend");
    // Four characters repeated twelve times make 48, and the notice keeps 45, so it ends in a lone
    // "<". The tags must appear as typed and not as bold text.
    game.type("noticeMC/txt_notice", QString("<b>勤").repeated(12));
    game.screenshot("factionInfo-notice");
    game.tap("noticeMC/btn_yes");
    EXPECT_EQ(game.text("factionInfo/txt_notice"), QString("<b>勤").repeated(12).left(45));

    openTab(game, "btn_log");
    game.screenshot("factionLog");
    // The newest event comes first, so the promotion stands above the entry, and the times are
    // listed in the same order.
    EXPECT_THAT(game.text("txt_event"), Begins("逍遥散仙被提拔为副宗主\n逍遥散仙加入了宗派\n"));
    EXPECT_THAT(game.text("txt_time"), Begins("刚刚\n刚刚\n15分钟前\n"));
    const Ref<Node> lines = game.node("eventMC");
    EXPECT_NEAR(game.findText("刚刚")->textHeight(), lines->height(), 30);
    // Both columns move as one, whichever of them is dragged. The drags are longer than the way
    // left, so the checks find the limits: the lower edge stops at 554 and the upper one at 130.
    game.drag("txt_event", {0, -250});
    EXPECT_EQ(lines->y() + lines->height(), 554);
    game.drag("txt_time", {0, 250});
    EXPECT_EQ(lines->y(), 130);

    openTab(game, "btn_info");
    tapMember(game, "逍遥散仙");
    game.tapText("加为");
    EXPECT_EQ(game.lastSent(), encode(SocketSend44{SocketSend44::AddFriend, "逍遥散仙"}));
    tapMember(game, "蟠桃园丁");
    game.tapText("转让");
    game.confirm();
    // Handing over the leadership changes the screen at once: the former leader may now quit and
    // no longer sees the applications.
    EXPECT_TRUE(game.has("btn_quit") && !game.has("btn_check"));
    tapMember(game, "逍遥散仙");
    game.tapText("私聊", "factionInfo");
    EXPECT_FALSE(game.has("factionInfo"));
    EXPECT_TRUE(game.shows("逍遥散仙"));
}

TEST(Faction, TheFiguresFollowTheCurveAndAnyRecordCanBeShown) {
    Game game = Game::loggedIn();
    openGuild(game);
    // Contribution is a running total, and the experience is the part that falls within the level.
    // Level 1 ends at 160 and level 2 at 160 + 2400 = 2560; level 4 begins at 12,960 with 0. The
    // largest value shows a full bar, with the experience equal to its limit.
    for (const auto& [contribution, figures] :
         std::map<int, QString>{{159, "宗派等级:1 宗派经验:159/160 宗派人数:8/16"},
                                {160, "宗派等级:2 宗派经验:0/2400 宗派人数:8/19"},
                                {12'960, "宗派等级:4 宗派经验:0/28000 宗派人数:8/31"},
                                {1'600'000, "宗派等级:10 宗派经验:550240/550240 宗派人数:8/115"}}) {
        pushRecord(game, [&](SocketFactionVO& record) { record.contribution = contribution; });
        EXPECT_EQ(concat(game.text("txt_facLevel"), " ", game.text("txt_facExp"), " ", game.text("txt_facNumP")),
                  figures);
    }

    const int self = game.player().id;
    pushRecord(game, [&](SocketFactionVO& record) {
        // Rows are sorted by the fourth field ascending, then by the last one descending: 乙 has 1;
        // 戊 and 丙 have 2 with 900 and 300; 甲 and 丁 have 9 and 500 both and keep the order of the
        // record.
        record.member = {{1, "甲", 0, 9, 0, 0, 500},
                         {2, "乙", 0, 1, 0, 0, 10},
                         {self, "丙", 0, 2, 0, 0, 300},
                         {4, "丁", 0, 9, 0, 0, 500},
                         {5, "戊", 0, 2, 0, 0, 900}};
    });
    QString order;
    for (int row = 0; row < 5; ++row)
        order += game.text(concat("rows/info", row)).front();
    EXPECT_EQ(order, "乙戊丙甲丁");
    // The player is 丙 with office 2. An equal such as 戊 cannot be expelled, but 丁 with office 9
    // can.
    EXPECT_EQ(tapMember(game, "戊"), "私聊|加为好友|查看资料");
    EXPECT_EQ(tapMember(game, "丁"), "私聊|加为好友|查看资料|踢出宗派");

    constexpr int Most = std::numeric_limits<int>::max(), Least = std::numeric_limits<int>::min();
    game.sandbox().game().ignored = {SocketSend40::TYPE};
    // Extreme and negative values must neither crash the client nor spoil the entries next to
    // them: the fourth god still reads its 6400 as level 4 with 0 of 6100.
    pushRecord(game, [&](SocketFactionVO& record) {
        record.contribution = Least;
        record.factionRenown = -7;
        record.godExp = record.godUse = {Most, Least, 0, 6400};
        record.member = {{1, "甲", Least, -3, Most, Least, Most}};
    });
    game.tapAt(game.findText("甲", "rows")->localToGlobal({10, 10}));
    game.wait(700);
    EXPECT_FALSE(game.has("factionInfo/strip"));
    openTab(game, "btn_god");
    EXPECT_EQ(game.text("t_levev_xw") + " " + game.text("xw_exp/t_exp"), "4 0/6100");
}

TEST(Faction, RenownWidensTheOfferingsWhoseContributionBuysGoods) {
    // Leaves exactly 250,000 silver and one beast soul, so that the offerings below run short at a
    // known point. The granted item is the one used for the second rise in renown.
    Game game = Game::loggedIn("demo", [](sandbox::Player& player) {
        player.pay(Currency::Silver, player.count(Currency::Silver) - 250'000);
        player.pay(Item::BeastSoul, player.count(Item::BeastSoul) - 1);
        player.grant(105002035);
        player.farm = {};
    });
    const int figures = pool().inUse();
    openGuild(game);
    game.tap("btn_renownUP");
    game.screenshot("factionInfo-renown");
    game.tapText("购买并提升");
    EXPECT_EQ(game.lastSent(), encode(SocketSend6{SocketSend6::BuyAndUse, 105002034, 1}));
    EXPECT_EQ(game.frame("renownMC"), 2);

    openTab(game, "btn_god");
    EXPECT_EQ(game.text("yl_bh_num") + game.text("jp_bh_num"), "今日剩2次今日剩3次");
    game.screenshot("factionGod");
    const QString progress = game.text("bh_exp/t_exp");
    game.doubleTap("b_yl_bh");
    EXPECT_EQ(game.lastSent(), request(SocketSend40::offeringTo(2), Home, {1}));
    EXPECT_NE(game.text("bh_exp/t_exp"), progress);
    EXPECT_EQ(game.frame("yl_bh_num"), 2);

    // The silver of an unanswered offering counts as spent.
    game.sandbox().game().ignored = {SocketSend40::TYPE};
    game.clearSent();
    game.tap("b_yl_ql");
    // 250,000 less 100,000 for the answered offering and 100,000 for the pending one leaves
    // 50,000, too little for a third, so only one packet goes out.
    game.tap("b_yl_zq");
    EXPECT_EQ(game.sent().size(), 1);
    EXPECT_EQ(game.toast(), "银两不足10万，无法贡献");
    game.sandbox().game().ignored = {};

    game.tap("b_jp_xw");
    EXPECT_EQ(game.lastSent(), request(SocketSend40::offeringTo(4), Home, {0}));
    // The only beast soul is spent, so this tap asks how many to buy instead of offering.
    game.tap("b_jp_xw");
    game.pickQuantity(4);
    EXPECT_EQ(game.lastSent(), encode(SocketSend6{SocketSend6::Buy, Item::BeastSoul, 4}));
    game.clearSent();
    // Three such offerings are allowed a day and one was made before, so the third tap sends
    // nothing although four souls were bought.
    for (int tap = 0; tap < 3; ++tap)
        game.tap("b_jp_xw");
    EXPECT_EQ(game.sent().size(), 2);

    game.wait(5000);
    openTab(game, "btn_contribution");
    // The figures taken by the offerings screen are back in the pool once another tab is open.
    EXPECT_EQ(pool().inUse(), figures);
    EXPECT_EQ(game.text("txt_gxds"), "当前剩余贡献点:6050");
    game.screenshot("factionContribution");
    game.doubleTap("award0/btn_dh");
    // The double tap must exchange once, and the points drop once by 80, from 6050 to 5970.
    EXPECT_EQ(game.sent().count(encode(SocketSend6{SocketSend6::GuildGift, 105002054, 1})), 1);
    EXPECT_EQ(game.text("txt_gxds"), "当前剩余贡献点:5970");
    game.drag("award1", {-30, 0});
    EXPECT_TRUE(game.has("btn_left") && !game.has("btn_right"));
    game.tap("award7/btn_dh");
    EXPECT_EQ(game.lastSent(), encode(SocketSend6{SocketSend6::GuildGift, 106004001, 1}));

    openTab(game, "btn_info");
    // An item already in the bag is used by the id of its stack, which is what goes into tpl here,
    // and not by its template number.
    const int bowl = game.player().stackOf(105002035)->id;
    game.tap("btn_renownUP");
    game.confirm();
    EXPECT_EQ(game.lastSent(), encode(SocketSend7{.tpl = bowl, .count = 1}));
    game.tap("btn_renownUP");
    game.confirm();
    EXPECT_EQ(game.frame("renownMC"), 4);
    EXPECT_FALSE(game.has("btn_renownUP"));
}

TEST(Faction, AWarIsWatchedFromTheSignUpToItsEnd) {
    // Without a war horn the first tap on the horn's button has to offer a purchase.
    Game game =
        Game::loggedIn("demo", [](sandbox::Player& player) { player.pay(Item::WarHorn, player.count(Item::WarHorn)); });
    openGuild(game);
    openTab(game, "btn_activity");
    game.screenshot("factionActivity");
    game.takeSounds();
    game.tapText("立即参加");
    EXPECT_EQ(game.lastSent(), request(SocketSend40::SignUpForWar));
    game.wait(800);
    EXPECT_THAT(game.takeSounds(), testing::Contains("qiehuanfenye")) << "the cards slide back after a tap";
    // Together with the ten seconds further down this takes the game past a minute after the
    // sign-up, when the report can be opened.
    game.wait(50'000);
    EXPECT_TRUE(game.has("activity2/bm_bg"));
    game.screenshot("factionActivity-signed");
    game.wait(10'000);
    game.tapText("查看战报");
    game.wait(1200);
    EXPECT_EQ(game.lastSent(), request(SocketSend40::QueryWar));
    game.screenshot("factionCombat-muster");
    game.tap("factionCombat/b_person");
    // There is no ranking to show until the war has ended.
    EXPECT_FALSE(game.has("mc_rankin"));

    game.tap("b_yl");
    EXPECT_EQ(game.text("t_yl"), "银两:4000");
    game.tap("b_hj");
    game.pickQuantity(3);
    EXPECT_EQ(game.lastSent(), encode(SocketSend6{SocketSend6::Buy, Item::WarHorn, 3}));
    game.tap("b_hj");
    // One boost was paid with silver and one with a horn, and the text gives their sum.
    EXPECT_EQ(game.text("t_zl_up"), "全属性提升:20%");

    game.waitUntil([&] { return game.text("t_ls") == "1"; });
    game.wait(1200);
    EXPECT_EQ(game.frame("mc1"), 2);
    game.screenshot("factionCombat");
    game.tap("page1/info0/b_combat");
    EXPECT_EQ(game.sent<SocketSend25>().size(), 1U);
    leaveFight(game);

    // The remaining rounds are played in full, which needs a longer limit than the default.
    game.waitUntil([&] { return game.toast() == "宗派战结束！"; }, 200'000);
    EXPECT_EQ(game.text("t_time"), "0:0");
    game.wait(6000);
    EXPECT_THAT(game.text("mc_rankin/t_name"), HasText(Home));
    game.tap("mc_rankin/b_close");
    game.tap("b_person");
    game.screenshot("factionCombat-ranking");
    EXPECT_THAT(game.player().mails.back().content, Begins("宗派战结束"));

    game.tap("mc_rankin/b_close");
    game.tap("factionCombat/b_close");
    game.tapText("前往地府");
    game.waitFor("inferno");
}

TEST(Faction, EachRowOfTheWarReplaysItsOwnFightAlsoAfterTheEnd) {
    Game game = Game::loggedIn();
    openGuild(game);
    openTab(game, "btn_activity");
    // With both types unanswered, the state of the war comes only from the packets pushed below.
    game.sandbox().game().ignored = {SocketSend40::TYPE, SocketSend25::TYPE};
    pushRecord(game, [](SocketFactionVO& record) {
        record.apply = 1;
        record.facCombat = 1;
    });
    game.tapText("查看战报");
    game.wait(400);
    game.clearSent();
    game.tap("b_yl");
    EXPECT_TRUE(game.sent().isEmpty()) << "there is no war to name yet";

    SocketFactionCombatVO war{.facName = Home, .facLs = 6, .facTime = sandbox::World::now() + 5, .myPowerUpNum = 6};
    // An event holds the result, the id of the fight, the opponent and the round. Result 3 with id
    // 0 is a round without an opponent, so it has no fight to replay.
    war.event = {{1, 51, "五", 5}, {1, 61, "甲", 6}, {2, 62, "乙", 6},
                 {3, 0, "丙", 6},  {1, 64, "丁", 6}, {1, 65, "戊", 6}};
    war.fac = {{2, "<b>次"}, {1, "首"}};
    game.push(SocketRecive49{war});
    EXPECT_EQ(game.text("t_yl"), "银两:12万");
    // Round 6 has five rows, and the last page begins with the second. So info0 is now 乙 with
    // fight 62, and info1 is 丙 who had no opponent.
    game.drag("mc_info/page1", Up);
    EXPECT_TRUE(game.has("b_up") && !game.has("b_down"));
    game.wait(6000);
    // The end, five seconds after the push, opens the ranking by itself. It is sorted by place
    // although the packet lists the second first, and the tag in the name is shown as text.
    EXPECT_EQ(game.text("mc_rankin/t_name"), "首\n<b>次\n");
    EXPECT_TRUE(game.sent().isEmpty());

    game.tap("mc_rankin/b_close");
    game.tap("page1/info0/b_combat");
    EXPECT_EQ(game.lastSent(), encode(SocketSend25{62}));
    game.tap("page1/info1/b_combat");
    EXPECT_THAT(game.toast(), HasText("轮空"));
    game.drag("mc_info/page1", Down);
    EXPECT_EQ(game.text("page1/info0/t_explian"), "甲");
    // Choosing another round replaces the rows: round 5 holds a single fight.
    game.tap("mc5");
    EXPECT_EQ(game.text("page1"), "胜|五|回放");

    game.tap("factionCombat/b_close");
    game.tap("factionActivity/btn_close");
    game.clearSent();
    // Longer than a minute with both screens closed, to show that no timer goes on asking for the
    // war.
    game.wait(61'000);
    EXPECT_TRUE(game.sent<SocketSend40>().empty());
}

} // namespace
} // namespace kestu
