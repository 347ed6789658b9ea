/*
 * Plays the settings screen and the panels it opens: volume, change of account, notices, password,
 * contact and help. Some steps are done twice, once refused or with the portal down and once
 * working, to see what the player keeps in between. Results are compared on several sides, such as
 * the packet sent, the local account record and the text on display.
 */
#include "commonModule/models/packets/SessionPackets.h"
#include "commonModule/models/packets/SocialPackets.h"
#include "gameModule/signals/CampViewSignalBus.h"
#include "gameModule/signals/PlayerSignalBuses.h"
#include "libs/services/database/DBProxy.h"
#include "platform/media/Audio.h"
#include "support/Game.h"

namespace kestu {
namespace {

using testing::ElementsAre;

void openSettings(Game& game) {
    game.open(inject<SettingSignalBus>().doOpen);
}

/// The account panels' buttons are hidden.
void pressHidden(Game& game, const QString& button) {
    // A tap cannot reach a hidden button, so its click is dispatched directly. btn_notice can be
    // found and shares its parent with the hidden ones, which leads to them.
    const Ref<Node> tab = std::static_pointer_cast<Container>(game.node("set/btn_notice"))->parent()->node(button);
    game.act([&] { tab->click.dispatch({}); });
}

TEST(Settings, TheVolumeGoesToZeroAndBackThroughTheServer) {
    Game game = Game::loggedIn("demo", [](sandbox::Player& player) { player.settings.num = 0; });
    openSettings(game);
    game.screenshot("set");
    game.tap("set/btn_sound");
    // With num at 0 the knob stands at full volume, and a press that does not move it sends where
    // it stands. The packet counts from 1: 101 is full and 1 is silence.
    EXPECT_EQ(game.lastSent(), encode(SocketSend50{SocketSend50::SetVolume, 101}));

    // The pull is longer than the track, so the knob stops at its left end.
    game.drag("set/btn_sound", {-600, 0});
    EXPECT_EQ(game.sent<SocketSend50>().back().volume, 1);
    EXPECT_EQ(game.node("set/btn_sound")->x(), game.node("set/sound_bt")->x());
    EXPECT_EQ(Audio::getInstance().volume(), 0);

    game.drag("set/btn_sound", {83, 0});
    game.tap("set/btn_close");
    openSettings(game);
    // The bare press sends 30 after the screen was closed and opened again, so the knob came back
    // to where it had been left.
    game.tap("set/btn_sound");
    EXPECT_EQ(game.sent<SocketSend50>().back().volume, 30);
    EXPECT_GT(Audio::getInstance().volume(), 0);
}

TEST(Settings, SwitchingTheAccountLeavesNothingOfTheFirst) {
    Game game = Game::loggedIn();
    game.push(SocketRecive15{{SocketChatVO::OwnPrivate, 1, "昆仑剑客", "悄悄话"}});
    // Asserted first, since its absence later would prove nothing had it never been shown.
    ASSERT_TRUE(game.shows("悄悄话"));
    openSettings(game);
    game.tap("set/btn_login");
    game.confirm();
    EXPECT_FALSE(game.has("set") || game.has("main"));
    EXPECT_EQ(game.count("login"), 1);

    game.sandbox().addPlayer("other", "白龙马", 20);
    game.logIn("other");
    // A second chat would mean that the first account's was left behind.
    EXPECT_EQ(game.count("chat"), 1);
    EXPECT_TRUE(game.shows("白龙马"));
    EXPECT_FALSE(game.shows("齐天小队") || game.shows("悄悄话"));
}

TEST(Settings, NoticesPageByDraggingAndKeepTheirTextWhenFetchedAgain) {
    Game game = Game::loggedIn();
    openSettings(game);
    game.sandbox().portal().setUp(false);
    game.tap("set/btn_notice");
    // Without the portal there are no notices to show, and no panel may open.
    EXPECT_FALSE(game.has("notice/panel"));

    game.sandbox().portal().setUp(true);
    game.tap("set/btn_notice");
    game.screenshot("set-notice");
    EXPECT_EQ(game.text("notice/txt_title"), "开服公告");
    EXPECT_EQ(game.frame("page1/btn_0"), 2);
    EXPECT_FALSE(game.has("notice/btn_up"));

    game.drag("notice/panel", {0, -60});
    // The first of five notices has been scrolled out, yet its text stays open: dragging chooses
    // nothing.
    EXPECT_EQ(game.text("notice/page1"), "竞技场开放|宗派招贤|阵法心得|健康游戏忠告");
    EXPECT_EQ(game.text("notice/txt_title"), "开服公告");
    EXPECT_FALSE(game.has("notice/btn_down"));
    // The third of the rows now in sight, that is 阵法心得.
    game.tap("page1/btn_2");

    game.tap("notice/btn_close");
    game.tap("set/btn_notice");
    // Opening the notices again puts the list back at its top but keeps the text that was chosen.
    EXPECT_EQ(game.text("notice/txt_title"), "阵法心得");
    EXPECT_EQ(game.text("page1/btn_0"), "开服公告");
    EXPECT_EQ(game.frame("page1/btn_0"), 1);
}

TEST(Settings, ThePasswordThatWasSentIsCachedAndTheContactIsChecked) {
    Game game = Game::loggedIn();
    openSettings(game);
    // Presses OK and returns the toast, which tells of success as well as of refusal.
    const auto refusal = [&](const QString& panel) {
        game.tap(panel + "/btn_ok");
        return game.toast();
    };
    pressHidden(game, "btn_password");
    EXPECT_EQ(refusal("changepass"), "用户名不能为空");

    const int uid = game.player().id;
    // The account has to be known on both sides: the portal checks it, and the local record fills
    // in the panel.
    game.sandbox().accounts().registerUser("wukong", "banana1");
    DBProxy::getInstance().updateAccount({.uid = uid, .name = "wukong", .password = "banana1"});
    pressHidden(game, "btn_password");
    game.wait(2000);
    game.screenshot("set-password");
    EXPECT_EQ(refusal("changepass"), "请输入新密码");
    // The hyphen is dropped, which leaves 5 letters; 6 are enough, as "melons" shows further on.
    game.type("txt_newpassword", "pe-ach");
    EXPECT_EQ(refusal("changepass"), "新密码长度小于6");
    game.type("txt_newpassword", QString(21, 'x'));
    EXPECT_EQ(refusal("changepass"), "新密码长度大于20");

    game.type("txt_newpassword", "peaches");
    const auto field = std::static_pointer_cast<TextField>(game.node("txt_newpassword"));
    Scope meddler;
    // The field changes while the request is out. What is cached must be the password that was
    // sent, not what the field holds when the answer comes.
    game.sandbox().portal().requested.add({&meddler, [&] { field->setText("edited meanwhile"); }});
    EXPECT_EQ(refusal("changepass"), "密码修改成功");
    EXPECT_EQ(DBProxy::getInstance().getAccount(uid)->password, "peaches");
    EXPECT_FALSE(game.has("changepass"));

    pressHidden(game, "btn_password");
    // The password is no longer banana1, so the change is refused and the cached one must stay.
    game.type("txt_oldpassword", "banana1");
    game.type("txt_newpassword", "melons");
    EXPECT_EQ(refusal("changepass"), "帐号或密码错误");
    EXPECT_EQ(DBProxy::getInstance().getAccount(uid)->password, "peaches");

    pressHidden(game, "btn_secrecy");
    EXPECT_EQ(refusal("safety"), "请填写手机号码");
    game.type("txt_mobile", "138-0000");
    EXPECT_EQ(refusal("safety"), "请正确填写邮箱");
    game.type("txt_mail", "wukong@example.com");
    // A failed request leaves the panel open with what was typed, so another press is enough once
    // the portal is back.
    game.sandbox().portal().setUp(false);
    EXPECT_EQ(refusal("safety"), "安全设置失败");
    EXPECT_EQ(game.text("txt_mobile"), "1380000");
    game.sandbox().portal().setUp(true);
    EXPECT_EQ(refusal("safety"), "联系方式绑定成功");

    pressHidden(game, "btn_service");
    game.wait(2000);
    game.screenshot("set-service");
    game.tap("service/btn_close");
    EXPECT_FALSE(game.has("service"));
}

TEST(Help, OpensOnItsTopicAndSnapsItsList) {
    Game game = Game::loggedIn();
    game.open(inject<HelpSignalBus>().doOpen, "zy");
    EXPECT_EQ(game.text("help/txt_name"), "阵营");
    // This topic opens the list at its end: -450, with no arrow further down.
    EXPECT_EQ(game.node("btn_List")->y(), -450);
    EXPECT_FALSE(game.has("btn_MC/btn_down"));

    game.tap("help/btn_zhenfa");
    EXPECT_TRUE(game.has("zfMC"));
    EXPECT_EQ(game.frame("help/btn_arena"), 1);
    game.screenshot("help-formation");
    // Empties the record of sounds, so that just the drag's own is compared.
    game.takeSounds();
    game.drag("help/btn_skill", {0, 50});
    // A pull of 50 from -450 does not stop at -400 but snaps to -360.
    EXPECT_EQ(game.node("btn_List")->y(), -360);
    EXPECT_THAT(game.takeSounds(), ElementsAre("qiehuanfenye"));
    game.tap("btn_MC/btn_up");
    game.tap("help/btn_partner");
    EXPECT_FALSE(game.has("zfMC"));

    const auto text = std::static_pointer_cast<TextField>(game.node("txt_explain"));
    EXPECT_EQ(text->maxScrollV(), 1);
    game.drag("txt_explain", {0, -300});
    // The field has no scrolling of its own and moves as a whole. A height of 500 ends at 66, with
    // its bottom at 566; a height of up to 432 stays at 134.
    EXPECT_EQ(text->y(), std::min(134.0, 566 - text->height()));

    Scope realms;
    bool resumed = false;
    // Closing help has to send mcPlay even though no realms screen is open here; the listener
    // stands in for its scene.
    CampViewSignalBus::mcPlay.add({&realms, [&] { resumed = true; }});
    game.tap("help/btn_close");
    EXPECT_TRUE(resumed);

    openSettings(game);
    game.tap("set/btn_help");
    game.screenshot("help");
    // Opened from settings, help starts on the items, at the top of the list with no arrow up.
    EXPECT_EQ(game.text("help/txt_name"), "物品");
    EXPECT_EQ(std::static_pointer_cast<TextField>(game.node("txt_explain"))->maxScrollV(), 1);
    EXPECT_FALSE(game.has("btn_MC/btn_up"));
    game.tap("help/btn_close");
    EXPECT_TRUE(game.has("set"));
}

} // namespace
} // namespace kestu
