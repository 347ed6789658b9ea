#include "platform/display/painting/PixelMemory.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kestu {
namespace {

constexpr qsizetype MB = qsizetype{1} << 20;

/// Two megabytes of pixels.
QImage twoMegabytes() {
    return PixelMemory::image({1024, 512}, QImage::Format_ARGB32_Premultiplied);
}

/// Writes every pixel and reads it back, so that every page of the image is there to be written.
bool holdsWhatIsWritten(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = static_cast<QRgb>(y * 7919 + x);
    }
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] != static_cast<QRgb>(y * 7919 + x))
                return false;
        }
    }
    return true;
}

TEST(PixelMemory, LargeRastersTakeReadyPagesEvenWhereNoRunIsLargeEnoughAndGiveThemBackWithinTheReserve) {
    PixelMemory::keepReady(8 * MB);
    PixelMemory::settle();
    ASSERT_EQ(PixelMemory::readyBytes(), 8 * MB);

    // Small images come from the allocator.
    EXPECT_FALSE(PixelMemory::image({100, 100}, QImage::Format_RGB32).isNull());
    EXPECT_EQ(PixelMemory::readyBytes(), 8 * MB);

    QImage first = twoMegabytes();
    QImage second = twoMegabytes();
    QImage third = twoMegabytes();
    EXPECT_EQ(PixelMemory::readyBytes(), 2 * MB);
    EXPECT_EQ(PixelMemory::lentBytes(), 6 * MB);
    // The third joins the run left over behind it, the first stays apart: runs of 2 and 4 MB.
    first = {};
    third = {};
    EXPECT_EQ(PixelMemory::readyBytes(), 6 * MB);

    QImage larger = PixelMemory::image({1024, 1280}, QImage::Format_RGB32);
    ASSERT_FALSE(larger.isNull());
    EXPECT_EQ(PixelMemory::readyBytes(), 1 * MB) << "the larger image takes both runs";
    EXPECT_TRUE(holdsWhatIsWritten(larger));
    EXPECT_TRUE(holdsWhatIsWritten(second));

    // A copy keeps the pages until it goes too.
    QImage copy = std::exchange(larger, {});
    second = {};
    EXPECT_EQ(PixelMemory::lentBytes(), 5 * MB);
    EXPECT_EQ(PixelMemory::readyBytes(), 3 * MB);
    EXPECT_EQ(copy.pixel(5, 3), (3 * 7919 + 5) | 0xff000000u);

    PixelMemory::keepReady(4 * MB);
    PixelMemory::settle();
    EXPECT_EQ(PixelMemory::readyBytes(), 4 * MB) << "topped up to the reserve";
    copy = {};
    EXPECT_EQ(PixelMemory::lentBytes(), 0);
    EXPECT_EQ(PixelMemory::readyBytes(), 4 * MB) << "what comes back beyond the reserve goes";
    PixelMemory::keepReady(0);
    EXPECT_EQ(PixelMemory::readyBytes(), 0);
}

TEST(PixelMemory, TheReserveIsToppedUpOnlyWithinWhatThePagesLentLeaveSaveAFew) {
    const auto keepWithinTwelve = [] {
        PixelMemory::keepReady(8 * MB, 12 * MB);
        PixelMemory::settle();
        return PixelMemory::readyBytes();
    };
    ASSERT_EQ(keepWithinTwelve(), 8 * MB);
    std::vector<QImage> held;
    for (int i = 0; i < 3; ++i)
        held.push_back(twoMegabytes());
    EXPECT_EQ(keepWithinTwelve(), 6 * MB);
    for (int i = 0; i < 2; ++i)
        held.push_back(twoMegabytes());
    EXPECT_EQ(PixelMemory::lentBytes(), 10 * MB);
    EXPECT_EQ(keepWithinTwelve(), 4 * MB) << "a few stay ready";
    EXPECT_TRUE(holdsWhatIsWritten(held.back()));

    // What comes back fills the reserve as the pages lent leave room.
    held.resize(3);
    EXPECT_EQ(PixelMemory::readyBytes(), 6 * MB);
    held.clear();
    EXPECT_EQ(PixelMemory::readyBytes(), 8 * MB);
    PixelMemory::keepReady(0);
}

} // namespace
} // namespace kestu
