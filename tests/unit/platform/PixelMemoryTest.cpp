#include "platform/display/pictures/PixelMemory.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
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
        PixelMemory::keepReady(8 * MB, 12 * MB, 4 * MB);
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

// The bookkeeping, on made-up pages of one block that nothing maps, counted in pages.

using PixelMemory::Page;
using PixelMemory::Pages;
using PixelMemory::Ready;

using Runs = std::vector<std::pair<int, int>>; ///< (first page, pages) for each run, by address.

char* page(int number) {
    static std::vector<char> block(std::size_t{1024} * Page);
    return block.data() + qsizetype{number} * Page;
}

Ready readyWith(const Runs& runs) {
    Ready ready;
    for (const auto& [first, pages] : runs)
        ready.put(page(first), pages * Page);
    return ready;
}

Runs runsOf(const Ready& ready) {
    Runs runs;
    qsizetype bytes = 0;
    for (const auto& [at, length] : ready.runs) {
        runs.emplace_back(static_cast<int>((at - page(0)) / Page), static_cast<int>(length / Page));
        bytes += length;
    }
    EXPECT_EQ(ready.bytes, bytes) << "the count of ready bytes strays from the runs";
    return runs;
}

std::vector<Pages> pages(const Runs& runs) {
    std::vector<Pages> all;
    for (const auto& [first, count] : runs)
        all.push_back({page(first), count * Page});
    return all;
}

TEST(PixelMemory, TheTargetIsWhatIsWantedWithinWhatTheLentLeaveButAFewAtLeast) {
    constexpr qsizetype None = std::numeric_limits<qsizetype>::max();
    struct Case {
        qsizetype wanted, withLent, lent, fewest, target;
    };
    for (const Case& each : std::vector<Case>{
             {8 * MB, None, 0, 4 * MB, 8 * MB},
             {8 * MB, None, 100 * MB, 4 * MB, 8 * MB},
             {8 * MB, 12 * MB, 0, 4 * MB, 8 * MB},
             {8 * MB, 12 * MB, 6 * MB, 4 * MB, 6 * MB},
             {8 * MB, 12 * MB, 10 * MB, 4 * MB, 4 * MB},
             {8 * MB, 12 * MB, 30 * MB, 4 * MB, 4 * MB}, // lent beyond the bound leaves the few, not less
             {2 * MB, 12 * MB, 30 * MB, 4 * MB, 2 * MB}, // the few are never more than is wanted
             {0, 12 * MB, 0, 4 * MB, 0},
             {8 * MB, 12 * MB, 10 * MB, 0, 2 * MB},
         }) {
        EXPECT_EQ(PixelMemory::target(each.wanted, each.withLent, each.lent, each.fewest), each.target)
            << each.wanted / MB << " wanted within " << each.withLent << " with " << each.lent / MB << " lent";
    }
}

TEST(PixelMemory, ReadyPagesJoinTheirNeighboursIntoRuns) {
    struct Case {
        Runs put;
        Runs runs;
    };
    for (const Case& each : std::vector<Case>{
             {{{0, 4}, {8, 4}}, {{0, 4}, {8, 4}}},
             {{{0, 4}, {4, 4}}, {{0, 8}}},          // behind one
             {{{4, 4}, {0, 4}}, {{0, 8}}},          // before one
             {{{0, 4}, {8, 4}, {4, 4}}, {{0, 12}}}, // between two
             {{{20, 1}, {0, 4}, {8, 4}, {4, 3}}, {{0, 7}, {8, 4}, {20, 1}}},
         }) {
        EXPECT_EQ(runsOf(readyWith(each.put)), each.runs);
    }
}

TEST(PixelMemory, WhatOverflowsGoesBackLargestRunFirstAndWholePagesOnly) {
    const Runs three{{0, 10}, {20, 40}, {100, 5}};
    struct Case {
        qsizetype most;
        Runs gone;
        Runs left;
    };
    for (const Case& each : std::vector<Case>{
             {55 * Page, {}, three},
             {100 * Page, {}, three},
             {30 * Page, {{35, 25}}, {{0, 10}, {20, 15}, {100, 5}}},       // the end of the largest
             {30 * Page - 100, {{34, 26}}, {{0, 10}, {20, 14}, {100, 5}}}, // a page more, not part of one
             {10 * Page, {{20, 40}, {5, 5}}, {{0, 5}, {100, 5}}},          // the largest, then the next largest
             {0, {{20, 40}, {0, 10}, {100, 5}}, {}},
         }) {
        Ready ready = readyWith(three);
        EXPECT_EQ(ready.overflow(each.most), pages(each.gone)) << each.most;
        EXPECT_EQ(runsOf(ready), each.left) << each.most;
    }
}

TEST(PixelMemory, ARasterTakesTheSmallestRunThatHoldsItOrElseTheLargestRunsTogether) {
    constexpr int Large = static_cast<int>(PixelMemory::LargeRaster / Page);
    struct Case {
        Runs ready;
        int wanted;
        std::optional<std::pair<int, int>> whole;
        Runs gathered;
        Runs left;
    };
    for (const Case& each : std::vector<Case>{
             // The smallest that holds it, whole, where too little is over for a large raster.
             {{{0, 50}, {100, 40}, {200, 60}}, 35, std::pair(100, 40), {}, {{0, 50}, {200, 60}}},
             {{{0, 35}, {100, 40}}, 35, std::pair(0, 35), {}, {{100, 40}}},
             // What is over stays ready where a large raster fits in it.
             {{{0, 40 + Large}}, 40, std::pair(0, 40), {}, {{40, Large}}},
             {{{0, 40 + Large - 1}}, 40, std::pair(0, 40 + Large - 1), {}, {}},
             // None holds it: the largest first, the last cut to what is missing.
             {{{0, 10}, {100, 20}, {200, 30}}, 45, std::nullopt, {{200, 30}, {100, 15}}, {{0, 10}, {115, 5}}},
             {{{0, 10}, {100, 20}, {200, 30}}, 60, std::nullopt, {{200, 30}, {100, 20}, {0, 10}}, {}},
             {{{0, 10}}, 100, std::nullopt, {{0, 10}}, {}},
             {{}, 10, std::nullopt, {}, {}},
         }) {
        Ready ready = readyWith(each.ready);
        const Ready::Taken taken = ready.take(each.wanted * Page);
        const std::optional<Pages> whole =
            each.whole ? std::optional(pages({*each.whole}).front()) : std::optional<Pages>();
        EXPECT_EQ(taken.whole, whole) << each.wanted;
        EXPECT_EQ(taken.gathered, pages(each.gathered)) << each.wanted;
        EXPECT_EQ(runsOf(ready), each.left) << each.wanted;
    }
}

} // namespace
} // namespace kestu
