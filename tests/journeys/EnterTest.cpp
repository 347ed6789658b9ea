/*
 * Walks the way into the game from the login screen through the channel dialog, and for new names
 * on through the video, the choice of a starter and the team name. The client talks to a sandbox
 * with two sides, a portal and a game server, and each can be told to fail, ignore or repeat, so
 * that every test can break the way at a chosen point. Most checks count screens, since a step
 * that is repeated or arrives late would show as a second copy. The login helpers assume that the
 * login screen is up.
 */
#include "commonModule/models/packets/SessionPackets.h"
#include "enterModule/channel/QKPlatForm.h"
#include "gameModule/views/common/ObjectPool.h"
#include "libs/services/database/DBProxy.h"
#include "platform/device/Application.h"
#include "platform/files/FileTree.h"
#include "platform/media/Audio.h"
#include "support/Game.h"

#include <QTemporaryDir>

namespace kestu {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr const char* NoServers = "服务器列表无法获取,请重试";

void logInAs(Game& game, const QString& account) {
    game.tap("login/btn_login");
    game.type("channel/t_account", account);
    game.tap("channel/b_login");
    game.wait();
}

void skipVideo(Game& game) {
    game.tap("video/skip/button");
    game.waitFor("partner/p_btn_enter");
}

// Cuts the connection, confirms the message and expects exactly one login screen, so that the
// caller can log in again straight away.
void loseConnection(Game& game) {
    game.cutConnection();
    EXPECT_TRUE(game.shows("与服务器连接中断..."));
    game.confirm();
    EXPECT_EQ(game.count("login"), 1);
}

// Waits first, because entering takes a few exchanges with the server; a refusal is therefore
// noticed only after that pause.
bool isInGame(Game& game) {
    game.wait(500);
    return game.has("menu");
}

TEST(Enter, AKnownNameEntersAtOnceAndAChannelLogoutLeadsBack) {
    Game game = Game::started();
    Scope watcher;
    QList<QByteArray> frames;
    // Subscribed before the login, so that even the first frame on the connection is caught.
    game.sandbox().game().requested.add({&watcher, [&](const QByteArray& payload) { frames << payload; }});
    game.wait(2500);
    game.screenshot("login");
    EXPECT_EQ(game.text("t_versions"), "当前游戏的版本号：1.0.3");
    EXPECT_THAT(Audio::getInstance().music(), HasText("loginBGM"));
    EXPECT_EQ(game.count("petal"), 10);

    game.tap("login/btn_login");
    game.screenshot("channel-login");
    // The chips act as they look: one fills in its name, the other clears the field for typing.
    game.type("channel/t_account", "someone");
    game.tap("channel/b_other");
    EXPECT_EQ(game.text("channel/t_account"), "");
    game.tap("channel/b_demo");
    EXPECT_EQ(game.text("channel/t_account"), "demo");
    game.pressKey({Key::Enter});
    game.wait();

    ASSERT_GE(frames.size(), 2);
    // A packet of type 0 has to come before the login packet.
    EXPECT_EQ(packetType(frames[0]), 0);
    const auto login = decode<SocketSend1>(frames[1]);
    // The label's 1.0.3 travels as the number 103.
    EXPECT_EQ(login.version, 103);
    // The login token must not turn up in the console output.
    EXPECT_THAT(consoleLines(), Not(Contains(HasText(login.token))));
    EXPECT_TRUE(isInGame(game));
    EXPECT_FALSE(game.has("login"));
    EXPECT_EQ(DBProxy::getInstance().getAccount(1001).value().last_port, game.sandbox().game().port());
    EXPECT_TRUE(AppSettings::showOtherPlayer);

    // Reads the record anew at each call, because every submission replaces the text.
    const auto role = [] { return ChannelSdk::getInstance().record().extendData["loginGameRole"]; };
    EXPECT_EQ(role(), "{'roleId':1001,'roleName':'齐天小队','roleLevel':50,'zoneId':1,'zoneName':'花果山'}");
    // The record is quoted with apostrophes, so a backslash and an apostrophe inside a name each
    // gain a backslash, while the comma and the brace pass unchanged.
    QKPlatForm::getInstance().submitExtendDataFun(1, R"(a\',b})", 2, 3, "");
    EXPECT_EQ(role(), R"({'roleId':1,'roleName':'a\\\',b}','roleLevel':2,'zoneId':3,'zoneName':''})");

    game.act([] { QKPlatForm::getInstance().loginOut(); });
    EXPECT_EQ(game.count("login"), 1);
    EXPECT_FALSE(isInGame(game));
}

TEST(Enter, TheChannelDialogOffersTheLastNameAndKeepsItSealed) {
    Game game = Game::started();
    game.wait(2500);
    game.tap("login/btn_login");
    EXPECT_EQ(game.text("channel/t_account"), "");
    game.type("channel/t_account", "demo");
    game.tap("channel/b_login");
    EXPECT_TRUE(isInGame(game));

    // A file that is not there reads as empty and fails at the next check, instead of passing the
    // search for the name by having no content.
    const QByteArray kept = storageFiles().read("channel/last-account").value_or("");
    EXPECT_FALSE(kept.isEmpty());
    EXPECT_FALSE(kept.contains("demo"));
    game.act([] { QKPlatForm::getInstance().loginOut(); });
    game.confirm();
    game.tap("login/btn_login");
    EXPECT_EQ(game.text("channel/t_account"), "demo");
    game.pressKey({Key::Enter});
    EXPECT_TRUE(isInGame(game));
}

TEST(Enter, ANewNameWatchesTheVideoPicksAStarterAndNamesTheTeam) {
    Game game = Game::started();
    logInAs(game, "新人");
    EXPECT_EQ(Audio::getInstance().music(), "");
    // Drops the sounds of the login, so the next call returns only those made from here on.
    game.takeSounds();
    skipVideo(game);
    EXPECT_FALSE(game.has("login"));
    EXPECT_THAT(game.takeSounds(), Contains("1hdz"));
    game.wait(2500);
    game.screenshot("partner");

    // A short swipe turns nothing. During a turn the buttons are deaf, but a swipe turns on.
    game.clearSent();
    game.drag(Point{300, 200}, {315, 200});
    EXPECT_EQ(game.frame("partnerName"), 1);
    // The place of partner_0 serves as the mark for the front: after the turns partner_3 must
    // stand exactly there.
    const Point front = game.node("partner_0")->position();
    // The spot is noted before the turn, so the tap can go to that point in the middle of the
    // movement.
    const Point enter = game.spotOn(*game.node("p_btn_enter"));
    game.tap("btn_left");
    game.tapAt(enter);
    // 20 pixels are enough to turn, where the 15 above were not.
    game.drag(Point{300, 200}, {280, 200});
    game.wait(1000);
    game.screenshot("partner-turned");
    EXPECT_THAT(game.sent(), IsEmpty());
    // One sound in all: neither the tap on the deaf button nor the swipe adds another.
    EXPECT_THAT(game.takeSounds(), ElementsAre("4hdz"));
    EXPECT_EQ(game.text("job"), "精灵");
    EXPECT_EQ(game.node("partner_3")->position(), front);

    game.tap("btn_right");
    game.wait(800);
    game.tap("p_btn_enter");
    EXPECT_EQ(game.lastSent(), encode(SocketSend9{405000004}));
    EXPECT_FALSE(game.has("partner"));
    // Closing the screen has to return each pooled figure it took.
    EXPECT_EQ(pool().inUse(), 0);

    const QString proposed = game.text("txt_team_name");
    game.tap("dice");
    game.screenshot("teamname");
    EXPECT_NE(game.text("txt_team_name"), proposed);
    // Proposals have to respect the limit of six characters that typed names are held to below.
    EXPECT_THAT(proposed.size(), testing::AllOf(testing::Ge(4), testing::Le(6)));

    game.clearSent();
    // A name made only of signs and blanks counts as empty, and seven characters are one too many.
    // Both are stopped in the client, so nothing is sent.
    for (const auto& [name, warning] :
         {std::pair{"@ #", "队伍名称不可为空"}, {"一二三四五六七", "队伍名称不可超过六个汉字！"}}) {
        game.type("txt_team_name", name);
        game.tap("t_btn_enter");
        EXPECT_EQ(game.toast(), warning);
    }
    EXPECT_THAT(game.sent(), IsEmpty());

    // The first name is the one the demo account's team bears, and the screen has to stay open
    // after it for the second to be typed. The second has six characters, the longest length
    // allowed.
    for (const char* name : {"齐天小队", "一二三四五六"}) {
        game.type("txt_team_name", name);
        game.tap("t_btn_enter");
    }
    EXPECT_TRUE(isInGame(game));
    EXPECT_FALSE(game.has("teamname"));
    EXPECT_EQ(AppSettings::playerName, "一二三四五六");
}

TEST(Enter, ALoginScreenThatOutlivesTheSandboxLogsInOnceItIsBack) {
    // Declared before the game, so the directory outlives both sandboxes that keep their state in
    // it and is removed last.
    const QTemporaryDir state;
    Game game = Game::started({.sandboxState = state.path()});
    game.wait(2500);
    game.restartSandbox();
    logInAs(game, "demo");
    EXPECT_TRUE(isInGame(game));
}

TEST(Enter, EachFailureOfThePortalOrTheChannelIsToldAndTheNextTryWorks) {
    // The portal is down before the client starts, so the very first request for the server list
    // already fails.
    Game game = Game::started({.arrange = [](sandbox::Sandbox& box) { box.portal().setUp(false); }});
    sandbox::Portal& portal = game.sandbox().portal();
    game.waitFor("infoMC");
    game.screenshot("login-warning");
    EXPECT_EQ(game.text("infoMC"), NoServers);

    portal.setUp(true);
    // One reply cannot be parsed and the other is well formed but lists no server; the player gets
    // the same warning for both. The wait lets the previous warning go, so each one seen is new.
    for (const char* reply : {"<html>", R"({"result":[]})"}) {
        game.wait(1000);
        EXPECT_FALSE(game.has("infoMC"));
        portal.answerWith(reply);
        game.tap("login/btn_login");
        EXPECT_EQ(game.text("infoMC"), NoServers);
    }

    portal.behave();
    game.tap("login/btn_login");
    game.tap("channel/b_close");
    EXPECT_EQ(game.toast(), "退出登录界面，返回到游戏画面。。。");
    // A single blank is treated as no name at all.
    logInAs(game, " ");
    EXPECT_EQ(game.toast(), "登录失败：帐号名不能为空");

    // Only the session check is disturbed, so the earlier requests still succeed. A refusal shows
    // the portal's own words, while a lost or unreadable reply gets the client's general message.
    portal.lose("checkQkSid");
    logInAs(game, "demo");
    EXPECT_EQ(game.toast(), "平台验证Session失败");
    portal.refuse("维护中", "checkQkSid");
    logInAs(game, "demo");
    EXPECT_EQ(game.toast(), "维护中");
    portal.answerWith("<html>", "checkQkSid");
    logInAs(game, "demo");
    EXPECT_EQ(game.toast(), "平台验证Session失败");

    portal.behave();
    // Here the portal works and the game server does not. The failed attempt must leave the login
    // screen usable for the next.
    game.sandbox().game().setUp(false);
    logInAs(game, "demo");
    game.sandbox().game().setUp(true);
    logInAs(game, "demo");
    EXPECT_TRUE(isInGame(game));
}

TEST(Enter, AConnectionLostAtAnyStepLeavesOneLoginScreenAndNoScreenTwice) {
    Game game = Game::started();
    // The server stays silent on packet type 1, the login, so the connection breaks while the
    // client is still waiting for the answer.
    game.sandbox().game().ignored = {1};
    logInAs(game, "新人");
    loseConnection(game);
    game.sandbox().game().ignored = {};

    logInAs(game, "新人");
    // Not loseConnection, as the message has to stay open until the video would have ended: its
    // end must not bring up the choice of a starter behind it.
    game.cutConnection();
    game.wait(VideoLength);
    game.confirm();
    EXPECT_EQ(game.count("p_btn_enter"), 0);

    logInAs(game, "新人");
    skipVideo(game);
    loseConnection(game);
    logInAs(game, "新人");
    skipVideo(game);
    EXPECT_EQ(game.count("p_btn_enter"), 1);
    game.tap("p_btn_enter");
    EXPECT_EQ(game.sent<SocketSend9>().size(), 1U);

    loseConnection(game);
    // The starter was chosen before the cut, so this login goes straight to the team name without
    // a video.
    logInAs(game, "新人");
    EXPECT_EQ(game.count("teamname"), 1);

    loseConnection(game);
    logInAs(game, "别人");
    skipVideo(game);
    loseConnection(game);
    logInAs(game, "demo");
    EXPECT_TRUE(isInGame(game));
    // Counts cannot be negative, so a sum of zero means that none of the three screens is left
    // over.
    EXPECT_EQ(game.count("login") + game.count("teamname") + game.count("p_btn_enter"), 0);
}

TEST(Enter, LoginRepliesThatComeTwiceOrCrossEachOtherLeaveOneScreenOfEachKind) {
    Game game = Game::started();
    // The server's reply to a known player, as if it came once more.
    const auto entered = [&] {
        QByteArray reply;
        sandbox::Player& known = game.world().demo();
        // Lets the world write a real reply for the known player and catches it instead of sending
        // it. The player leaves again at once, so the next call starts from the same state.
        game.world().enter(known, [&](const QByteArray& body) { reply = body; });
        game.world().leave(known);
        game.sandbox().game().pushBody(reply);
        game.wait();
    };
    const auto screens = [&] {
        return std::array{game.count("main"), game.count("status_panel"), game.count("teamname"),
                          game.count("p_btn_enter")};
    };

    // The team name is asked for while the video still plays.
    logInAs(game, "新人");
    // Sent twice on purpose: the end of the video must then open the name screen once, and not the
    // choice of a starter.
    game.push(SocketRecive1{SocketRecive1::NeedsName});
    game.push(SocketRecive1{SocketRecive1::NeedsName});
    game.wait(VideoLength);
    EXPECT_EQ(screens(), (std::array{0, 0, 1, 0}));

    entered();
    entered();
    EXPECT_EQ(screens(), (std::array{1, 1, 0, 0}));

    // The game opens while the video still plays.
    game.push(SocketRecive1{SocketRecive1::NeedsStarter});
    // By now the game is already open, so when the video ends it must not put the choice of a
    // starter on top.
    entered();
    game.wait(VideoLength);
    EXPECT_EQ(screens(), (std::array{1, 1, 0, 0}));
}

TEST(Enter, OnAndroidTheBackKeyAsksBeforeTheGameExits) {
    Game game = Game::started({.mode = ClientMode::Android});
    Scope watcher;
    int exits = 0;
    Application::getInstance().exiting.add({&watcher, [&] { ++exits; }});

    game.pressKey({Key::Back});
    // After this second press a single tap on continue has to close everything, which shows that
    // the presses did not stack two dialogs.
    game.pressKey({Key::Back});
    game.screenshot("channel-exit");
    game.tap("channel/b_continue");
    EXPECT_EQ(game.toast(), "继续游戏");
    EXPECT_FALSE(game.has("channel"));
    // An exit answer with an unknown code is reported to the player and must not end the game.
    game.open(ChannelSdk::getInstance().answered, {ChannelSdk::ExitSDK, -1, "超时"});
    EXPECT_EQ(game.toast(), "未知错误：code=-1, msg=超时");
    EXPECT_EQ(exits, 0);

    game.pressKey({Key::Back});
    game.tap("channel/b_exit");
    EXPECT_EQ(exits, 1);
}

} // namespace
} // namespace kestu
