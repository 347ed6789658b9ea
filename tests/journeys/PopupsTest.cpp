#include "commonModule/views/BusyVeils.h"
#include "commonModule/views/PopupCreater.h"
#include "support/Game.h"

namespace kestu {
namespace {

using testing::ElementsAre;

TEST(Popups, AConfirmationAnswersOnceAndANewOneReplacesItUnanswered) {
    Game game = Game::started();
    Scope asker;
    std::vector<int> answers;
    const auto ask = [&](int question) {
        const auto answered = [&, question](int button) { answers.push_back(question + button); };
        game.act([&] { popups().confirm("提示", "是否花费50元宝购买？", {&asker, answered}); });
    };

    ask(10);
    ask(20);
    game.screenshot("popup_with_button");
    game.act([] { popups().alert("警告", "<font color='#ff0000'>红色</font>的字"); });
    EXPECT_EQ(game.text("popup_with_button/t_content"), "红色的字");
    game.confirm();
    game.decline();
    ask(30);
    game.confirm();
    ask(40);
    asker.reset();
    game.confirm();

    EXPECT_THAT(answers, ElementsAre(21, 30));
    EXPECT_FALSE(game.has("popup_with_button"));
}

TEST(Popups, ThePickerKeepsItsCountBetweenItsBounds) {
    Game game = Game::started();
    Scope buyer;
    int bought = 0;
    const Purchase sale{.title = "出售聚气丹", .id = 7, .price = 50'000'000, .type = Purchase::Silver, .lowLimit = 5};
    game.act([&] { popups().buy(sale, {&buyer, [&](int id, int count) { bought = id * 1000 + count; }}); });
    EXPECT_EQ(game.text("txt_num"), "5X50000000");
    EXPECT_EQ(game.frame("btn_j"), 3);

    game.type("txt_sl", "2");
    EXPECT_EQ(game.text("txt_sl"), "5");
    game.type("txt_sl", "9a9999");
    EXPECT_EQ(game.text("txt_zj"), "4950000000");
    EXPECT_EQ(game.frame("btn_aa"), 3);
    game.screenshot("popup_buy");
    game.tap("btn_jj");
    game.tap("btn_a");
    game.tap("btn1");

    EXPECT_EQ(bought, 7006);
}

TEST(Popups, OutsideASaleTheMinusButtonsStayOnAndStopAtOne) {
    Game game = Game::started();
    Scope buyer;
    int bought = 0;
    const Purchase purchase{.title = "购买聚气丹", .id = 8, .price = 20, .limit = 3};
    game.act([&] { popups().buy(purchase, {&buyer, [&](int id, int count) { bought = id * 1000 + count; }}); });
    EXPECT_NE(game.frame("btn_j"), 3);
    EXPECT_NE(game.frame("btn_jj"), 3);
    game.tap("btn_j");
    EXPECT_EQ(game.text("txt_sl"), "1");

    game.tap("btn_a");
    game.tap("btn_a");
    game.tap("btn_a");
    EXPECT_EQ(game.text("txt_num"), "3X20");
    EXPECT_EQ(game.frame("btn_a"), 3);
    EXPECT_EQ(game.frame("btn_aa"), 3);
    game.tap("btn_j");
    game.tap("btn1");

    EXPECT_EQ(bought, 8002);
}

TEST(Popups, ItemToastsStackFiveHighDropRepeatsAndLetTheRestWait) {
    Game game = Game::started();
    game.act([] {
        for (const int n : {1, 2, 2, 3, 4, 5, 6, 6})
            popups().item_get(concat("获得 <font color='#33d8ff'>聚气丹</font> x", n));
    });
    game.wait(600);
    game.screenshot("popup_get");
    EXPECT_EQ(game.count("popup_get"), 5);
    EXPECT_FALSE(game.shows("x6"));

    game.wait(2000);
    EXPECT_EQ(game.text("popup_get"), "获得 聚气丹 x6");
    game.wait(2000);
    EXPECT_EQ(game.count("popup_get"), 0);
}

TEST(Popups, ASecondInfoReplacesTheFirstAndRunsItsFullTime) {
    Game game = Game::started();
    game.act([] { popups().info("第一条"); });
    game.wait(1200);
    game.act([] { popups().info("第", 2, "条"); });
    game.wait(1200);
    EXPECT_EQ(game.toast(), "第2条");
    game.wait(700);
    EXPECT_EQ(game.toast(), "");

    game.act([] { popups().pic_window("战,力,提,升=+,1,?,0"); });
    game.wait(600);
    game.screenshot("popup_picture");
    EXPECT_GT(game.node("popup_picture")->height(), 40);
    game.wait(2000);
    EXPECT_FALSE(game.has("popup_picture"));
}

TEST(Popups, AVeilTakesEveryPressUntilOneCloseUndoesAllOpens) {
    Game game = Game::started();
    game.act([] { popups().alert("提示", "内容"); });
    game.open(NormalLoadingView::open);
    game.open(NormalLoadingView::open);
    game.screenshot("loading_normal");
    EXPECT_THROW(game.confirm(), Error);

    game.open(NormalLoadingView::close);
    game.confirm();
    game.open(CombatLoadingView::open);
    game.screenshot("loading_combat");
}

} // namespace
} // namespace kestu
