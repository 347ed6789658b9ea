/*
 * Checks the shared pop-ups on a game that is started but not logged in: questions, the quantity
 * picker, toasts and the loading veils. Pop-ups are opened from code, pressed as a player would,
 * and judged by their texts, their button frames and what reaches the callback. Callbacks are tied
 * to a Scope that the test owns, and resetting it cuts them off. In the picker, frame 3 stands for
 * a button that is off.
 */
#include "commonModule/views/BusyVeils.h"
#include "commonModule/views/PopupCreater.h"
#include "support/Game.h"

namespace kestu {
namespace {

using testing::ElementsAre;

// Questions count in tens and the button adds 0 for yes or 1 for no, so 21 is the second question
// declined and 30 the third confirmed. 10 was replaced, and 40 lost its asker before the press.
TEST(Popups, AConfirmationAnswersOnceAndANewOneReplacesItUnanswered) {
    Game game = Game::started();
    Scope asker;
    std::vector<int> answers;
    const auto ask = [&](int question) {
        // question is copied because the answer comes after ask has returned; answers lives as
        // long as the test.
        const auto answered = [&, question](int button) { answers.push_back(question + button); };
        game.act([&] { popups().confirm("提示", "是否花费50元宝购买？", {&asker, answered}); });
    };

    ask(10);
    ask(20);
    game.screenshot("popup_with_button");
    // The alert lies over question 20 without replacing it: confirm closes the alert, and decline
    // then reaches the question.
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

/// A quantity picker, what is done in it, and what it shows and answers then.
struct PickerCase {
    // Names the row in a failure and, by its start, also picks the row that is photographed.
    const char* what;
    Purchase purchase;

    /// "+" and "++" press plus one and up to the limit, "-" and "--" minus one and down to the lower bound, "<" the
    /// backspace key; anything else is typed.
    std::vector<QString> steps;
    // Expected both on display and in the answer.
    int count;
    // Holds for both minus buttons, which go on and off together.
    bool minusOn;
    bool plusOn;
};

TEST(Popups, ThePickerMovesItsCountByItsBoundsAndAnswersWhatItShows) {
    const Purchase buy{.title = "购买兽魂", .id = 7, .price = 20, .limit = 0};
    // The limit is left at its default, which the row with 99999 shows to be 99.
    const Purchase sale{.title = "出售聚气丹", .id = 7, .price = 50'000'000, .type = Purchase::Silver, .lowLimit = 5};
    const auto with = [](Purchase purchase, int limit, int lowLimit) {
        purchase.limit = limit;
        purchase.lowLimit = lowLimit;
        return purchase;
    };
    // The count starts at 1 and is then held to the limit, even where that means going down: "+"
    // with a limit of 0 gives 0. The lower bound is laxer: a typed 2 under a bound of 5 stays,
    // whereas "--" or an emptied field leads to 5. In "9a9999" the letter is dropped, so 99999
    // becomes 99.
    const std::vector<PickerCase> cases{
        {"a limit of 0 starts at 1", buy, {}, 1, true, true},
        {"plus one steps down onto a limit of 0", buy, {"+"}, 0, true, false},
        {"up to a limit of 0", buy, {"++"}, 0, true, false},
        {"up to a limit below 0", with(buy, -2, 0), {"++"}, -2, true, false},
        {"a typed 0 is the lower bound, even above the limit", buy, {"0"}, 1, true, true},
        {"more than the limit typed is the limit", buy, {"3"}, 0, true, false},
        {"the count starts at 1 below the lower bound", sale, {}, 1, false, true},
        {"a count below the lower bound is kept as typed", sale, {"2"}, 2, false, true},
        {"down to the lower bound", sale, {"9", "--"}, 5, false, true},
        {"outside a sale down to the lower bound from below it", with(buy, 99, 5), {"2", "--"}, 5, true, true},
        {"minus one stops at the lower bound", sale, {"7", "-", "-"}, 5, false, true},
        {"an emptied field is the lower bound", sale, {"7", "<"}, 5, false, true},
        {"99999 typed is the limit of 99", sale, {"9a9999"}, 99, true, false},
        {"a sale at 1 takes nothing off", with(sale, 3, 0), {}, 1, false, true},
        {"a sale at its limit adds nothing", with(sale, 3, 0), {"+", "+"}, 3, true, false},
        {"outside a sale minus one stays on below the lower bound", with(buy, 99, 5), {"2", "-"}, 2, true, true},
    };

    const std::map<QString, QString> buttons{{"+", "btn_a"}, {"++", "btn_aa"}, {"-", "btn_j"}, {"--", "btn_jj"}};
    Game game = Game::started();
    Scope buyer;
    for (const PickerCase& row : cases) {
        SCOPED_TRACE(row.what);
        // Fresh for each row, so a press that answers nothing leaves it empty and fails the
        // comparison.
        std::optional<std::pair<int, int>> answer;
        game.act([&] { popups().buy(row.purchase, {&buyer, [&](int id, int count) { answer = {id, count}; }}); });
        for (const QString& step : row.steps) {
            // Texts found in the map are presses, so a bare "-" or "+" is never typed.
            if (buttons.contains(step))
                game.tap(buttons.at(step));
            else if (step == "<")
                game.pressKey({.key = Key::Backspace});
            else
                game.type("txt_sl", step);
        }
        if (std::string_view(row.what).starts_with("99999"))
            game.screenshot("popup_buy");

        EXPECT_EQ(game.text("txt_sl"), toText(row.count));
        EXPECT_EQ(game.text("txt_num"), concat(row.count, "X", row.purchase.price));
        // The largest total is 99 times 50'000'000, or 4'950'000'000, which a 32-bit int cannot
        // hold, so price must be of a wider type than the count.
        EXPECT_EQ(game.text("txt_zj"), toText(row.purchase.price * row.count));
        for (const char* minus : {"btn_j", "btn_jj"})
            EXPECT_EQ(game.frame(minus) != 3, row.minusOn) << minus;
        for (const char* plus : {"btn_a", "btn_aa"})
            EXPECT_EQ(game.frame(plus) != 3, row.plusOn) << plus;
        game.tap("btn1");
        EXPECT_EQ(answer, std::pair(7, row.count));
        // A picker left open would be in the way of the next row's, so the test stops here.
        ASSERT_FALSE(game.has("popup_buy"));
    }
}

TEST(Popups, OutsideASaleTheMinusButtonsStayOnAndStopAtOne) {
    Game game = Game::started();
    Scope buyer;
    int bought = 0;
    const Purchase purchase{.title = "购买聚气丹", .id = 8, .price = 20, .limit = 3};
    // One number holds both: id 8 with 2 pieces is 8002.
    game.act([&] { popups().buy(purchase, {&buyer, [&](int id, int count) { bought = id * 1000 + count; }}); });
    EXPECT_NE(game.frame("btn_j"), 3);
    EXPECT_NE(game.frame("btn_jj"), 3);
    game.tap("btn_j");
    EXPECT_EQ(game.text("txt_sl"), "1");

    game.tap("btn_a");
    game.tap("btn_a");
    // The third press finds the count at 3, the limit, and changes nothing.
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
        // Repeats in a row fall away, which leaves 1 to 6; five fit and x6 waits. Were the second
        // x2 kept, x5 would have to wait too and would later head the stack instead of x6.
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
    // This message is read 1200 after its own start, 2400 after the first one's, and is gone at
    // 1900. A clock kept from the first message would have removed it before the reading.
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
    // Opened twice to show that opens are not counted: the one close below lifts the veil.
    game.open(NormalLoadingView::open);
    game.open(NormalLoadingView::open);
    game.screenshot("loading_normal");
    // The alert is still there, but under the veil a press cannot reach its button.
    EXPECT_THROW(game.confirm(), Error);

    game.open(NormalLoadingView::close);
    game.confirm();
    game.open(CombatLoadingView::open);
    game.screenshot("loading_combat");
}

} // namespace
} // namespace kestu
