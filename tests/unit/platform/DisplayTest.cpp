/*
 * Checks the display tree from layout text to painted pixels, along with the tweens that move its
 * nodes and the mediators that follow them. Trees are built on the shared stage, and an offscreen
 * display then paints them: its refresh tells how many device pixels were painted, and its pixel
 * reads a colour back. Tests of rasters also watch the byte count that all picture sources share,
 * so they depend on what was trimmed, shown or disposed of before. Time moves only when a test
 * passes it, which also lets put-off work run.
 */
#include "platform/Budgets.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"
#include "platform/display/painting/Renderer.h"
#include "platform/display/painting/Window.h"
#include "platform/display/pictures/ImageSource.h"
#include "platform/layout/Movie.h"
#include "platform/mvc/Mediator.h"
#include "support/Scene.h"

#include <QBuffer>

#include <mutex>

namespace kestu {
namespace {

using testing::ElementsAre;

/// Pixels as the loaders decode a picture from its file.
Image decoded(const QImage& pixels) {
    // Going through PNG also gives the result pixels of its own, so a caller may pass an image
    // that merely borrows a buffer.
    QByteArray png;
    QBuffer buffer(&png);
    pixels.save(&buffer, "png");
    return Image::decode(png);
}

TEST(Display, BoundsAreLiveAndIncludeHiddenChildren) {
    const auto ui = showLayout(R"(<clip name="a" x="100" y="50" scale="2">
        <rect w="10" h="10"/><rect name="far" x="30" w="10" h="20" visible="false"/></clip>)");
    const auto a = ui->clip("a");

    // The hidden child counts: the content reaches 30 + 10 = 40 across and 20 down, which the
    // scale of 2 makes 80 by 40.
    EXPECT_EQ(a->boundsInParent(), (Rect{100, 50, 80, 40}));
    EXPECT_EQ(ui->node("a/far")->getBounds(stage()), (Rect{160, 50, 20, 40}));
    // A width is set through the scale, 20 / 40 = 0.5. Once the far child is gone the content is
    // 10 wide, so the same scale yields 5 with no further call.
    a->setWidth(20);
    EXPECT_EQ(a->scaleX(), 0.5);
    ui->node("a/far")->dispose();
    EXPECT_EQ(a->width(), 5);
}

TEST(Display, ThePointerFindsTheInnermostInteractiveNodeThatIsDrawnThere) {
    const auto ui = showLayout(R"(
        <clip name="floor"><rect w="900" h="100"/></clip>
        <clip name="clear" alpha="0"><rect w="50" h="50"/></clip>
        <clip name="hidden" x="100" visible="false"><rect w="50" h="50"/></clip>
        <clip name="masked" x="200" mask="window"><rect w="50" h="50"/></clip><rect name="window" x="200" w="20" h="50"/>
        <clip name="off" x="300" pointer="false"><clip><rect w="50" h="50"/></clip></clip>
        <clip name="solid" x="400" solid="true"><clip name="inner"><rect w="50" h="50"/></clip></clip>
        <text name="caption" x="500" w="50" h="50">字</text>
        <clip name="holed" x="600"/>)");
    // The hole's corners are rounded by 30. At 650, 30 the pointer is in its middle and falls
    // through to the floor. At 622, 2 it is inside the hole's rectangle but about 40 from the
    // corner's centre at 50, 30, so it still meets the shape.
    ui->clip("holed")->add<Shape>(Rect{0, 0, 100, 100}, 0)->cutHole({20, 0, 60, 60}, 30);

    // Full transparency does not keep a node from being hit, but hiding it, a mask that ends
    // before the point or switched-off pointer input does. A solid clip answers in place of the
    // clip inside it, and plain text lets the pointer through.
    const std::pair<Point, QString> cases[] = {{{10, 10}, "clear"},  {{110, 10}, "floor"}, {{210, 10}, "masked"},
                                               {{230, 10}, "floor"}, {{310, 10}, "floor"}, {{410, 10}, "solid"},
                                               {{510, 10}, "floor"}, {{650, 30}, "floor"}, {{622, 2}, "holed"}};
    for (const auto& [point, name] : cases)
        EXPECT_EQ(stage().targetAt(point).name(), name) << point.x;
}

TEST(Display, EventsBubbleAlongThePathFixedAtDispatchAndALockLeavesOnlyTheStage) {
    const auto ui = showLayout(R"(<clip name="outer"><clip name="inner"><rect w="50" h="50"/></clip></clip>)");
    const auto outer = ui->clip("outer"), inner = ui->clip("outer/inner");
    Scope scope;
    QStringList heard;
    inner->pointerUp.add({&scope, [&] { heard << "up"; }});
    // Takes the outer clip out of the tree in the middle of the dispatch. The outer clip must
    // still hear this click, because the path was settled before the first handler ran.
    inner->click.add({&scope, [&] { outer->removeFromParent(); }});
    outer->click.add({&scope, [&](const PointerEvent& event) { heard << "click " + event.target->name(); }});
    stage().click.add({&scope, [&] { heard << "stage"; }});

    Scope locker;
    // While the lock holds, the first tap reaches the stage alone. Resetting the scope ends the
    // lock although the lock object itself is still alive.
    const InputLock lock = stage().lockInput(&locker);
    tapStage({10, 10});
    locker.reset();
    tapStage({10, 10});

    EXPECT_THAT(heard, ElementsAre("stage", "up", "click inner", "stage"));
}

TEST(Display, AFramesOwnChildrenComeAndGoInTheirPlaceWhileOthersKeepTheirState) {
    const auto ui = showLayout(R"(<clip name="c" frames="4">
        <text name="below"/>
        <frame n="1"><text name="t">one</text></frame><frame n="2-3"><text name="t">two</text></frame>
        <text name="above"/></clip>)");
    const auto clip = ui->clip("c");
    clip->text("above")->setText("kept");

    // The text of frames 2 and 3 has to come in between below and above, at index 1, and not at
    // the end of the children.
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->getChildAt(1), clip->text("t"));
    EXPECT_EQ(clip->text("t")->text(), "two");
    // A frame past the end is clamped to the last one, 4, which has no t of its own.
    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_FALSE(clip->find("t"));
    clip->play();
    // Just over one frame at 30 frames a second, so the clip steps once and wraps from frame 4 to
    // frame 1. The text set on above survives all these changes, since it belongs to no frame.
    passTime(34);
    EXPECT_EQ(clip->text("t")->text(), "one");
    EXPECT_EQ(clip->text("above")->text(), "kept");
}

TEST(Display, AFaultInALayoutNamesTheLayoutAndThePlace) {
    // Gives the message of the error thrown, or an empty string if nothing was thrown, so that a
    // fault that goes unnoticed fails the comparison.
    const auto faultOf = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const Error& error) {
            return QString(error.what());
        }
        return QString();
    };
    // The place is the line of the node at fault, unless the node carries an at attribute, which
    // then stands in for it. A mask has to be a sibling that is there in all frames: a node inside
    // a frame element does not count.
    const std::pair<const char*, const char*> cases[] = {
        {"<movie>\n<text colour='#ffffff'/></movie>", "layout bag, line 2: text has no attribute 'colour'"},
        {"<movie>\n\n<clip x='ten'/></movie>", "layout bag, line 3: clip needs a number, not 'ten'"},
        {"<movie><script at='bag.xml:7'/></movie>", "layout bag, bag.xml:7: script is no kind of node"},
        {"<movie><clip>", "layout bag, line 1: Premature end of document."},
        {"<movie><rect name='well'/>\n<clip mask='wel'/></movie>",
         "layout bag, line 2: clip names no sibling 'wel' as its mask"},
        {"<movie><clip frames='2' mask='well'/><frame n='1'><rect name='well'/></frame></movie>",
         "layout bag, line 1: clip names no sibling 'well' as its mask"}};
    for (const auto& [xml, fault] : cases)
        EXPECT_EQ(faultOf([&] { Movie::parse(xml, "bag"); }), fault);

    // Once a layout is instantiated there are no lines to name, so the message gives the path of
    // the clip that was asked.
    const auto ui = Movie::parse("<movie><clip name='page'/></movie>", "bag").instantiate();
    EXPECT_EQ(faultOf([&] { ui->clip("page")->text("cell/count"); }), "layout bag/page has no text 'cell/count'");
}

TEST(Display, AFrameCostsWhatChanged) {
    OffscreenDisplay display({1920, 1280});
    const auto ui = showLayout(R"(<rect w="960" h="640" fill="#0000ff"/><rect name="dot" w="10" h="10" fill="#ff0000"/>
        <rect name="other" x="105" w="10" h="10" fill="#00ff00"/><text y="300">静</text>)");
    // The stage of 960 by 640 is shown at twice its size here, so logical lengths double in device
    // pixels. The first frame paints everything once, and an unchanged tree then costs nothing
    // however much time passes.
    EXPECT_EQ(display.refresh(), 1920 * 1280);
    passTime(1000);
    EXPECT_EQ(display.refresh(), 0);

    ui->node("dot")->setX(100);
    // The dot is 20 by 20 device pixels, so the place it left and the place it came to make 800
    // together. The limit leaves room for margins but is far below a whole frame.
    EXPECT_LT(display.refresh(), 4000);
    EXPECT_EQ(display.pixel(5, 5), 0x0000ffu);
    // Device pixel 215 is 107.5 in logical terms, where the dot at 100 to 110 and the other at 105
    // to 115 overlap. The later sibling wins until the dot is brought to the front.
    EXPECT_EQ(display.pixel(215, 5), 0x00ff00u);
    ui->node("dot")->bringToFront();
    EXPECT_EQ(display.pixel(215, 5), 0xff0000u);

    ui->add<Shape>(Rect{0, 0, 960, 640}, 0xffffff);
    display.refresh();
    ui->node("dot")->setX(300);
    EXPECT_EQ(display.refresh(), 0) << "what moves behind an opaque screen is not painted";
}

TEST(Display, APictureFoundOpaqueInItsFirstFrameHidesWhatItCoversFromThatFrameOn) {
    OffscreenDisplay display({960, 640});
    const auto ui =
        showLayout(R"(<rect w="960" h="640" fill="#0000ff"/><rect name="dot" w="10" h="10" fill="#ff0000"/>)");
    display.refresh();
    // The format has an alpha channel, so that nothing shows through can be learnt only from the
    // pixels themselves.
    QImage cover(960, 640, QImage::Format_ARGB32);
    cover.fill(0xff204060);
    ui->add<Bitmap>(decoded(cover));
    // The frame's pixels are counted once: what the cover hides is not painted beneath it first,
    // even in the frame in which it turns out to be opaque.
    EXPECT_EQ(display.refresh(), 960 * 640);

    ui->node("dot")->setX(300);
    EXPECT_EQ(display.refresh(), 0) << "what moves behind it is not painted, nor what it covered before it was known";
    EXPECT_EQ(display.pixel(305, 5), 0x204060u);
}

/// A colour that is painted anew in each tile, which remembers the tiles in device pixels.
class TiledFill : public ImageSource {
public:
    explicit TiledFill(Size size) : ImageSource(size) {}

    void paint(QPainter& painter) const override {
        // Tiles may be painted on several threads at once, so the list is guarded here and in the
        // reader.
        const std::scoped_lock held(_lock);
        // The clip is in logical units until the device transform maps it. Rounding outward means
        // that a recorded tile is never smaller than what was painted.
        _tiles.push_back(painter.deviceTransform().mapRect(painter.clipBoundingRect()).toAlignedRect());
        painter.fillRect(toQt(extent()), QColor(0x20, 0x40, 0x60));
    }

    // With a raster kept, later tiles would be copied from it without a call to paint, and the
    // list would no longer tell which parts of the screen were asked for.
    bool worthCaching() const override { return false; }

    std::vector<QRect> tiles() const {
        const std::scoped_lock held(_lock);
        return _tiles;
    }

private:
    // Both members are mutable because painting is const for a source, while this one has to note
    // its calls.
    mutable std::mutex _lock;
    mutable std::vector<QRect> _tiles;
};

TEST(Display, APanelHidesWhatLiesUnderItsOpaqueMiddleAndLetsItThroughItsRimAndWindow) {
    OffscreenDisplay display({1920, 1280});
    constexpr int Width = 800, Height = 500, Rim = 16;
    QImage panel(Width, Height, QImage::Format_ARGB32);
    panel.fill(0xff00a000);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // The smallest distance to the four edges decides, which gives a half-transparent
            // frame 16 pixels wide. Inside it lie a fully opaque middle and one clear window of 40
            // by 40.
            if (std::min({x, y, Width - 1 - x, Height - 1 - y}) < Rim)
                panel.setPixel(x, y, 0x80ffffff);
            else if (x >= 300 && x < 340 && y >= 30 && y < 70)
                panel.setPixel(x, y, 0);
        }
    }
    const auto below = std::make_shared<TiledFill>(Size{960, 640});
    stage().add<Bitmap>(Image(below));
    // Mirrored, at a fraction of a device pixel: the window shows at 1081 to 1160 across, 200 to 279 down.
    const auto shown = stage().add<Bitmap>(decoded(panel).mirrored());
    shown->setPosition(80.3, 70);
    // A smaller one over its middle cuts the rows that it spans at its own sides too.
    const auto inner = stage().add<Bitmap>(decoded(panel));
    inner->setPosition(400, 250);
    inner->setScale(0.5);
    display.refresh();

    EXPECT_EQ(display.pixel(1120, 240), 0x204060u) << "through the window";
    EXPECT_EQ(display.pixel(1070, 240), 0x00a000u);
    // The panel's left edge is at 160.6 device pixels and its rim 32 wide, so 169 is in the rim.
    // White at 0x80 over 0x20 gives 32 + 223 * 128 / 255, about 144 or 0x90.
    EXPECT_EQ(display.pixel(169, 640), 0x90a0b0u) << "through the rim";
    EXPECT_EQ(display.pixel(500, 700), 0x00a000u);
    const std::vector<QRect> tiles = below->tiles();
    // Without this, a fill that was never painted would satisfy the next check for free.
    EXPECT_FALSE(tiles.empty());
    EXPECT_TRUE(std::ranges::none_of(tiles, [](const QRect& tile) {
        // From 400, 400 to 1400, 900 on the device, this lies inside the large panel's middle,
        // which spans about 193 to 1728 across and 172 to 1108 down, and below its window. The
        // smaller panel's rim and window open onto the larger one only, so the fill is not needed
        // there either.
        return tile.intersects({400, 400, 1000, 500});
    })) << "nothing is painted under the opaque middle";
}

TEST(Display, BoundsFarBeyondTheScreenAreClippedBeforeTheyBecomePixels) {
    constexpr double Far = 3e9; // more logical pixels than an int holds
    OffscreenDisplay display({960, 640});
    const auto ui = showLayout(R"(<clip name="window" clip="0 0 40 40"><rect w="40" h="40" fill="#00ff00"/></clip>
        <rect name="far" w="10" h="10" fill="#ff0000"/><rect x="100" w="10" h="10" fill="#ff0000"/>)");
    ui->addChildAt(make<Shape>(Rect{-Far, -Far, 2 * Far, 2 * Far}, 0x0000ff), 0);
    ui->node("far")->setX(Far);
    // Scales the clip's 40 units to 3e9, which the next line centres on the left edge of the
    // screen. Converting such bounds to int before cutting them to the screen would overflow, and
    // the small red square painted last could be lost.
    ui->node("window")->setScale(Far / 40);
    ui->node("window")->setX(-Far / 2);
    display.refresh();
    EXPECT_EQ(display.pixel(105, 5), 0xff0000u);
}

TEST(Display, APictureLargerThanTheScreensOfTheDeviceIsRasterisedWithinThem) {
    constexpr QSize Device(960, 640);
    constexpr qsizetype MostBytes = qsizetype{3} * 960 * 640 * 4;
    OffscreenDisplay display({Device.width(), Device.height()});
    // The world map's width is shown sharp, and a picture node of 16000 x 16000 takes a raster of three screens.
    for (const Size size : {Size{2100, 640}, Size{16000, 16000}}) {
        // Empties the shared store, so that the bytes counted below belong to this picture alone.
        ImageSource::trimRasters(0);
        const QByteArray drawing = QString("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2'><rect "
                                           "width='%1' height='%2' fill='#0000c0'/></svg>")
                                       .arg(size.width)
                                       .arg(size.height)
                                       .toUtf8();
        const auto shown = stage().add<Bitmap>(Image::fromSvg(drawing, size));
        display.refresh();
        EXPECT_EQ(display.pixel(480, 320), 0x0000c0u);
        // At four bytes a pixel the limit is 7,372,800 bytes. The picture of 2100 by 640 needs
        // 5,376,000 and keeps its full size; the one of 16000 by 16000 would need 1,024,000,000
        // and has to be made smaller.
        EXPECT_LE(ImageSource::rasterBytes(), MostBytes * 1.01) << "but for a pixel of rounding at each side";
        if (size.width == 2100) {
            EXPECT_TRUE(shown->image().source()->hasRaster({2100, 640}));
        }
        shown->dispose();
    }
}

TEST(Display, PicturesAreCapturedCutMirroredAndBlended) {
    OffscreenDisplay display({960, 640});
    const auto ui = showLayout(R"(<clip name="art" x="500" visible="false">
        <rect w="10" h="10" fill="#ff0000"/><rect x="10" w="10" h="10" fill="#00ff00"/></clip>)");
    // Capturing works on the node's own content: neither its place at 500 nor its being hidden
    // shows in the result, which is 20 by 10.
    const Image art = ui->node("art")->capture();
    ui->add<Bitmap>(art.mirrored());
    const auto light = ui->add<Bitmap>(art.copy({10, 0, 10, 10}));
    // Lays the green half over 15 to 25, across the red half of the mirrored picture at 10 to 20.
    // Added together at 17 they give yellow.
    light->setX(15);
    light->setAdditive(true);

    EXPECT_EQ(art.size(), (Size{20, 10}));
    EXPECT_EQ(display.pixel(2, 2), 0x00ff00u);
    EXPECT_EQ(display.pixel(12, 2), 0xff0000u);
    EXPECT_EQ(display.pixel(17, 2), 0xffff00u);
}

TEST(Display, RastersStayWithinTheirBudgetAndALetGoOneIsMadeAgainWhenItShows) {
    constexpr QSize Device(960, 640);
    OffscreenDisplay display({Device.width(), Device.height()});
    std::vector<Ref<Bitmap>> screens;
    // A blue of its own makes each drawing a different document with a raster of its own, and lets
    // a pixel tell which one is on screen.
    for (int blue = 100; blue < 112; ++blue) {
        const QByteArray drawing = "<svg xmlns='http://www.w3.org/2000/svg' width='960' height='640'><rect width='960' "
                                   "height='640' fill='rgb(0,0," +
                                   QByteArray::number(blue) + ")'/></svg>";
        screens.push_back(stage().add<Bitmap>(Image::fromSvg(drawing, {960, 640})));
    }
    const auto showOnly = [&](const Ref<Bitmap>& shown) {
        // One screen at a time is visible, so the rasters are made and last used in the order of
        // the list.
        for (const Ref<Bitmap>& each : screens)
            each->setVisible(each == shown);
        display.refresh();
    };
    for (const Ref<Bitmap>& each : screens)
        showOnly(each);
    // Twelve rasters of 960 by 640 take over 29 MB at four bytes a pixel, more than the budget
    // allows, so the earliest have to go.
    EXPECT_LE(ImageSource::rasterBytes(), Budgets::of(Device, stage().deviceScale()).rasters);
    EXPECT_FALSE(screens.front()->image().source()->hasRaster(Device)) << "the one shown longest ago goes first";
    EXPECT_TRUE(screens.back()->image().source()->hasRaster(Device));

    showOnly(screens.front());
    // The first screen's raster was dropped, so showing it makes the raster again, with the same
    // blue of 100.
    EXPECT_EQ(display.pixel(480, 320), 100u);
}

TEST(Display, RecordingsOfSelfContainedPiecesAreMadeBesideTheMainThreadAndShowTheirPieces) {
    OffscreenDisplay display({960, 640});
    const auto ui = showLayout(R"(<clip name="art" x="900" visible="false">
        <rect w="300" h="300" fill="#ff0000" radius="4"/><rect x="300" w="300" h="300" fill="#00ff00" radius="4"/>
        </clip><clip name="inked" x="660" y="320"><rect w="300" h="300" fill="#0000ff" radius="4"/></clip>)");
    // The shown piece has a raster already, which the helper reads as it stands.
    display.refresh();
    const Image art = ui->node("art")->capture();
    const Image inked = ui->node("inked")->capture();
    ui->add<Bitmap>(art);
    ui->add<Bitmap>(art.mirrored())->setY(320);
    // The capture is shown at 620, 0 while the node itself stays at 660, 320. The pixels at 770,
    // 150 and 800, 470 check the copy and the original in turn.
    ui->add<Bitmap>(inked)->setX(620);

    EXPECT_EQ(display.pixel(150, 150), 0xff0000u);
    EXPECT_EQ(display.pixel(450, 150), 0x00ff00u);
    EXPECT_EQ(display.pixel(150, 470), 0x00ff00u);
    EXPECT_EQ(display.pixel(450, 470), 0xff0000u);
    EXPECT_EQ(display.pixel(770, 150), 0x0000ffu);
    EXPECT_EQ(display.pixel(800, 470), 0x0000ffu);
}

/// A screen of a rounded shape, a capture of a layout's pieces, a composed picture and a part of a strip of pictures,
/// each shown at a scale that needs a raster of its own. `change` makes one of them differ.
struct PiecesScreen {
    // Held by reference: the strip must outlive the screen, and reopened screens must cut from the
    // same one for their parts to be recognised.
    const Image& strip;
    // 0 changes nothing; 1 moves a piece inside the captured clip; 2 recolours the shape; 3 shifts
    // the part within the composed picture; 4 cuts the next square out of the strip.
    int change = 0;

    Ref<Clip> open() const {
        const auto ui = showLayout(R"(<clip name="art" visible="false">
            <rect w="40" h="30" fill="#00ff00" radius="4"/><rect name="inner" x="40" w="40" h="30" fill="#0000ff"/>
            </clip>)");
        if (change == 1)
            ui->node("art/inner")->setY(1);
        const auto shape = ui->add<Shape>();
        shape->fillRect({0, 0, 100, 60}, change == 2 ? 0xff00ff : 0xff0000, 1, 12);
        const auto captured = ui->add<Bitmap>(ui->node("art")->capture());
        captured->setPosition(0, 100);
        captured->setScale(3);
        const auto composed =
            ui->add<Bitmap>(Image::compose({30, 10}, {{strip.copy({0, 0, 10, 10}), {change == 3 ? 10.0 : 0.0, 0}}}));
        composed->setPosition(300, 0);
        composed->setScale(5);
        const auto part = ui->add<Bitmap>(strip.copy({change == 4 ? 20.0 : 10.0, 0, 10, 10}));
        part->setPosition(300, 100);
        part->setScale(7);
        return ui;
    }
};

std::vector<Color> pixelsShown(OffscreenDisplay& display) {
    std::vector<Color> shown;
    // Every third pixel is enough to see all the changes: even the smallest, a shift by one unit
    // in the capture, is three pixels high at its scale of 3.
    for (int y = 0; y < 200; y += 3) {
        for (int x = 0; x < 400; x += 3)
            shown.push_back(display.pixel(x, y));
    }
    return shown;
}

/// Whether the pictures that the screen's bitmaps show have rasters already.
std::vector<bool> rastersAtHand(const Clip& ui) {
    std::vector<bool> made;
    for (int i = 0; i < ui.numChildren(); ++i) {
        // Shapes and clips are passed over, so the answer lists the capture, the composition and
        // the part, in the order in which they were added.
        if (const auto* bitmap = dynamic_cast<const Bitmap*>(ui.getChildAt(i).get()))
            made.push_back(bitmap->image().source()->latestRaster() != nullptr);
    }
    return made;
}

Image stripOfFourColours() {
    // Ten equal rows of four runs of ten pixels, red, green, blue and yellow: cutting at x 0, 10
    // or 20 gives one plain colour.
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < 10; ++y) {
        for (const std::uint32_t colour : {0xffff0000u, 0xff00ff00u, 0xff0000ffu, 0xffffff00u})
            pixels.insert(pixels.end(), 10, colour);
    }
    // Decoded, as a strip that the loaders keep is.
    return decoded(QImage(reinterpret_cast<const uchar*>(pixels.data()), 40, 10, QImage::Format_ARGB32));
}

TEST(Display, AScreenOpenedAgainFindsTheRastersOfItsShapesRecordingsAndPartsOfPictures) {
    OffscreenDisplay display({960, 640});
    const Image strip = stripOfFourColours();
    const PiecesScreen screen{strip};
    Ref<Clip> ui = screen.open();
    const std::vector<Color> first = pixelsShown(display);
    const qsizetype rasters = ImageSource::rasterBytes();
    EXPECT_EQ(display.pixel(50, 30), 0xff0000u);
    EXPECT_EQ(display.pixel(180, 140), 0x0000ffu);
    EXPECT_EQ(display.pixel(320, 20), 0xff0000u);
    EXPECT_EQ(display.pixel(330, 130), 0x00ff00u);

    ui->dispose();
    // The last reference has to go and put-off work has to run before the count, or the rasters
    // might be there merely because the old screen still lives.
    ui = {};
    passTime(0);
    display.refresh();
    EXPECT_EQ(ImageSource::rasterBytes(), rasters) << "the rasters stay when the screen closes";

    ui = screen.open();
    // Nothing has been painted since the screen was built anew, so the rasters can only be those
    // of the first one, matched by what the pictures contain and not by their nodes.
    EXPECT_THAT(rastersAtHand(*ui), testing::Each(true)) << "the screen that opens again finds them before it shows";
    EXPECT_EQ(pixelsShown(display), first);
    EXPECT_EQ(ImageSource::rasterBytes(), rasters) << "and makes none anew";
}

TEST(Display, AChangedPieceIsNotTakenForThePictureOfTheOldOne) {
    OffscreenDisplay display({960, 640});
    const Image strip = stripOfFourColours();
    Ref<Clip> ui = PiecesScreen{strip}.open();
    const std::vector<Color> first = pixelsShown(display);
    // Each change touches one of the screen's pictures; the bitmaps are the capture, the composition and the part.
    const std::vector<std::pair<int, std::vector<bool>>> changes{
        {1, {false, true, true}}, {2, {true, true, true}}, {3, {true, false, true}}, {4, {true, true, false}}};
    // In each row the changed picture lacks a raster and the others keep theirs. Change 2 touches
    // the shape, which is no bitmap, so all three stay true there and the pixels alone show the
    // difference.
    for (const auto& [change, kept] : changes) {
        ui->dispose();
        passTime(0);
        ui = PiecesScreen{strip, change}.open();
        EXPECT_EQ(rastersAtHand(*ui), kept) << "change " << change;
        EXPECT_NE(pixelsShown(display), first) << "change " << change;
        ui->dispose();
        passTime(0);
        // Going back must find the original's pictures again and not the ones made for the change.
        ui = PiecesScreen{strip}.open();
        EXPECT_EQ(pixelsShown(display), first) << "after change " << change;
    }
}

TEST(Display, AFramePaintedOnSeveralThreadsIsTheFramePaintedOnOne) {
    const auto ui = showLayout(R"(<rect w="960" h="640" fill="#203040"/>
        <rect x="40" y="30" w="500" h="400" fill="#ff8000" radius="12" alpha="0.6"/>
        <rect x="300" y="200" w="600" h="300" fill="#00ff80" radius="30"/>
        <clip x="100" y="100" clip="0 0 300 50"><rect w="400" h="400" fill="#ffffff" radius="8"/></clip>
        <text x="20" y="20" w="900" h="200" size="28" color="#ffffff" outline="#000000" wrap="true">天地玄黄宇宙洪荒日月盈昃辰宿列张寒来暑往秋收冬藏</text>
        <text x="500" y="500" w="300" size="22" color="#ffff00">闰余成岁律吕调阳</text>)");
    const auto light = ui->add<Shape>();
    light->fillRect({0, 0, 700, 500}, 0x3060ff, 0.5, 40);
    light->setPosition(200, 120);
    light->setRotation(12);
    Renderer renderer;
    const QSize device(1920, 1080);
    renderer.update(device);

    QImage whole(device, QImage::Format_RGB32);
    {
        // The block ends the painter before the image is read or compared.
        QPainter painter(&whole);
        renderer.paint(painter, QRect({}, device));
    }
    // A band at a time is too little to share out.
    QImage banded(device, QImage::Format_RGB32);
    {
        QPainter painter(&banded);
        // 1080 rows make 17 bands of 64; the last one reaches past the lower edge, where the
        // painter clips it.
        for (int top = 0; top < device.height(); top += 64)
            renderer.paint(painter, QRect(0, top, device.width(), 64));
    }
    EXPECT_EQ(whole, banded);
    // Guards against two images that agree because nothing was drawn on them: a point amid the
    // content must differ from the bottom left corner.
    EXPECT_NE(whole.pixel(600, 350), banded.pixel(0, 1079));
}

TEST(Tween, ANewTweenTakesThePropertyAndTheOldOneNeverCompletes) {
    const auto node = stage().add<Container>();
    QStringList completed;
    tween(node, 1).x(100).onComplete({node.get(), [&] { completed << "old"; }});
    passTime(500);
    // Takes over x at half way, although it waits 0.1 seconds before it moves. The first tween
    // must then neither reach 100 nor report its end.
    tween(node, 1).x(0).delay(0.1).onComplete({node.get(), [&] { completed << "new"; }});
    // Lasts no time and touches y alone, so it completes first and leaves the tween of x running.
    tween(node, 0).y(7).onComplete({node.get(), [&] { completed << "instant"; }});
    passTime(2000);

    EXPECT_EQ(node->position(), (Point{0, 7}));
    EXPECT_THAT(completed, ElementsAre("instant", "new"));
}

TEST(Tween, CurvesPausesAndGoesBackAndForth) {
    const auto curved = stage().add<Container>(), swinging = stage().add<Container>();
    swinging->setX(10);
    Tween curve = tween(curved, 2).position({100, 0}).through({50, -40}).ease(Ease::Linear);
    tween(swinging, 1).moveBy(30, 0).repeat(1, true);

    // Half of two seconds brings the curve to the point it was told to pass, at y -40, and the
    // swing to its far end, 10 + 30 = 40.
    passTime(1001);
    EXPECT_NEAR(curved->y(), -40, 0.1);
    EXPECT_NEAR(swinging->x(), 40, 0.1);
    curve.pause();
    // The paused curve stands still while the swing goes back to 10 and ends. Another 500 ms after
    // resuming make 1.5 of 2 seconds, hence x near 75.
    passTime(3000);
    curve.resume();
    passTime(500);
    EXPECT_NEAR(curved->x(), 75, 2);
    EXPECT_EQ(swinging->x(), 10);
}

struct Inner : Container {};
// Has its child before it enters the tree, so that adding one view must bring mediators for both.
struct Outer : Container {
    Outer() { add<Inner>(); }
};

// Goes up as mediators start and down as they end, so it tells how many are alive; a second one
// for the same view would show as a higher count.
int mediators = 0;

struct Counting : Mediator<Container> {
    void initialize() override { ++mediators; }
    void destroy() override { --mediators; }
};

TEST(Mediators, FollowTheirViewsIntoAndOutOfTheTreeAtOnce) {
    MediatorMap map;
    map.map<Outer, Counting>();
    map.map<Inner, Counting>();

    const auto view = stage().add<Outer>();
    EXPECT_EQ(mediators, 2);
    // A change of order among siblings is no departure from the tree, and must leave the count at
    // two.
    view->bringToFront();
    EXPECT_EQ(mediators, 2);
    view->dispose();
    EXPECT_EQ(mediators, 0);
}

} // namespace
} // namespace kestu
