/*
 * Drives buttons, display helpers, an ordered map, the log panel and the frame counter as a player
 * or caller would, and checks what can be seen from outside. The widget tests put nodes on the
 * shared stage, send taps and drags at stage points, and let time pass by hand. What they read
 * back is a clip's frame, a counter raised by a callback, or the text of a child.
 */
#include "libs/helpers/ZDDisplayHelper.h"
#include "libs/utils/BitmapButton.h"
#include "libs/utils/DebugViews.h"
#include "libs/utils/HashMap.h"
#include "libs/utils/MCButton.h"
#include "platform/display/FrameClock.h"
#include "platform/display/Shape.h"
#include "support/Scene.h"

namespace kestu {
namespace {

using testing::ElementsAre;

constexpr Point Inside{10, 10};
constexpr Point Outside{300, 300};

// The square belongs to no frame of its own, so it is there in all of them and the clip can still
// be hit whichever look a button shows.
Ref<Clip> clipOf(int frames) {
    return showLayout(concat("<clip name='c' frames='", frames, "'><rect w='50' h='50'/></clip>").toUtf8())->clip("c");
}

TEST(MCButton, ShowsOnlyTheLooksThatItsClipHasAndIgnoresPressesWhileDisabled) {
    // The pointer still rests on the button after a tap, so the hovered look remains. Two frames
    // leave the clip on 1; three or four show 2; disabling moves on to 3 only where there are
    // four.
    const struct { int frames, hovered, disabled; } cases[] = {{2, 1, 1}, {3, 2, 2}, {4, 2, 3}};
    for (const auto& each : cases) {
        const Ref<Clip> clip = clipOf(each.frames);
        int presses = 0;
        const auto button = addButton(clip.get(), clip, [&] { ++presses; });
        tapStage(Inside);
        EXPECT_EQ(clip->currentFrame(), each.hovered);
        button->setUseable(false);
        tapStage(Inside);
        EXPECT_EQ(clip->currentFrame(), each.disabled);
        EXPECT_EQ(presses, 1);
    }
}

TEST(MCChoise, StaysCheckedWhileAToggleFlips) {
    Scope scope;
    std::vector<int> calls;
    const auto choice = make<MCChoise>(clipOf(3), Callback<>{&scope, [&] { calls.push_back(7); }});
    tapStage(Inside);
    // A second tap on a checked choice neither unchecks it nor calls back, hence the single 7 in
    // the list below.
    tapStage(Inside);
    EXPECT_EQ(choice->view->currentFrame(), 2);

    // The toggle starts on, so its two taps report false and then true, which the list of ints
    // holds as 0 and 1.
    const auto toggle = make<MCToggle>(clipOf(3), Callback<bool>{&scope, [&](bool on) { calls.push_back(on); }}, true);
    EXPECT_EQ(toggle->view->currentFrame(), 2);
    tapStage(Inside);
    tapStage(Inside);

    EXPECT_THAT(calls, ElementsAre(7, 0, 1));
}

TEST(BitmapButton, FiresOnAReleaseOverItWhereverThePressBegan) {
    Scope scope;
    int presses = 0;
    const auto button = stage().add<BitmapButton>(Inside, BitmapButtonSkin{Image::filled({40, 40}, 0)},
                                                  Callback<>{&scope, [&] { ++presses; }});
    dragStage(Inside, Outside);
    EXPECT_EQ(presses, 0);
    dragStage(Outside, Inside);
    EXPECT_EQ(presses, 1);
    button->setDisable();
    // A new skin must not bring a disabled button back to life: the tap that follows leaves the
    // count at 1.
    button->resetSkin({Image::filled({60, 60}, 0)});
    tapStage(Inside);
    EXPECT_EQ(presses, 1);
}

TEST(ZDDisplayHelper, OneShakeAtATimeVisitsTheSquareAndEndsWhereItBegan) {
    const auto node = stage().add<Container>();
    node->setPosition(5, 5);
    std::vector<Point> visits;
    const Callback<double, double> note{node.get(), [&](double x, double y) { visits.push_back({x - 5, y - 5}); }};
    ZDDisplayHelper::shake(*node, note);
    // Asked for while the first shake runs, this one is dropped; had it run, its own visits would
    // be in the list too.
    ZDDisplayHelper::shake(*node, note, 3, 99);
    passTime(500);

    EXPECT_EQ(visits, (std::vector<Point>{{0, 0}, {0, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}}));
}

TEST(ZDDisplayHelper, CentresByTheWholePixelsOfTheItemOrOfItsSizeChild) {
    // Sizes lose their fraction before centring: 100.9 counts as 100, so x is (301 - 100) / 2 =
    // 100.5. A height of 0 leaves y at 7. In the last case the child named size counts instead of
    // the item: (301 - 50) / 2 = 125.5.
    const struct {
        Size item;
        std::optional<Size> sizeChild;
        double height;
        Point expected;
    } cases[] = {
        {{100, 20}, {}, 0, {100.5, 7}},
        {{100.9, 20.9}, {}, 41, {100.5, 10.5}},
        {{400, 300}, Size{50.7, 30.9}, 100, {125.5, 35}},
    };
    for (const auto& [item, sizeChild, height, expected] : cases) {
        const auto node = make<Container>();
        node->setY(7);
        node->add<Shape>(Rect{0, 0, item.width, item.height}, 0);
        if (sizeChild)
            node->add<Shape>(Rect{0, 0, sizeChild->width, sizeChild->height}, 0)->setName("size");
        ZDDisplayHelper::centerIt(*node, 301, height);
        EXPECT_EQ(node->position(), expected);
    }
}

TEST(ZDDisplayHelper, PictureBytesAreBigEndianArgb) {
    const QByteArray bytes = hex("00000002 00000001 01 ffff0000 00000000");
    EXPECT_EQ(ZDDisplayHelper::bmd2ByteArray(ZDDisplayHelper::byteArray2Bmd(bytes)), bytes);
    EXPECT_FALSE(ZDDisplayHelper::byteArray2Bmd(bytes.chopped(1)));
    // Two sides of 2^31 - 1 at four bytes a pixel overflow even a signed 64-bit count, so the
    // claim must be refused before memory is asked for.
    EXPECT_FALSE(ZDDisplayHelper::byteArray2Bmd(hex("7fffffff 7fffffff 01")));
}

TEST(HashMap, KeepsItsOrderThroughReplacingRemovingAndSwapping) {
    HashMap<QString, int> map;
    for (const auto& [key, value] : {std::pair{"a", 1}, {"b", 2}, {"c", 3}, {"a", 4}})
        map.add(key, value);
    EXPECT_THAT(map.values(), ElementsAre(4, 2, 3));

    EXPECT_EQ(map.remove("a"), 4);
    // Swapping the keys in place reorders the map itself, and values follow their keys: at(0) now
    // gives 3, the value of c. Positions out of range give 0.
    std::swap(map.keys()[0], map.keys()[1]);
    EXPECT_THAT((std::vector{map.at(-1), map.at(0), map.at(1), map.at(2)}), ElementsAre(0, 3, 2, 0));
    EXPECT_EQ(map.indexOfKey("b"), 1);

    map.add("d", 5);
    map.removeAll({"b", "x", "b", "d"});
    EXPECT_THAT(map.keys(), ElementsAre("c"));
}

TEST(ZDLogger, ThePanelKeepsTheLastHundredLinesOfTheLevelsThatAreOn) {
    const auto layer = stage().add<Container>();
    ZDLogger::setTarget(std::make_shared<ZDLoggerTargetView>(*layer));
    ZDLogger::setLevel(ZDLogger::V_WARN);
    for (int line = 0; line < 100; ++line)
        ZDLogger::warn("<a", line, "b");
    ZDLogger::info("unheard");
    EXPECT_THROW(ZDLogger::error("last"), Error);
    tapStage(Inside);

    const QStringList lines = static_cast<TextField&>(*layer->getChildAt(1)).text().split('\n');
    ASSERT_EQ(lines.size(), 100);
    EXPECT_EQ(lines.first(), "0 WARN <a1b");
    EXPECT_EQ(lines.last(), "0 ERROR last");
}

TEST(ZDFps, CountsFramesAndChangesTheRate) {
    const auto overlay = stage().add<ZDFps>();
    passTime(1100);
    EXPECT_THAT(static_cast<TextField&>(*overlay->getChildAt(1)).text(), HasText(" / 30"));
    tapStage({10, 50});
    EXPECT_EQ(FrameClock::getInstance().frameRate(), 29);
}

} // namespace
} // namespace kestu
