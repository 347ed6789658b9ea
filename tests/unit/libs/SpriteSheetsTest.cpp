#include "commonModule/helpers/AssetPathHelper.h"
#include "libs/services/ZDAssetsLoadService.h"
#include "libs/services/ZDSpriteManager.h"
#include "libs/utils/BudgetCache.h"
#include "platform/EventLoop.h"
#include "platform/Numbers.h"
#include "platform/display/Stage.h"
#include "platform/display/pictures/PackedPixels.h"
#include "platform/files/FileTree.h"
#include "support/Memory.h"
#include "support/Testing.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstring>

namespace kestu {
namespace {

constexpr double MiB = 1 << 20;

/// Serves sheets from a package of its own.
struct SheetFiles {
    SheetFiles() {
        packageFiles().setRoot(folder.filePath("package"));
        storageFiles().setRoot(folder.filePath("storage"));
        ZDAssetsLoadService::getInstance().init("http://127.0.0.1:9/");
    }

    const QTemporaryDir folder;
};

/// A list of this many frames of 8 x 8, all at the picture's corner.
QByteArray framesAtTheCorner(int frames) {
    QByteArray list = "<TextureAtlas>";
    for (int frame = 0; frame < frames; ++frame)
        list += "<SubTexture x='0' y='0' width='8' height='8'/>";
    return list + "</TextureAtlas>";
}

// A screen that waits for a sheet asks again until it has frames or has failed, so a list must leave it one or the
// other. A list that names no frame is no sheet and fails as a damaged one does, and so does one that names more
// frames than a list may, one longer than a list may be, or whose frames cover the picture many times over, each with
// pixels of its own; a place named again shares its pixels. Frames that lie past the picture are still frames,
// transparent ones, and so are frames of no size, which show nothing.
TEST(SpriteSheets, ADamagedListArrivesWithFramesOrFailsAndNeverLeavesItsWaitersWaiting) {
    const SheetFiles files;
    const struct {
        const char* name;
        QByteArray list;
        int frames; // 0: the sheet fails
    } cases[] = {
        {"no frame at all", "<TextureAtlas/>", 0},
        {"only other elements",
         "<TextureAtlas><SubQUrlTexture ny='1792' width='256' height='256'/><a><SubTexture width='8' height='8'/></a>"
         "</TextureAtlas>",
         0},
        {"frames all past the picture",
         "<TextureAtlas><SubTexture x='100' y='0' width='8' height='8'/><SubTexture x='0' y='70' width='8' "
         "height='8'/></TextureAtlas>",
         2},
        {"frames of no size", "<TextureAtlas><SubTexture x='0' y='0' width='0' height='0'/></TextureAtlas>", 1},
        {"a sound frame beside others", "<TextureAtlas><b/><SubTexture width='64' height='64'/></TextureAtlas>", 1},
        {"as many frames as a list may name", framesAtTheCorner(PictureBounds::MostFrames), PictureBounds::MostFrames},
        {"a frame more than a list may name", framesAtTheCorner(PictureBounds::MostFrames + 1), 0},
        {"100,000 frames", framesAtTheCorner(100'000), 0},
        {"a frame in a list longer than a list may be",
         "<TextureAtlas><SubTexture width='8' height='8'/>" + QByteArray(PictureBounds::MostListBytes, ' ') +
             "</TextureAtlas>",
         0},
        {"frames that cover the picture twice and a little more",
         "<TextureAtlas><SubTexture x='0' y='0' width='64' height='64'/><SubTexture x='0' y='0' width='64' "
         "height='63'/><SubTexture x='0' y='0' width='9' height='8'/></TextureAtlas>",
         0},
        {"frames that cover it twice",
         "<TextureAtlas><SubTexture x='0' y='0' width='64' height='64'/><SubTexture x='0' y='0' width='64' "
         "height='32'/><SubTexture x='0' y='32' width='64' height='32'/></TextureAtlas>",
         3},
    };
    int index = 0;
    for (const auto& sheet : cases) {
        SCOPED_TRACE(sheet.name);
        const QString path = AssetPathHelper::spritePath(concat("damaged", ++index), "stand");
        ASSERT_TRUE(packageFiles().write(path + ".xml", sheet.list));
        ASSERT_TRUE(packageFiles().write(concat(path, ".", PackedPixels::Suffix), blankPackedPixels(64, 64)));
        ASSERT_TRUE(
            pumpUntil([&] { return sprites().getSpriteActionFrameNum(path) > 0 || sprites().hasFailed(path); }));
        EXPECT_EQ(sprites().getSpriteActionFrameNum(path), sheet.frames);
        EXPECT_EQ(sprites().hasFailed(path), sheet.frames == 0);
        EXPECT_EQ(sprites().getSpriteAsset(path, 0).isPlaceholder(), sheet.frames == 0);
    }
}

// Packers pad a sheet's picture to a power of two, or leave a margin about its frames: the frames are cut from it all
// the same, each with its own pixels and nothing of the padding.
TEST(SpriteSheets, APictureLargerThanItsFramesIsCutIntoThem) {
    const SheetFiles files;
    stage().setDeviceScale(1);
    const struct {
        const char* name;
        QSize picture;
        int margin;
    } cases[] = {
        {"padded to a power of two", {128, 64}, 0},
        {"with a margin of 8 pixels", {80, 48}, 8},
    };
    int index = 0;
    for (const auto& sheet : cases) {
        SCOPED_TRACE(sheet.name);
        const int m = sheet.margin;
        QImage picture(sheet.picture, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::green);
        QPainter painter(&picture);
        painter.fillRect(m, m, 32, 32, Qt::red);
        painter.fillRect(m + 32, m, 32, 32, Qt::blue);
        painter.end();
        const QString path = AssetPathHelper::spritePath(concat("padded", ++index), "stand");
        ASSERT_TRUE(
            packageFiles().write(path + ".xml", concat("<TextureAtlas><SubTexture name='a' x='", m, "' y='", m,
                                                       "' width='32' height='32'/><SubTexture name='b' x='", m + 32,
                                                       "' y='", m, "' width='32' height='32'/>", "</TextureAtlas>")
                                                    .toUtf8()));
        ASSERT_TRUE(packageFiles().write(concat(path, ".", PackedPixels::Suffix), PackedPixels::pack(picture)));
        ASSERT_TRUE(
            pumpUntil([&] { return sprites().getSpriteActionFrameNum(path) > 0 || sprites().hasFailed(path); }));

        ASSERT_EQ(sprites().getSpriteActionFrameNum(path), 2);
        for (const auto& [name, colour] : {std::pair{"a", QColor(Qt::red)}, std::pair{"b", QColor(Qt::blue)}}) {
            const ZDSpriteFrameAsset frame = sprites().getSpriteAssetByName(path, name);
            ASSERT_FALSE(frame.isPlaceholder()) << name;
            EXPECT_EQ(frame.bitmapData.size(), (Size{32, 32})) << name;
            EXPECT_EQ(frame.bitmapData.pixelBytes(), 32 * 32 * 4) << name;
            const std::vector<std::uint32_t> pixels = frame.bitmapData.argb();
            EXPECT_EQ(std::ranges::count(pixels, colour.rgba()), std::ssize(pixels)) << name;
        }
    }
}

// The pack's largest sheets through a palette, padded to a power of two as packers pad them, take the longest sides
// both ways: such a picture is cut into its frames, which keep its palette, out to its far corner.
TEST(SpriteSheets, APaletteAtlasOfTheLongestSidesIsCutIntoItsFrames) {
    const SheetFiles files;
    stage().setDeviceScale(1);
    constexpr int Side = PictureBounds::LongestSide;
    constexpr int Frame = 64;
    QImage atlas(Side, Side, QImage::Format_Indexed8);
    const QList<QRgb> colours{qRgba(0, 0, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 255, 0)};
    atlas.setColorTable(colours);
    atlas.fill(0);
    const struct {
        const char* name;
        QPoint place;
        uchar colour;
    } frames[] = {{"near", {0, 0}, 1}, {"far", {Side - Frame, Side - Frame}, 2}, {"right", {Side - Frame, 0}, 3}};
    QString list = "<TextureAtlas>";
    for (const auto& [name, place, colour] : frames) {
        for (int y = place.y(); y < place.y() + Frame; ++y)
            std::memset(atlas.scanLine(y) + place.x(), colour, Frame);
        list += concat("<SubTexture name='", name, "' x='", place.x() / 2, "' y='", place.y() / 2, "' width='",
                       Frame / 2, "' height='", Frame / 2, "'/>");
    }
    atlas.setDevicePixelRatio(2);
    const QString path = AssetPathHelper::spritePath("atlas", "stand");
    ASSERT_TRUE(packageFiles().write(path + ".xml", (list + "</TextureAtlas>").toUtf8()));
    ASSERT_TRUE(packageFiles().write(concat(path, ".", PackedPixels::Suffix), PackedPixels::pack(atlas, 1)));
    ASSERT_TRUE(pumpUntil([&] { return sprites().getSpriteActionFrameNum(path) > 0 || sprites().hasFailed(path); }));

    ASSERT_EQ(sprites().getSpriteActionFrameNum(path), 3);
    for (const auto& [name, place, colour] : frames) {
        const ZDSpriteFrameAsset frame = sprites().getSpriteAssetByName(path, name);
        ASSERT_FALSE(frame.isPlaceholder()) << name;
        EXPECT_EQ(frame.bitmapData.size(), (Size{Frame / 2, Frame / 2})) << name;
        EXPECT_EQ(frame.bitmapData.pixelBytes(), Frame * Frame) << name;
        const std::vector<std::uint32_t> pixels = frame.bitmapData.argb();
        EXPECT_EQ(std::ranges::count(pixels, colours[colour]), std::ssize(pixels)) << name;
    }
}

// A sheet denser than the device is cut at the device's density, as any picture is made once it arrives, where no
// fight has asked for its frames at a size of their own; it is made no denser, and a palette, whose full colours would
// take more, is kept.
TEST(SpriteSheets, ASheetDenserThanTheDeviceIsCutAtTheDevicesDensity) {
    const SheetFiles files;
    stage().setDeviceScale(1);
    const struct {
        const char* name;
        double density;
        bool palette;
        qsizetype frameBytes;
    } cases[] = {
        {"full colour at twice the device's", 2, false, 32 * 32 * 4},
        {"full colour at the device's", 1, false, 32 * 32 * 4},
        {"a palette at one and a half times the device's", 1.5, true, 48 * 48},
        // Made full colour at a quarter of the pixels, which then take fewer bytes than the palette's.
        {"a palette at four times the device's", 4, true, 32 * 32 * 4},
    };
    int index = 0;
    for (const auto& sheet : cases) {
        SCOPED_TRACE(sheet.name);
        QImage picture(cut(64 * sheet.density), cut(32 * sheet.density), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::red);
        if (sheet.palette)
            picture = picture.convertToFormat(QImage::Format_Indexed8);
        picture.setDevicePixelRatio(sheet.density);
        const QString path = AssetPathHelper::spritePath(concat("dense", ++index), "stand");
        ASSERT_TRUE(packageFiles().write(path + ".xml", "<TextureAtlas><SubTexture name='a' x='0' y='0' width='32' "
                                                        "height='32'/><SubTexture name='b' x='32' y='0' width='32' "
                                                        "height='32'/></TextureAtlas>"));
        ASSERT_TRUE(packageFiles().write(concat(path, ".", PackedPixels::Suffix), PackedPixels::pack(picture)));
        ASSERT_TRUE(
            pumpUntil([&] { return sprites().getSpriteActionFrameNum(path) > 0 || sprites().hasFailed(path); }));

        const ZDSpriteFrameAsset frame = sprites().getSpriteAssetByName(path, "b");
        ASSERT_FALSE(frame.isPlaceholder());
        EXPECT_EQ(frame.bitmapData.size(), (Size{32, 32}));
        EXPECT_EQ(frame.bitmapData.pixelBytes(), sheet.frameBytes);
        const std::vector<std::uint32_t> pixels = frame.bitmapData.argb();
        EXPECT_EQ(std::ranges::count(pixels, QColor(Qt::red).rgba()), std::ssize(pixels));
    }
}

// Sheets come and go as fights do, seconds apart; what they leave held must be what the cache counts, within its
// budget, however many distinct sheets have been through it.
TEST(SpriteSheets, WhatManyDistinctSheetsLeaveHeldIsCountedAndWithinTheBudget) {
    const SheetFiles files;
    const auto pass = [] { EventLoop::getInstance().advance(BudgetCache<QString, int>::ShownLately + 1); };
    pass();
    sprites().letGo(0);
    const double before = heapInUse();

    constexpr int Width = 4096;
    for (int sheet = 1; sheet <= 60; ++sheet) {
        const QString path = AssetPathHelper::spritePath(concat("held", sheet), "stand");
        // Frames within the picture, and one that reaches past its end, as a damaged list may have it.
        QString list = "<TextureAtlas>";
        for (int frame = 0; frame < 8; ++frame)
            list += concat("<SubTexture name='f", frame, "' x='", frame * 64, "' y='0' width='64' height='64'/>");
        list += concat("<SubTexture name='past' x='", Width - 64, "' y='0' width='128' height='64'/></TextureAtlas>");
        ASSERT_TRUE(packageFiles().write(path + ".xml", list.toUtf8()));
        ASSERT_TRUE(packageFiles().write(concat(path, ".", PackedPixels::Suffix), blankPackedPixels(Width, 64)));
        ASSERT_TRUE(pumpUntil([&] { return sprites().getSpriteActionFrameNum(path) > 0; })) << sheet;
        EXPECT_EQ(sprites().getSpriteAssetByName(path, "past").width(), 128);
        packageFiles().remove(path + ".xml");
        packageFiles().remove(concat(path, ".", PackedPixels::Suffix));
        pass();
    }

    EXPECT_LE(sprites().heldBytes(), ZDSpriteManager::budget());
    EXPECT_LT((heapInUse() - before) / MiB, (sprites().heldBytes() + 4 * MiB) / MiB);
    sprites().letGo(0);
    EXPECT_LT((heapInUse() - before) / MiB, 2);
}

} // namespace
} // namespace kestu
