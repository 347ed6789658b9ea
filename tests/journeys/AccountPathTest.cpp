/*
 * Plays the account path of the login screen as a user would, from registering and one-tap login
 * to paging through accounts and servers. Each test starts a game, puts the account view in place
 * of the login layout's own panel, then taps nodes by path and reads back texts, pictures or the
 * stored account. What one login leaves for the next goes through the cache behind `DBProxy`, so
 * the paging test stores its accounts there before it hosts the view. The first test is one chain,
 * in which each step relies on the accounts and the open panel that the step before left.
 */
#include "commonModule/models/ConfigModel.h"
#include "enterModule/views/login/normal/NormalLoginView.h"
#include "libs/services/database/DBProxy.h"
#include "platform/files/FileTree.h"
#include "support/Game.h"

#include <QRegularExpression>

namespace kestu {
namespace {

using testing::Contains;
using testing::Not;

/// Lets the login screen offer the account path in place of the channel's.
void hostAccountPath(Game& game) {
    Container& layout = *game.node("login/panel_dj")->parent();
    game.act([&] {
        layout.node("panel_dj")->hide();
        layout.own<NormalLoginView>(static_cast<Clip&>(layout), true);
        EnterViewSignalBus::needCacheAccountList.dispatch();
        EnterViewSignalBus::needServerList.dispatch();
    });
}

void submitForm(Game& game, const QString& name, const QString& password) {
    game.type("panel_login/txt_username", name);
    game.type("panel_login/txt_password", password);
    game.tap("panel_login/btn_login");
}

/// An account without a team is shown the video, which this cuts short. Only the cache outlives the old panels.
void expectLoginAndStartOver(Game& game) {
    // The video is the proof that the login succeeded, so a refused login shows up here as a wait
    // that is not met. The view is then hosted anew, and what a caller reads from it afterwards
    // comes from the cache.
    game.waitFor("video");
    game.cutConnection();
    game.tap("video/skip/button");
    game.confirm();
    hostAccountPath(game);
}

TEST(AccountPath, ARegisteredAccountLogsInWithOneTapAndItsPasswordStaysSecret) {
    Game game = Game::started();
    hostAccountPath(game);
    EXPECT_FALSE(game.has("logMC") || game.has("btn_switch"));
    game.tap("panel_celerity/btn_register");
    // The space is dropped on the way: the account is later shown, and logs in, as "wukong1".
    game.type("txt_username", "wu kong1");
    game.type("txt_password", "jingubang");
    game.type("txt_password_affirm", "jindouyun");
    game.screenshot("login-register");
    game.tap("btn_confirm");
    EXPECT_EQ(game.text("infoMC"), config().getLang("REGISTER_CHECK_PASSW"));
    // Only the repeated password is typed again, so the refusal must have left the rest of the
    // form filled in.
    game.type("txt_password_affirm", "jingubang");
    game.tap("btn_confirm");
    EXPECT_EQ(game.text("infoMC"), "注册成功,请登录游戏");
    game.wait(1000);
    game.screenshot("login-quick");

    game.tap("btn_normal");
    // Some rows break several rules, which fixes the order of the checks: an empty password is
    // reported before a short name, and a name's fault before the password's. The lengths probe
    // the limits: five characters are too few, six get as far as the format check, and 51 are too
    // many.
    const std::tuple<QString, QString, const char*> faults[] = {
        {"abc", "", "LOGIN_NULL"},
        {"abcde", "jingubang", "LOGIN_USERN_SHORT"},
        {QString(51, 'a'), "x", "LOGIN_USERN_LONG"},
        {"wukong1", "12345", "LOGIN_PASSW_SHORT"},
        {"wukong1", QString(51, 'a'), "LOGIN_PASSW_LONG"},
        {"一二三四五六", "一二三四五六", "LOGIN_USERN_FORMAT"},
        {"wukong1", "一二三四五六", "LOGIN_PASSW_FORMAT"},
    };
    for (const auto& [name, password, key] : faults) {
        submitForm(game, name, password);
        EXPECT_EQ(game.text("infoMC"), config().getLang(key));
    }
    game.sandbox().portal().lose("login");
    submitForm(game, "wukong1", "jingubang");
    EXPECT_EQ(game.text("infoMC"), "平台登录错误,请重试");
    // Without this the next login would be lost as well, and show the platform's error in place of
    // the one for a wrong name or password.
    game.sandbox().portal().behave();
    submitForm(game, "stranger", "mistaken");
    EXPECT_EQ(game.text("infoMC"), "帐号或密码错误");
    game.wait(1000);
    game.screenshot("login-form");

    // What the form was refused for reaches neither the quick login nor the cache.
    game.tap("btn_switch");
    game.tap("btn_back");
    game.tap("btn_login_big");
    expectLoginAndStartOver(game);
    // Only the registered account is stored; neither "stranger" nor a name from the faults was
    // added.
    EXPECT_EQ(DBProxy::getInstance().getAccounts().size(), 1U);
    EXPECT_EQ(game.text("logMC/t_name"), "wukong1");
    game.tap("btn_login_big");
    expectLoginAndStartOver(game);

    // Registered at the server directly, so the client first learns of this account from the login
    // form. After that login it takes the place of "wukong1" as the account offered.
    game.sandbox().accounts().registerUser("bajie88", "gaolaozhuang");
    game.tap("btn_normal");
    submitForm(game, "bajie88", "gaolaozhuang");
    expectLoginAndStartOver(game);
    EXPECT_EQ(game.text("logMC/t_name"), "bajie88");

    const QByteArray file = storageFiles().read("cache.db").value();
    // Finding the name first shows that the file holds its texts readably, without which the
    // missing password would prove nothing.
    EXPECT_TRUE(file.contains("wukong1"));
    EXPECT_FALSE(file.contains("jingubang"));
    EXPECT_THAT(consoleLines(), Not(Contains(HasText("jingubang"))));
}

TEST(AccountPath, WithoutAnAccountOneTapMakesOneUpAndLogsIn) {
    Game game = Game::started();
    hostAccountPath(game);
    game.tap("panel_celerity/btn_register");
    game.tap("btn_agree");
    game.tap("btn_back");
    game.tap("btn_login_big");
    EXPECT_EQ(game.text("infoMC"), config().getLang("REGISTER_PROTOCOL"));

    // The refused login leads back to the register panel, so the agreement can be ticked again
    // from there.
    game.tap("btn_agree");
    game.tap("btn_back");
    game.tap("btn_login_big");
    expectLoginAndStartOver(game);
    const DBAccount account = DBProxy::getInstance().getAccounts().at(0);
    // One letter from a to y and ten digits, then a password of six digits that does not begin
    // with 0, as in "k1234567890 482913".
    EXPECT_TRUE(
        concat(account.name, " ", account.password).contains(QRegularExpression(R"(^[a-y]\d{10} [1-9]\d{5}$)")));
    EXPECT_EQ(account.last_name, "花果山");

    game.tap("btn_switch");
    game.tap("btn_delete");
    EXPECT_TRUE(game.has("panel_celerity"));
    EXPECT_FALSE(game.has("panel_switch") || game.has("logMC"));
}

TEST(AccountPath, AMadeUpPasswordIsMaskedAgainWhenThePanelReopens) {
    Game game = Game::started();
    hostAccountPath(game);
    game.tap("panel_celerity/btn_register");
    // Six characters, as many as a made-up password has, so that both look the same once masked
    // and their pictures can be compared.
    game.type("txt_password", "123456");
    game.act([] { stage().setFocus(nullptr); });
    const Ref<Node> password = game.node("txt_password");
    const auto masked = password->capture().argb();

    game.tap("panel_register/btn_register");
    EXPECT_TRUE(password->capture().argb() != masked);
    game.tap("btn_back");
    game.tap("panel_celerity/btn_register");
    EXPECT_TRUE(password->capture().argb() == masked);
}

TEST(AccountPath, TheSwitcherAndThePickerPageThroughTheirLists) {
    Game game = Game::started();
    // The latest used comes first: player1 has time 99 and player7 has 93. With two to a page,
    // three drags reach player7 alone on the fourth.
    for (int n = 1; n <= 7; ++n)
        DBProxy::getInstance().newAccount({.uid = n, .name = concat("player", n), .use_time = 100 - n});
    hostAccountPath(game);
    const auto dragUp = [&](const char* list, int times) {
        for (int i = 0; i < times; ++i)
            game.drag(concat(list, "/page1"), {0, -40});
    };

    game.tap("btn_switch");
    game.screenshot("login-switch");
    dragUp("accountMC", 3);
    EXPECT_EQ(game.text("accountMC/page1"), "删除|player7");
    EXPECT_EQ(game.takeSounds().count("qiehuanfenye"), 3);
    game.tap("page1/btn_delete");
    EXPECT_EQ(game.text("accountMC/page1"), "");
    // Deleting player7 leaves the fourth page empty but still in view; one page back are player5
    // and player6.
    game.drag("accountMC/page1", {0, 40});
    game.tap("page1/btn_account1/account");
    EXPECT_EQ(game.text("logMC/t_name"), "player5");

    std::vector<ServerEntry> servers;
    for (int id = 10; id >= 2; --id)
        servers.push_back({.id = id, .name = concat(id, "区")});
    game.open(EnterViewSignalBus::reciveServerList, servers);
    EXPECT_EQ(game.text("txt_sever_name"), "内部测试服");
    game.tap("btn_normal");
    game.tap("panel_login/btn_server");
    game.screenshot("login-server");
    dragUp("serverList", 3);
    EXPECT_EQ(game.text("serverList/page1"), "2区");
    game.tap("page1/btn_server0");
    EXPECT_EQ(game.text("panel_login/txt_sever_name"), "2区");
}

} // namespace
} // namespace kestu
