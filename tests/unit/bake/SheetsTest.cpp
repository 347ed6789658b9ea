/*
 * Takes sheets through baking, packing and decoding, then feeds the decoder damaged, oversized and
 * simultaneous pictures. A gradient supplies honest input, while hand-written headers over a real
 * zstd frame supply input that is wrong in a chosen way. The same bytes often go both to the
 * unpacker and to the image decoder above it, and the two must agree. Limits are tried on both
 * sides, the largest picture accepted and the next one refused.
 */
#include "bake/Pictures.h"
#include "bake/Quantise.h"
#include "platform/Budgets.h"
#include "platform/Numbers.h"
#include "platform/display/pictures/Image.h"
#include "platform/display/pictures/PackedPixels.h"
#include "support/Testing.h"

#include <QBuffer>
#include <QtEndian>

#include <zstd.h>

#include <atomic>
#include <latch>
#include <thread>

namespace kestu::bake {
namespace {

/// A gradient through many alphas, none of them clear, 62 by 40 logical pixels: its rows of a palette need padding in
/// memory at either density.
QImage gradient(double density) {
    // At a density of 1.5 this is 93 by 60 pixels. With one byte a pixel, QImage aligns such a row
    // to 96 bytes, and a row of 62 to 64, so code that took the rows as contiguous would shear the
    // picture.
    QImage picture(cut(62 * density), cut(40 * density), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qPremultiply(qRgba(250, 6 * y % 256, 40, 8 + 3 * x % 240)));
    }
    picture.setDevicePixelRatio(density);
    return picture;
}

TEST(Sheets, ComeBackFromTheirPackedPixelsAsTheyWereBakedInFullColourOrThroughAPalette) {
    for (const double density : {1.0, 1.5}) {
        const QImage frame = gradient(density);
        const QImage full = PackedPixels::unpack(PackedPixels::pack(frame));
        EXPECT_EQ(full, frame) << density;
        // Checked apart from the pixels, since comparing two QImages leaves their device pixel
        // ratios out.
        EXPECT_EQ(full.devicePixelRatio(), density);

        const QImage palette = quantise(frame);
        const QImage unpacked = PackedPixels::unpack(PackedPixels::pack(palette));
        ASSERT_EQ(unpacked.format(), QImage::Format_Indexed8);
        // Both sides are compared in full colour, so what counts is the colour of each pixel and
        // not its index.
        EXPECT_EQ(unpacked.convertToFormat(frame.format()), palette.convertToFormat(frame.format())) << density;

        for (const Colours colours : {Colours::All, Colours::Palette}) {
            const Files files = packSheet("s", {{.name = "0", .image = frame}}, colours);
            const Image sheet = Image::decode(files.at(concat("s.", PackedPixels::Suffix)));
            // The size is in logical pixels: 93 by 60 at a density of 1.5 is still 62 by 40.
            EXPECT_EQ(sheet.size(), (Size{62, 40})) << density;
        }
    }
}

/// Writes a header of the form over the packed rows of a picture of 3 x 2 pixels.
QByteArray forged(quint8 kind, quint16 colours, quint32 width, quint32 height, QByteArray rows = QByteArray(24, 'x')) {
    // The fixed part comes to 20 bytes: four letters, the version, the kind, two bytes of colours
    // and three numbers of four bytes. The default rows of 24 bytes fit 3 x 2 pixels at four bytes
    // each; other sizes or kinds must pass their own rows unless the mismatch is the point.
    QByteArray bytes = "KPIX";
    bytes += char(1);
    bytes += char(kind);
    const auto put = [&](auto value) {
        // The type of the argument decides how many bytes are written, so the caller's quint16 and
        // quint32 are part of the format.
        const auto little = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
    };
    put(colours);
    put(width);
    put(height);
    put(quint32{100});
    bytes += QByteArray(4 * colours, '\xff');
    QByteArray frame(static_cast<qsizetype>(ZSTD_compressBound(rows.size())), 0);
    // The buffer starts at zstd's worst case and is cut to the length really written; spare bytes
    // left behind would count as data after the frame.
    frame.resize(static_cast<qsizetype>(ZSTD_compress(frame.data(), frame.size(), rows.data(), rows.size(), 1)));
    return bytes + frame;
}

/// The header of a zstd frame that claims to hold a gigabyte, and nothing after it.
QByteArray gigabyteFrame() {
    QByteArray frame = QByteArray::fromHex("28b52ffd e0");
    // 1 << 30 is exactly 16384 x 16384 x 4, so the claim agrees with a full colour header of those
    // sides.
    const auto size = qToLittleEndian(quint64{1} << 30);
    return frame.append(reinterpret_cast<const char*>(&size), sizeof size);
}

// Pictures of the most bytes, six at once on threads of their own: the room to unpack lets two of them in at a time,
// where unbounded all six would be unpacked side by side.
TEST(Sheets, PicturesUnpackedAtOnceShareTheRoomToUnpack) {
    constexpr int Unpackers = 6;
    const QByteArray packed = blankPackedPixels(2048, 2048);
    std::atomic<bool> done = false;
    // A plain number is enough: the watcher alone writes it, and the test reads it after joining
    // the watcher.
    qsizetype most = 0;
    std::thread watcher([&] {
        while (!done)
            most = std::max(most, Image::bytesBeingUnpacked());
    });
    // Each thread waits here until all six have arrived, so the decodes really compete for the
    // room.
    std::latch start(Unpackers);
    std::vector<std::thread> unpackers;
    for (int i = 0; i < Unpackers; ++i) {
        unpackers.emplace_back([&] {
            start.arrive_and_wait();
            EXPECT_TRUE(Image::decode(packed));
        });
    }
    for (std::thread& unpacker : unpackers)
        unpacker.join();
    // The flag is set after the last unpacker has ended, so the watcher samples through the whole
    // run.
    done = true;
    watcher.join();
    // At least one whole picture must have been seen in the count, or the upper bound below would
    // hold for a watcher that saw nothing. The last check shows that the room taken is given back.
    EXPECT_GE(most, PictureBounds::MostBytes);
    EXPECT_LE(most, Budgets::UnpackingRoom);
    EXPECT_EQ(Image::bytesBeingUnpacked(), 0);
}

TEST(Sheets, DamagedOrSwollenPackedPixelsGiveNoPicture) {
    const QByteArray sound = PackedPixels::pack(gradient(1));
    // These three must unpack, so that a refusal below comes from the damage and not from the way
    // the bytes are forged. The third also shows that an index of 7 in a palette of two colours
    // does not cost the picture.
    ASSERT_FALSE(PackedPixels::unpack(sound).isNull());
    ASSERT_FALSE(PackedPixels::unpack(forged(0, 0, 3, 2)).isNull());
    ASSERT_FALSE(PackedPixels::unpack(forged(1, 2, 3, 2, QByteArray(6, '\x07'))).isNull());

    // Most cases change one thing. The version is the byte at offset 4, after the four letters.
    // Sides of 4 x 2 need 32 bytes of rows and 3 x 1 need 12, where the frame holds 24. A width of
    // 1 << 31 no longer fits a signed 32-bit integer.
    const std::vector<std::pair<const char*, QByteArray>> damaged{
        {"cut short", sound.left(sound.size() - 9)},
        {"cut in the header", sound.left(12)},
        {"with more after its frame", sound + sound.right(40)},
        {"of another version", QByteArray(sound).replace(4, 1, "\x02")},
        {"of an unknown kind", forged(2, 0, 3, 2)},
        {"with colours in full colour", forged(0, 4, 3, 2)},
        {"with a palette of no colours", forged(1, 0, 3, 2, QByteArray(6, 0))},
        {"with a palette of too many colours", forged(1, 257, 3, 2, QByteArray(6, 0))},
        {"of no width", forged(0, 0, 0, 2, {})},
        {"larger than its rows", forged(0, 0, 4, 2)},
        {"smaller than its rows", forged(0, 0, 3, 1)},
        {"of a gigabyte in a few bytes", forged(0, 0, 16384, 16384).left(20) + gigabyteFrame()},
        {"of a side longer than a picture has", forged(0, 0, 1u << 31, 1, QByteArray(24, 0))},
    };
    for (const auto& [what, bytes] : damaged) {
        EXPECT_TRUE(PackedPixels::unpack(bytes).isNull()) << what;
        EXPECT_FALSE(Image::decode(bytes)) << what;
    }
}

TEST(Sheets, PicturesLargerThanAnyThePackHasAreRefusedBeforeTheyAreUnpacked) {
    const auto png = [](int width, int height, QImage::Format format) {
        QImage picture(width, height, format);
        // An indexed picture needs its colours before it is filled, as the fill writes an index
        // into that table.
        if (format == QImage::Format_Indexed8)
            picture.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0)});
        picture.fill(0);
        QBuffer file;
        // The writer opens the closed buffer by itself. Blank pixels compress to very little, so a
        // small file stands for a large picture.
        picture.save(&file, "png");
        return file.data();
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        bool accepted;
    };
    // The limit in bytes is met exactly by 2048 x 2048 x 4 and by 4096 x 4096 x 1, both 16777216,
    // so one more row is too many. A 16-bit PNG reaches it at 1024 x 2048 x 8. The grey one holds
    // 4 MiB as decoded and 16 MiB as its full colour copy at the same time, which together exceed
    // it.
    const std::vector<Case> cases{
        {"the most bytes, in full colour", blankPackedPixels(2048, 2048), true},
        // A sheet padded to a power of two: within the sides and the bytes, whatever its pixels.
        {"the longest sides both ways, through a palette", blankPackedPixels(4096, 4096, true), true},
        {"a blank 8192 x 8192", blankPackedPixels(8192, 8192), false},
        {"a row too many in full colour", blankPackedPixels(2048, 2049), false},
        {"a row too many through a palette", blankPackedPixels(4096, 4097, true), false},
        {"a side too long", blankPackedPixels(4097, 1, true), false},
        {"a palette PNG of the longest sides", png(4096, 4096, QImage::Format_Indexed8), true},
        {"a PNG of 5000 x 5000", png(5000, 5000, QImage::Format_Mono), false},
        // Decoded at 8 bytes a pixel and then made full colour in place, or at 1 and then copied into full colour.
        {"a 16-bit PNG of the most bytes", png(1024, 2048, QImage::Format_RGBA64), true},
        {"a 16-bit PNG of 2048 x 2048", png(2048, 2048, QImage::Format_RGBA64), false},
        {"a grey PNG of 2048 x 2048", png(2048, 2048, QImage::Format_Grayscale8), false},
    };
    for (const auto& [what, bytes, accepted] : cases) {
        EXPECT_EQ(static_cast<bool>(Image::decode(bytes)), accepted) << what;
        // Only packed bytes are put to the second question, and its answer must match what
        // decoding did.
        if (PackedPixels::isPacked(bytes)) {
            EXPECT_EQ(Image::mayUnpack(bytes), accepted) << what;
        }
    }
}

} // namespace
} // namespace kestu::bake
