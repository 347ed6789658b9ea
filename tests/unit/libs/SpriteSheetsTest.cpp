#include "commonModule/helpers/AssetPathHelper.h"
#include "libs/services/ZDAssetsLoadService.h"
#include "libs/services/ZDSpriteManager.h"
#include "libs/utils/BudgetCache.h"
#include "platform/EventLoop.h"
#include "platform/display/pictures/PackedPixels.h"
#include "platform/files/FileTree.h"
#include "support/Memory.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace kestu {
namespace {

constexpr double MiB = 1 << 20;

// Sheets come and go as fights do, seconds apart; what they leave held must be what the cache counts, within its
// budget, however many distinct sheets have been through it.
TEST(SpriteSheets, WhatManyDistinctSheetsLeaveHeldIsCountedAndWithinTheBudget) {
    const QTemporaryDir folder;
    packageFiles().setRoot(folder.filePath("package"));
    storageFiles().setRoot(folder.filePath("storage"));
    ZDAssetsLoadService::getInstance().init("http://127.0.0.1:9/");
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
