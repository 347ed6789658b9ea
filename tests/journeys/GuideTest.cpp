/*
 * Checks the tutorial overlay, whose mask blocks the screen except for the holes that a step cuts
 * into it. The tests move the player to a step with Tutorial, call the shared guide() inside
 * game.act, and then tap the mask or a hole and compare the step reached. The guide keeps its
 * state between calls, so the blocks inside a test build on one another and cannot be reordered.
 */
#include "commonModule/views/PopupCreater.h"
#include "gameModule/views/gameInfo/GameInfoView.h"
#include "gameModule/views/guide/GuideManage.h"
#include "support/Tutorial.h"

namespace kestu {
namespace {

using namespace GuideConst;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Rect First{300, 200, 120, 120};
constexpr Rect Second{500, 380, 120, 120};

TEST(Guide, OneStepShowsAtATimeAndTheScreenStaysBlockedBetweenSteps) {
    Game game = Game::loggedIn();
    Tutorial tutorial(game);
    tutorial.jumpTo(GUIDE_ZHENFA_2);
    Scope screen;
    int pressed = 0;

    game.act([] {
        guide().showGuide2(GUIDE_ZHENFA_2);
        // Asked for while the first step is still up, this one must not replace it. The single
        // sound "9" shows that only one step was presented.
        guide().showGuide2(GUIDE_ZHENFA_6);
    });
    EXPECT_THAT(tutorial.text().toStdString(), HasSubstr("五行灵珠"));
    EXPECT_THAT(game.takeSounds(), ElementsAre("9"));
    game.screenshot("guide");
    tutorial.tapMask();
    tutorial.tapMask();
    // The player has moved past this step, so the request starts no guide and the step stays at
    // GUIDE_ZHENFA_3. The mask remains the topmost target all the same, which keeps the screen
    // blocked between steps.
    game.act([] { guide().showGuide2(GUIDE_ZHENFA_1); });
    EXPECT_EQ(tutorial.step(), GUIDE_ZHENFA_3);
    EXPECT_FALSE(guide().getIsGuide());
    EXPECT_EQ(stage().targetAt({480, 320}).name(), "guide_mask");

    game.act([&] {
        guide().showGuide2(GUIDE_ZHENFA_9, SHOW_TYPE_0, DOWN, First, Second, {&screen, [&] { ++pressed; }});
    });
    EXPECT_THAT(game.takeSounds(), IsEmpty());
    // A point inside the second hole must reach what lies under the mask.
    EXPECT_NE(stage().targetAt(tutorial.holes().at(1).center()).name(), "guide_mask");
    game.wait(1300);
    game.screenshot("guide-drag");
    // While the guide view is invisible a tap must not run the callback. Once it is visible again,
    // two taps run it just once.
    guide().getGuideViw()->setAlpha(0);
    tutorial.tapMask();
    EXPECT_EQ(pressed, 0);
    guide().getGuideViw()->setAlpha(1);
    tutorial.tapMask();
    tutorial.tapMask();
    EXPECT_EQ(pressed, 1);

    game.act([] {
        guide().removeGuide2(true);
        guide().showGuide2(GUIDE_ZHENFA_9, SHOW_TYPE_2, RIGHT, First, Second);
    });
    // Neither the callback nor removing and showing the guide again has advanced the player's
    // step.
    EXPECT_EQ(tutorial.step(), GUIDE_ZHENFA_3);
    game.screenshot("guide-frames");
    tutorial.follow();

    game.act([&] {
        // Uses the same counter as before, so a rise from 1 to 2 proves that the tap on the mask
        // pressed the popup's confirming button.
        popups().ask("提示", "是否招募？", {&screen, [&] { ++pressed; }});
        guide().pointAtConfirmation(GUIDE_SHOP_1, DOWN);
    });
    EXPECT_TRUE(tutorial.pointsAt("popup_with_button/b_1"));
    tutorial.tapMask();
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(tutorial.step(), GUIDE_ZHENFA_5);

    game.pressKey({Key::Letter, "Q", true});
    // After the key press, both a new step and addStep must have no effect: no mask appears and
    // the step stays where it was.
    game.act([] {
        guide().showGuide2(GUIDE_LEFT_0);
        guide().addStep();
    });
    EXPECT_FALSE(game.has("guide_mask"));
    EXPECT_EQ(tutorial.step(), GUIDE_ZHENFA_5);
}

TEST(Guide, TheLastLessonNamesTheButtonThatItSpeaksOf) {
    Game game = Game::loggedIn();
    Tutorial tutorial(game);
    tutorial.jumpTo(GUIDE_LEFT_0);
    game.waitFor("guide/dialog");
    // A dialog shows no hand, so it says which button it means by the label that the button bears.
    const QString label = game.text("farm/b_show").remove('\n');
    EXPECT_THAT(tutorial.text(), HasText(concat("最左边的", label, "按钮")));
    // The dialog calls the button the leftmost one, so its position is checked as well as its
    // label.
    EXPECT_LT(game.node("farm/b_show")->getBounds(stage()).x, 10);

    tutorial.tapMask();
    game.tap("farm/b_show");
    game.wait(1000);
    EXPECT_THAT(game.text("farm/p_total"), HasText("花果山"));
}

TEST(Guide, TheScriptedHangUpReportsThreeFightsAndFinishesItsStep) {
    Game game = Game::loggedIn();
    Tutorial tutorial(game);
    tutorial.jumpTo(GUIDE_INFO_2);
    Scope window;
    std::vector<int> totals;
    QString report;
    GuideViewSignalBus::getGuidMsg.add({&window, [&](const QString& text, int silver, int exp, int items) {
                                            report = text;
                                            // Flattens each report into three numbers, so the nine
                                            // values expected below are three fights in order.
                                            // They are running totals: silver goes from 150 to 300
                                            // to 800.
                                            totals.insert(totals.end(), {silver, exp, items});
                                        }});

    game.open(inject<GameInfoSignalBus>().doOpen);
    game.wait(600);
    game.act([] { guide().showGJ(GUIDE_INFO_2); });
    game.wait(900);
    // Comes 900 ms after the first call, while the scripted run is under way, and must not start a
    // second run. Otherwise more than three reports would arrive.
    game.act([] { guide().showGJ(GUIDE_INFO_2); });
    game.screenshot("guide-hang-up");
    game.wait(8000);

    EXPECT_THAT(totals, ElementsAre(150, 20, 0, 300, 40, 0, 800, 80, 1));
    EXPECT_EQ(report.count("【战果】"), 3);
    EXPECT_EQ(game.text("roleInfo/txt_11"), "1") << "the trial's loot is a plain sum, not a count in pieces";
    EXPECT_TRUE(report.endsWith("恭喜你完成出师试炼。</font>"));
    EXPECT_EQ(tutorial.step(), GUIDE_INFO_3);

    tutorial.followUntil(GUIDE_INFO_4_1);
    game.wait(600);
    EXPECT_TRUE(tutorial.pointsAt("item_0/btn_open"));
    EXPECT_TRUE(tutorial.handFits());
    game.screenshot("guide-hang-up-bonus");

    // Under any other step that lets a tap through, the close button of a tab leads back to the overview first.
    game.act([&] { dynamic_cast<Container&>(*game.node("guide_mask")).setInputEnabled(false); });
    game.tap("gameInfo/btn_close");
    EXPECT_TRUE(game.has("gameInfo"));
    EXPECT_TRUE(game.has("roleInfo"));
}

TEST(Guide, HidesForABattleAndForgetsAnOverlayThatWentWithTheConnection) {
    Game game = Game::loggedIn();
    Tutorial tutorial(game);
    tutorial.jumpTo(GUIDE_BATTLE_TWO_1);

    game.act([] {
        guide().showGuide2(GUIDE_BATTLE_TWO_1, SHOW_TYPE_0, UP, First);
        guide().removeGuide2();
        // The guide is hidden at this point, so the request must not bring the mask back until
        // showView is called.
        guide().showGuide2(GUIDE_BATTLE_TWO_2);
    });
    EXPECT_FALSE(game.has("guide_mask"));
    game.act([] {
        guide().showView();
        // Of the three requests only the middle one fits the player's progress, and it must win
        // although it is neither first nor last.
        for (const int step : {GUIDE_STATUS_0, GUIDE_BATTLE_TWO_2, GUIDE_JY_0})
            guide().showGuide2(step, SHOW_TYPE_0, UP, First);
    });
    EXPECT_EQ(guide().currType(), GUIDE_BATTLE_TWO_2);

    guide().isHeaven = true;
    game.cutConnection();
    EXPECT_FALSE(guide().getIsGuide());
    EXPECT_FALSE(game.has("guide_mask"));
    game.act([] {
        // The heaven guide must still show after the tutorial has ended. One hole, and not two,
        // means that nothing of the overlay lost with the connection is left.
        guide().setIsEnd(true);
        guide().showGuide2(GUIDE_HEAVEN_1, SHOW_TYPE_0, UP, Second);
    });
    EXPECT_EQ(tutorial.holes().size(), 1U);
}

} // namespace
} // namespace kestu
