/*
 * Checks how SVG drawings become rasters, how those are kept in a folder on disk, and how they are
 * made or unpacked before a screen needs them. A digest of the document and a size in pixels
 * identify a kept raster. The open folder and the rasters in memory are shared by everything in
 * the process, so tests trim the memory before they expect a file to be read, and close the folder
 * when nothing should come from disk. Several tests keep a raster of one plain colour under a
 * drawing's digest: if that colour shows, it came from the file and was not drawn.
 */
#include "platform/Budgets.h"
#include "platform/Strings.h"
#include "platform/display/pictures/DrawList.h"
#include "platform/display/pictures/Image.h"
#include "platform/display/pictures/ImageSource.h"
#include "platform/display/pictures/RasterFiles.h"
#include "platform/layout/DrawingsAhead.h"
#include "platform/layout/Movie.h"
#include "support/Memory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <latch>
#include <thread>

namespace kestu {
namespace {

/// Gradients, opacity and curves, as the backdrops have them, with a transparent corner or not.
QByteArray drawing(bool opaque, const char* colour = "#1b4138") {
    // QString fills the lowest number left with each arg, so the values must come in the order
    // colour, start of the path, backing, although %3 stands before %2 in the text. The backing
    // rectangle covers the whole view, which is what makes the drawing opaque.
    return QString(R"svg(<svg viewBox="0 0 300 200" xmlns="http://www.w3.org/2000/svg">)svg"
                   R"svg(<linearGradient id="g" x1="0" x2="0" y1="0" y2="1"><stop offset="0" stop-color="%1"/>)svg"
                   R"svg(<stop offset="1" stop-color="#0d1b1a"/></linearGradient>%3)svg"
                   R"svg(<path d="M%2 0H300V200H0V40q60 -50 120 10t180 -30z" fill="url(#g)"/>)svg"
                   R"svg(<circle cx="150" cy="120" r="60" fill="#f0c040" opacity="0.6"/></svg>)svg")
        .arg(colour)
        .arg(opaque ? 0 : 20)
        .arg(opaque ? R"svg(<rect width="300" height="200" fill="#203040"/>)svg" : "")
        .toUtf8();
}

// Equal to the view box of the drawings, so a scale on the device applies to them directly.
constexpr Size Logical{300, 200};

/// A raster made as the renderer makes it, with nothing kept on disk.
QImage fresh(const QByteArray& document, QSize size) {
    // With the folder closed a raster can be neither found on disk nor kept there, and trimming
    // drops the one in memory. Tests have to open the folder again after calling this.
    RasterFiles::close();
    ImageSource::trimRasters(0);
    return Image::fromSvg(document, Logical).source()->raster(size).pixels.copy();
}

QImage shown(const QByteArray& document, QSize size) {
    // Unlike fresh, this leaves the folder open, so a raster kept there is used if it is sound and
    // the drawing is made anew if not. The copy outlives the source, which may go with the
    // temporary image.
    ImageSource::trimRasters(0);
    return Image::fromSvg(document, Logical).source()->raster(size).pixels.copy();
}

/// Noise, so that a file is as large as its raster.
QImage noise(QSize size) {
    QImage made(size, QImage::Format_RGB32);
    quint32 seed = 7;
    for (int y = 0; y < made.height(); ++y) {
        auto* row = reinterpret_cast<quint32*>(made.scanLine(y));
        // The unsigned product wraps round, and its upper 24 bits become the colour under full
        // alpha. The fixed seed gives the same picture on each call, so results can be compared.
        for (int x = 0; x < made.width(); ++x)
            row[x] = 0xff000000u | ((seed = seed * 1664525u + 1013904223u) >> 8);
    }
    return made;
}

/// A raster of one colour kept on disk for `document`, a colour of its own, so that what shows it can only have come
/// from the file; none if it could not be kept.
QImage keptInOneColour(const QByteArray& document, QSize size, QRgb colour) {
    QImage kept(size, QImage::Format_RGB32);
    kept.fill(colour);
    return RasterFiles::write(RasterFiles::digestOf(document), kept) ? kept : QImage();
}

QString fileOf(const QTemporaryDir& folder, const QByteArray& document, QSize size) {
    // Has to match the names that RasterFiles gives, digest in hex, width and height, because
    // tests damage, link and look for these files directly.
    return folder.filePath(QString("%1-%2x%3")
                               .arg(QString::fromLatin1(RasterFiles::digestOf(document).toHex()))
                               .arg(size.width())
                               .arg(size.height()));
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing one cannot be told from an empty
    // one here.
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

/// Brings twice as many distinct drawings as their budget keeps, none brought before, each some 64 kB, and `between`
/// after each. The most bytes that the drawings kept took meanwhile.
qsizetype bringMoreThanKept(const std::function<void()>& between = {}) {
    // Static, so that later calls in the same process go on with new numbers and never bring a
    // document again.
    static int brought = 0;
    constexpr qsizetype Each = 64 << 10;
    qsizetype most = 0;
    for (qsizetype i = 0; i < 2 * Budgets::DrawingDocuments / Each; ++i) {
        QByteArray document = drawing(true);
        // The description is not painted; it merely makes the document large and, through its
        // number, different from all the others.
        Image::fromSvg(document.replace("</svg>", "<desc>" + QByteArray(Each, 'x') + QByteArray::number(++brought) +
                                                      "</desc></svg>"),
                       Logical);
        if (between)
            between();
        // Measured after the callback, so that what the callback brings back counts too.
        most = std::max(most, Image::drawingBytes());
    }
    return most;
}

void replace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Works on the file in place, creating it if need be. A failure here ends this helper only,
    // and the calling test goes on.
    ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Truncate));
    file.write(bytes);
}

TEST(Drawings, ARasterKeptOnDiskIsTheSamePixelsAsOneMadeAfreshAtEverySize) {
    const QTemporaryDir folder;
    for (const bool opaque : {true, false}) {
        const QByteArray document = drawing(opaque);
        // A backdrop's size at 1920 x 1080 rounds up, a band is left over, and a flipped raster shares the file.
        for (const QSize size : {QSize(507, 338), QSize(300, 200), QSize(-300, 200), QSize(1, 1)}) {
            SCOPED_TRACE(concat(opaque, " ", size.width(), "x", size.height()).toStdString());
            // Comes before the folder is opened, since it closes it. The raster to compare with is
            // therefore never one read from disk.
            const QImage made = fresh(document, size);
            RasterFiles::open(folder.path(), "1.0 1.6875", 64 << 20);
            // A negative width asks for a mirrored raster. Files know no direction: -300 by 200 is
            // kept and found as 300 by 200, and flipped on the way.
            const QSize pixels(std::abs(size.width()), size.height());
            EXPECT_TRUE(Image::keepDrawingRaster(document, Logical, pixels));
            EXPECT_TRUE(RasterFiles::has(RasterFiles::digestOf(document), pixels));
            const QImage kept = shown(document, size);
            EXPECT_EQ(kept.format(), made.format());
            EXPECT_EQ(kept, made);
            if (size == QSize(300, 200)) {
                // An opaque drawing gets a format without alpha, and the comparison above requires
                // that choice to survive the way through the file.
                EXPECT_EQ(made.format() == QImage::Format_RGB32, opaque);
            }
        }
    }
}

TEST(Drawings, ALayoutsDrawingsAreUnpackedAheadAtTheSizesThatItShowsThem) {
    const QTemporaryDir folder;
    const QByteArray document = drawing(false, "#406080");
    const QByteArray other = drawing(true, "#604080");
    // Shown at its own size, in a clip scaled by 1.5 and 2, turning, and twice at one size; the other is not kept,
    // and the hidden one and the one of a later frame are not shown at first.
    const QByteArray layout =
        "<movie><picture id='0' w='300' h='200'>" + QString::fromUtf8(document).toHtmlEscaped().toUtf8() +
        "</picture><picture id='1' w='300' h='200'>" + QString::fromUtf8(other).toHtmlEscaped().toUtf8() +
        "</picture><bitmap picture='0'/><bitmap picture='0' x='5'/><bitmap picture='1'/>"
        "<clip scaleX='1.5' scaleY='2'><clip><bitmap picture='0'/></clip></clip>"
        "<clip rotation='30'><bitmap picture='0'/></clip>"
        "<clip visible='false' scale='3'><bitmap picture='0'/></clip>"
        "<clip><frame n='2'><bitmap picture='0' scale='0.5'/></frame></clip></movie>";
    // The documents were escaped above because they stand as text inside the picture elements of
    // the layout.
    const Movie movie = Movie::parse(layout, "ahead");
    constexpr double Scale = 1.6875;
    const QSize own(507, 338);
    const QSize scaled(760, 675);
    RasterFiles::open(folder.path(), "1.0 1.6875", 64 << 20);
    ImageSource::trimRasters(0);
    // Kept in colours of their own, so that what shows can only have come from the files.
    const QRgb colours[] = {qRgb(10, 20, 30), qRgb(200, 100, 50), 0, 0};
    // Sizes round up: 300 * 1.6875 = 506.25 gives 507, and in the scaled clip 300 * 1.5 * 1.6875 =
    // 759.375 gives 760. The last two are those of the hidden bitmap and of the one in frame 2.
    const QSize sizes[] = {own, scaled, QSize(1519, 1013), QSize(254, 169)};
    for (int i = 0; i < 4; ++i) {
        QImage kept(sizes[i], QImage::Format_ARGB32_Premultiplied);
        kept.fill(colours[i]);
        // All four sizes are on disk, so the hidden one and the one of the later frame are left
        // out below by choice and not for want of a file.
        ASSERT_TRUE(RasterFiles::write(RasterFiles::digestOf(document), kept));
    }

    // Two sizes of one drawing: the repeated and the turned bitmap add none, and the other drawing
    // has no file to unpack.
    EXPECT_EQ(movie.unpackDrawings(Scale, 64 << 20), 2);
    const ImageSource& source = *Image::fromSvg(document, Logical).source();
    for (int i = 0; i < 2; ++i) {
        const QImage& made = source.raster(sizes[i]).pixels;
        EXPECT_EQ(made.size(), sizes[i]);
        EXPECT_EQ(made.pixel(sizes[i].width() / 2, sizes[i].height() / 2), colours[i]);
    }
    // What is made already is not unpacked again.
    EXPECT_EQ(movie.unpackDrawings(Scale, 64 << 20), 0);
    ImageSource::trimRasters(0);
    RasterFiles::close();
}

TEST(Drawings, ARecordingMadeBesideTheMainThreadTakesItsPiecesFromTheirKeptRastersAndKeepsThem) {
    const QTemporaryDir folder;
    const QByteArray document = drawing(true, "#305070");
    RasterFiles::open(folder.path(), "1.0 1", 64 << 20);
    ImageSource::trimRasters(0);
    const QImage kept = keptInOneColour(document, QSize(300, 200), qRgb(10, 200, 30));
    ASSERT_FALSE(kept.isNull());
    const Image piece = Image::fromSvg(document, Logical);
    // Both pieces stand at their own size in the recording, so at 600 by 200 each needs the
    // drawing at 300 by 200, exactly the raster that is on disk.
    const Image recording = Image::compose({600, 200}, {{piece, {0, 0}}, {piece, {300, 0}}});

    ImageSource::makeRasters({{recording.source(), QSize(600, 200)}});
    ASSERT_TRUE(recording.source()->hasRaster(QSize(600, 200)));
    const QImage& made = recording.source()->raster(QSize(600, 200)).pixels;
    // The plain colour in both halves shows that the pieces were taken from the file; drawn
    // afresh, the gradient and the circle would be there.
    EXPECT_EQ(made.pixel(150, 100), qRgb(10, 200, 30));
    EXPECT_EQ(made.pixel(450, 100), qRgb(10, 200, 30));
    // The piece's raster remains in memory after the recording is done, so showing the drawing by
    // itself needs no second read.
    EXPECT_TRUE(piece.source()->hasRaster(QSize(300, 200)));
    ImageSource::trimRasters(0);
    RasterFiles::close();
}

TEST(Drawings, ADamagedOrForeignFileIsRefusedRemovedAndTheDrawingMadeAfresh) {
    const QTemporaryDir folder;
    const QByteArray document = drawing(false);
    const QByteArray other = drawing(false, "#aa2020");
    const QSize size(507, 338);
    const QImage made = fresh(document, size);
    RasterFiles::open(folder.path(), "1.0 1.6875", 64 << 20);
    // Sound files of another drawing, at the same size and at another. Put under the wrong name
    // below, they must be refused for their digest or size although nothing in them is damaged.
    ASSERT_TRUE(Image::keepDrawingRaster(other, Logical, size));
    ASSERT_TRUE(Image::keepDrawingRaster(other, Logical, QSize(300, 200)));
    const QByteArray good = RasterFiles::pack(RasterFiles::digestOf(document), made);
    // The undamaged bytes are accepted, so each refusal below is due to the fault alone.
    ASSERT_FALSE(RasterFiles::unpack(good, RasterFiles::digestOf(document), size).isNull());

    // Changes a single bit in a fresh copy of the good bytes, so that faults do not add up from
    // case to case.
    const auto flipped = [&](qsizetype at) {
        QByteArray bytes = good;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
        return bytes;
    };
    // The positions follow the form that pack writes, so a change to that form means choosing them
    // again.
    const std::vector<std::pair<const char*, QByteArray>> faults{
        {"a pixel", flipped(good.size() - 100)},
        {"the first band", flipped(200)},
        {"the width", flipped(8)},
        {"the rows to a band", flipped(16)},
        {"the digest", flipped(25)},
        {"a band's length", flipped(41)},
        {"cut short", good.first(good.size() - 1)},
        {"too long", good + "x"},
        {"empty", {}},
        {"another drawing's", contentsOf(fileOf(folder, other, size))},
        {"another size's", contentsOf(fileOf(folder, other, QSize(300, 200)))},
        {"a packed picture", QByteArray("KPIX\x01") + QByteArray(40, '\0')},
        {"of another version of the form", flipped(4)},
    };
    for (const auto& [fault, bytes] : faults) {
        SCOPED_TRACE(fault);
        RasterFiles::open(folder.path(), "1.0 1.6875", 64 << 20);
        ASSERT_TRUE(Image::keepDrawingRaster(document, Logical, size));
        const QString file = fileOf(folder, document, size);
        // The sound file was registered first and is overwritten behind the back of RasterFiles,
        // which therefore learns of the damage only when it reads.
        replace(file, bytes);
        // Refusing also deletes the file and forgets the entry, so the bad bytes are not read
        // again and the place is free for a good raster.
        EXPECT_TRUE(RasterFiles::read(RasterFiles::digestOf(document), size).isNull());
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_FALSE(RasterFiles::has(RasterFiles::digestOf(document), size));
        EXPECT_EQ(shown(document, size), made);

        // Reopened with the damage still there, it is refused just the same.
        ASSERT_TRUE(Image::keepDrawingRaster(document, Logical, size));
        replace(file, bytes);
        // This time the folder is opened with the damage in it. Whether it is noticed now or at
        // the read, the picture must be right and the file gone.
        RasterFiles::open(folder.path(), "1.0 1.6875", 64 << 20);
        EXPECT_EQ(shown(document, size), made);
        EXPECT_FALSE(QFile::exists(file));
        // A refusal does not bar the drawing from being kept again.
        EXPECT_TRUE(Image::keepDrawingRaster(document, Logical, size));
        EXPECT_EQ(shown(document, size), made);
    }
}

TEST(Drawings, AnotherVersionOrScaleRemovesTheRastersAndNothingElse) {
    const QByteArray document = drawing(true);
    const QByteArray digest = RasterFiles::digestOf(document);
    struct Case {
        const char* what;
        const char* purpose;
        bool kept;
    };
    const Case cases[] = {
        {"the same version and scale", "1.0 1", true},
        {"another version", "1.1 1", false},
        {"another scale", "1.0 1.5", false},
    };
    for (const auto& [what, purpose, kept] : cases) {
        SCOPED_TRACE(what);
        const QTemporaryDir folder;
        RasterFiles::open(folder.path(), "1.0 1", 64 << 20);
        ASSERT_TRUE(Image::keepDrawingRaster(document, Logical, {300, 200}));
        // What the player or another program put there.
        replace(folder.filePath("notes.txt"), "mine");
        // Looks like the start of a raster's name but has no size, so clearing the folder must
        // pass over it.
        replace(folder.filePath("0123"), "mine");
        ASSERT_TRUE(QDir(folder.path()).mkpath("saves"));
        // Bears the exact name of a raster but lies one folder down, where clearing must not
        // reach.
        replace(folder.filePath("saves/" + QFileInfo(fileOf(folder, document, {300, 200})).fileName()), "mine");

        RasterFiles::open(folder.path(), purpose, 64 << 20);
        EXPECT_EQ(RasterFiles::has(digest, {300, 200}), kept);
        EXPECT_EQ(QFile::exists(fileOf(folder, document, {300, 200})), kept);
        // The file named purpose records what the rasters were made for; it is compared on opening
        // and rewritten when it differs.
        QStringList left{"0123", "notes.txt", "purpose"};
        if (kept)
            left << QFileInfo(fileOf(folder, document, {300, 200})).fileName();
        // The folder's listing comes sorted by name, so the expected names have to be sorted as
        // well.
        left.sort();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), left);
        EXPECT_EQ(QDir(folder.filePath("saves")).entryList(QDir::Files).size(), 1);
        EXPECT_EQ(contentsOf(folder.filePath("purpose")), purpose);
    }
    RasterFiles::close();
}

TEST(Drawings, NoLinkIsFollowedOutOfTheFolderOfRasters) {
    const QByteArray document = drawing(true);
    const QByteArray digest = RasterFiles::digestOf(document);
    const QTemporaryDir storage;
    const QTemporaryDir elsewhere;
    // Another folder that once held rasters, with a file of the player's.
    RasterFiles::open(elsewhere.path(), "1.0 1", 64 << 20);
    ASSERT_TRUE(Image::keepDrawingRaster(document, Logical, {300, 200}));
    RasterFiles::close();
    replace(elsewhere.filePath("notes.txt"), "mine");
    const QStringList theirs = QDir(elsewhere.path()).entryList(QDir::Files);
    // The raster, the purpose and the notes.
    ASSERT_EQ(theirs.size(), 3);

    const QString rasters = storage.filePath("rasters");
    ASSERT_TRUE(QFile::link(elsewhere.path(), rasters));
    // The purpose differs from the one in the linked folder, so following the link would clear
    // that folder's raster and rewrite its purpose. Instead the link itself must give way to a
    // real folder.
    RasterFiles::open(rasters, "1.0 1.5", 64 << 20);
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files), theirs);
    EXPECT_EQ(contentsOf(elsewhere.filePath("purpose")), "1.0 1");
    EXPECT_FALSE(QFileInfo(rasters).isSymLink());
    EXPECT_TRUE(QFileInfo(rasters).isDir());
    EXPECT_FALSE(RasterFiles::has(digest, {300, 200}));
    EXPECT_TRUE(Image::keepDrawingRaster(document, Logical, {300, 200}));

    // A raster's name that links to a file elsewhere goes as a link, and what it leads to stays.
    const QString linked = QDir(rasters).filePath(QFileInfo(fileOf(elsewhere, document, {300, 200})).fileName());
    ASSERT_TRUE(QFile::remove(linked));
    ASSERT_TRUE(QFile::link(fileOf(elsewhere, document, {300, 200}), linked));
    RasterFiles::open(rasters, "1.0 1.5", 64 << 20);
    EXPECT_FALSE(RasterFiles::has(digest, {300, 200}));
    // Asking whether a path exists follows links, so a link left dangling would seem to be gone;
    // the second question catches it.
    EXPECT_FALSE(QFileInfo::exists(linked) || QFileInfo(linked).isSymLink());
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files), theirs);
    RasterFiles::close();
}

TEST(Drawings, AKeptFileCutShortWhileItIsReadIsRefusedAndFaultsNothing) {
    const QTemporaryDir folder;
    const QByteArray document = drawing(false, "#208040");
    const QByteArray digest = RasterFiles::digestOf(document);
    // Read in bands.
    const QImage noise = kestu::noise({1000, 700});
    RasterFiles::open(folder.path(), "1.0 1", 64 << 20);
    ASSERT_TRUE(RasterFiles::write(digest, noise));
    const QString file = fileOf(folder, document, noise.size());
    const QByteArray whole = contentsOf(file);
    // Noise hardly shrinks, so the file is long enough for a cut to fall in the middle of a read.
    ASSERT_GT(whole.size(), 2'000'000);

    // Cut short and written again in place, over and over, as a cleaner or another copy of the client might.
    std::atomic<bool> done = false;
    std::thread cutter([&] {
        while (!done) {
            // Opened without leave to create it: while a refused file is gone this fails, and the
            // loop tries again until the test has written a new one.
            const int written = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CLOEXEC);
            if (written < 0)
                continue;
            // If the reader mapped the file into memory, touching a page past the new end would
            // raise a bus error and end the process; a plain read merely comes up short.
            ftruncate(written, 100);
            ASSERT_EQ(pwrite(written, whole.constData(), whole.size(), 0), whole.size());
            ::close(written);
        }
    });
    int refused = 0;
    for (int i = 0; i < 100; ++i) {
        const QImage got = RasterFiles::read(digest, noise.size());
        if (got.isNull()) {
            ++refused;
            EXPECT_FALSE(RasterFiles::has(digest, noise.size()));
            // Puts the file back, so that the cutter has something to cut and the next round
            // something to read.
            ASSERT_TRUE(RasterFiles::write(digest, noise));
        } else {
            // A read gives either nothing or the whole picture, never one that is partly old bytes
            // and partly missing.
            EXPECT_EQ(got, noise);
        }
    }
    done = true;
    cutter.join();
    // Without a single refusal the cuts never met a read, and the test would have shown nothing.
    EXPECT_GT(refused, 0);
    RasterFiles::close();
}

// What a thread reads kept rasters with, it borrows from what all the readers share, so that what stays held once
// they have read is bounded however many threads there are: with a buffer and a context that each kept of its own,
// fifteen threads held some 13 MB.
TEST(Drawings, WhatReadingKeptRastersLeavesHeldIsBoundedWhateverTheThreads) {
    const QTemporaryDir folder;
    RasterFiles::open(folder.path(), "1.0 1", 64 << 20);
    // Read in four bands of 512 kB, and read whole.
    const QImage large = noise({1024, 512});
    const QImage small = noise({150, 150});
    const QByteArray largeDigest = RasterFiles::digestOf("large");
    const QByteArray smallDigest = RasterFiles::digestOf("small");
    ASSERT_TRUE(RasterFiles::write(largeDigest, large));
    ASSERT_TRUE(RasterFiles::write(smallDigest, small));
    // One read beforehand, so that what is set up once for all readers is already there when the
    // heap is first measured.
    ASSERT_EQ(RasterFiles::read(largeDigest, large.size()), large);

    // Four bands of the widest screens and eight contexts, with room for the rest of the heap to stir.
    constexpr double Bound = 6e6;
    // The bound is the same for both counts. At the rate named above, four threads with buffers of
    // their own would hold about 3.5 MB and pass unnoticed; fifteen would not.
    for (const int threads : {4, 15}) {
        SCOPED_TRACE(threads);
        const double before = heapInUse();
        std::latch read(threads);
        // Holds the readers alive until the heap has been measured. If they ended sooner, whatever
        // each kept for itself would be freed and go uncounted.
        std::latch measured(1);
        std::vector<std::thread> readers;
        for (int i = 0; i < threads; ++i) {
            readers.emplace_back([&] {
                EXPECT_EQ(RasterFiles::read(largeDigest, large.size()), large);
                EXPECT_EQ(RasterFiles::read(smallDigest, small.size()), small);
                read.count_down();
                measured.wait();
            });
        }
        read.wait();
        const double held = heapInUse() - before;
        measured.count_down();
        for (std::thread& reader : readers)
            reader.join();
        EXPECT_LT(held, Bound);
    }
    RasterFiles::close();
}

TEST(Drawings, TheFolderHoldsOnePurposeWithinItsBudget) {
    const QTemporaryDir folder;
    const QByteArray document = drawing(true);
    const QByteArray digest = RasterFiles::digestOf(document);
    RasterFiles::open(folder.path(), "1.0 1", 64 << 20);
    ASSERT_TRUE(Image::keepDrawingRaster(document, Logical, {300, 200}));
    // The size of one kept raster on disk, from which the tight budgets further down are made.
    const qint64 one = RasterFiles::bytes();
    EXPECT_GT(one, 0);

    RasterFiles::open(folder.path(), "1.0 1", 64 << 20);
    EXPECT_TRUE(RasterFiles::has(digest, {300, 200}));
    EXPECT_EQ(RasterFiles::bytes(), one);

    // Another scale or version lets go of all.
    RasterFiles::open(folder.path(), "1.0 1.5", 64 << 20);
    EXPECT_FALSE(RasterFiles::has(digest, {300, 200}));
    EXPECT_EQ(RasterFiles::bytes(), 0);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"purpose"});

    RasterFiles::open(folder.path(), "1.0 1.5", one + 10);
    EXPECT_TRUE(Image::keepDrawingRaster(document, Logical, {300, 200}));
    // There is room for one raster and ten bytes more. A further one is turned away, and no entry
    // is left for it.
    EXPECT_FALSE(Image::keepDrawingRaster(document, Logical, {301, 200}));
    EXPECT_FALSE(RasterFiles::has(digest, {301, 200}));

    // A smaller budget lets go of what no longer fits.
    RasterFiles::open(folder.path(), "1.0 1.5", one - 1);
    EXPECT_EQ(RasterFiles::bytes(), 0);

    RasterFiles::close();
    // With no folder open, keeping and reading fail quietly, so callers need not ask first.
    EXPECT_FALSE(Image::keepDrawingRaster(document, Logical, {300, 200}));
    EXPECT_TRUE(RasterFiles::read(digest, {300, 200}).isNull());
}

TEST(Drawings, TheDrawingsOfLayoutsAreMadeAheadOnlyWhileTheClientIsIdle) {
    const QTemporaryDir package;
    const QTemporaryDir storage;
    const auto picture = [](const QByteArray& document, const char* id) {
        return concat("<picture id=\"", id, "\" w=\"300\" h=\"200\">", QString(document).toHtmlEscaped(), "</picture>");
    };
    const QByteArray first = drawing(true);
    const QByteArray second = drawing(false);
    QDir(package.path()).mkpath("ui");
    replace(package.filePath("ui/one.movie"), concat("<movie>", picture(first, "0"), "</movie>").toUtf8());
    // The first drawing appears in both layouts but is one document, so two rasters are made and
    // not three. The layout that cannot be parsed and the file with another suffix must not stop
    // the work.
    replace(package.filePath("ui/two.movie"),
            concat("<movie>", picture(second, "0"), picture(first, "1"), "</movie>").toUtf8());
    replace(package.filePath("ui/broken.movie"), "<movie>");
    replace(package.filePath("ui/notes.txt"), "<movie/>");
    FileTree tree;
    tree.setRoot(package.path());

    DrawingsAhead& ahead = DrawingsAhead::getInstance();
    ahead.start({.layouts = tree,
                 .folder = "ui",
                 .suffix = ".movie",
                 .rasters = storage.filePath("rasters"),
                 .version = "1.0"});
    ahead.setIdle(false, 1.5);
    // Time enough for a worker that ignored the idle flag to show itself, by its count or by
    // creating the folder.
    QThread::msleep(300);
    EXPECT_EQ(ahead.made(), 0);
    EXPECT_FALSE(QDir(storage.filePath("rasters")).exists());

    const auto waitUntilFinished = [&] {
        // Waits at most 1000 times 10 ms, so a worker that never finishes fails the test after ten
        // seconds and does not hang it.
        for (int i = 0; i < 1000 && !ahead.finished(); ++i)
            QThread::msleep(10);
        ASSERT_TRUE(ahead.finished());
    };
    ahead.setIdle(true, 1.5);
    waitUntilFinished();
    EXPECT_EQ(ahead.made(), 2);
    EXPECT_GT(ahead.seconds(), 0);
    // Read while the folder is still open for the scale of 1.5. The change of scale below removes
    // these files, so the pixels have to be taken now.
    const QImage firstMade = shown(first, {450, 300});
    const QImage secondMade = shown(second, {450, 300});
    EXPECT_TRUE(RasterFiles::has(RasterFiles::digestOf(first), {450, 300}));
    EXPECT_TRUE(RasterFiles::has(RasterFiles::digestOf(second), {450, 300}));

    // Another scale makes them anew, and lets go of the others.
    ahead.setIdle(true, 1);
    waitUntilFinished();
    // The count runs on over both scales: two at 1.5 and two more at 1.
    EXPECT_EQ(ahead.made(), 4);
    EXPECT_FALSE(RasterFiles::has(RasterFiles::digestOf(first), {450, 300}));
    EXPECT_TRUE(RasterFiles::has(RasterFiles::digestOf(first), {300, 200}));
    // The worker has to stop before fresh closes the folder that it writes to.
    ahead.stop();

    EXPECT_EQ(firstMade, fresh(first, {450, 300}));
    EXPECT_EQ(secondMade, fresh(second, {450, 300}));
}

TEST(Drawings, AHugeDrawingIsMadeAndUnpackedAheadWithinTheScreensOfTheDevice) {
    const QTemporaryDir package;
    const QTemporaryDir storage;
    constexpr qsizetype MostPixels = qsizetype{3} * 960 * 640;
    constexpr double Scale = 1.5;
    // Caps a raster at three screens, 1,843,200 pixels, for all that is made from here on.
    setRasterLimit(MostPixels);
    const QByteArray document = R"svg(<svg viewBox="0 0 16000 16000" xmlns="http://www.w3.org/2000/svg">)svg"
                                R"svg(<rect width="16000" height="16000" fill="#0000c0"/></svg>)svg";
    const QByteArray layout = concat("<movie><picture id=\"0\" w=\"16000\" h=\"16000\">",
                                     QString(document).toHtmlEscaped(), "</picture><bitmap picture=\"0\"/></movie>")
                                  .toUtf8();
    QDir(package.path()).mkpath("ui");
    replace(package.filePath("ui/huge.movie"), layout);
    FileTree tree;
    tree.setRoot(package.path());
    // As a paint would ask for it: 24000 pixels to a side on the device, in a raster of three screens.
    const QSize pixels = rasterPixels(16000 * Scale, 16000 * Scale);
    ASSERT_LE(qsizetype{pixels.width()} * pixels.height(), MostPixels * 1.01) << "but for a pixel of rounding";

    // Made ahead while the client is idle (which starts once in a process, and every test runs in one of its own),
    DrawingsAhead& ahead = DrawingsAhead::getInstance();
    ahead.start({.layouts = tree, .folder = "ui", .suffix = ".movie", .rasters = storage.filePath("rasters")});
    ahead.setIdle(true, Scale);
    for (int i = 0; i < 1000 && !ahead.finished(); ++i)
        QThread::msleep(10);
    ASSERT_TRUE(ahead.finished());
    ahead.stop();
    EXPECT_EQ(ahead.made(), 1);
    // The worker has to arrive at the very same reduced size as a paint would, or its file would
    // never be found.
    EXPECT_TRUE(RasterFiles::has(RasterFiles::digestOf(document), pixels));

    // and unpacked ahead by the screen that shows it.
    ImageSource::trimRasters(0);
    const Movie movie = Movie::parse(layout, "huge");
    EXPECT_EQ(movie.unpackDrawings(Scale, 64 << 20), 1) << "its raster is found kept at the size that it shows at";
    const Image shown = Image::fromSvg(document, {16000, 16000});
    const QImage& made = shown.source()->raster(pixels).pixels;
    EXPECT_EQ(made.size(), pixels);
    EXPECT_EQ(made.pixel(pixels.width() / 2, pixels.height() / 2), 0xff0000c0u);
    ImageSource::trimRasters(0);
    RasterFiles::close();
}

TEST(Drawings, TheDocumentsKeptStayWithinTheirBudgetAndThoseUsedLongestAgoGoFirst) {
    const QTemporaryDir folder;
    const QSize size(300, 200);
    const QByteArray lately = drawing(true, "#304050");
    const QByteArray older = drawing(true, "#405060");
    const QByteArray held = drawing(true, "#506070");
    RasterFiles::open(folder.path(), "1.0 1", 64 << 20);
    ImageSource::trimRasters(0);
    // The older one's raster is kept on disk.
    const QImage kept = keptInOneColour(older, size, qRgb(10, 200, 30));
    ASSERT_FALSE(kept.isNull());
    EXPECT_EQ(Image::fromSvg(older, Logical).source()->raster(size).pixels, kept);
    const QImage latelyShown = Image::fromSvg(lately, Logical).source()->raster(size).pixels.copy();
    // Keeps a hold on this drawing's source for the whole test; lately and older are left to the
    // registry alone.
    const Image holding = Image::fromSvg(held, Logical);

    // Asking for lately after each new document keeps it the most recently used, while older and
    // held are not asked for and grow stale.
    const qsizetype most = bringMoreThanKept([&] { Image::fromSvg(lately, Logical); });
    EXPECT_LE(most, Budgets::DrawingDocuments);
    // The store has to fill up as well as stay within its budget; one that kept next to nothing
    // would pass the upper check alone.
    EXPECT_GT(most, Budgets::DrawingDocuments * 9 / 10);
    EXPECT_TRUE(Image::fromSvg(lately, Logical).source()->hasRaster(size)) << "used lately, so kept with its raster";
    EXPECT_EQ(Image::fromSvg(lately, Logical).source()->raster(size).pixels, latelyShown);
    const Image back = Image::fromSvg(older, Logical);
    EXPECT_FALSE(back.source()->hasRaster(size)) << "it went, and its raster with it";
    EXPECT_EQ(back.source()->raster(size).pixels, kept) << "what comes back finds its raster on disk";
    // Compares the sources themselves: although its turn to go had come, the drawing is found
    // again and not made twice while an image still holds it.
    EXPECT_EQ(Image::fromSvg(held, Logical).source(), holding.source())
        << "it lives on through the image that holds it";
    ImageSource::trimRasters(0);
    RasterFiles::close();
}

TEST(Drawings, ADrawingThatGoesWhileItsRasterIsUnpackedAheadLeavesNothingBehind) {
    const QTemporaryDir folder;
    const QByteArray document = drawing(false, "#607080");
    RasterFiles::open(folder.path(), "1.0 1", 64 << 20);
    ImageSource::trimRasters(0);
    const QImage kept = keptInOneColour(document, QSize(300, 200), qRgb(200, 30, 10));
    ASSERT_FALSE(kept.isNull());
    // The image is a temporary, so after this call the registry's hold is all that keeps the
    // drawing alive.
    EXPECT_EQ(Image::unpackAhead({{Image::fromSvg(document, Logical), QSize(300, 200)}}, 64 << 20), 1);

    // Nothing holds the drawing once the registry lets go of it; the next screen's ask passes over it.
    bringMoreThanKept();
    // Asks for nothing new, but still has to get past the raster left over from the last ask,
    // whose drawing no longer exists.
    EXPECT_EQ(Image::unpackAhead({}, 64 << 20), 0);
    // The drawing is made anew from its document and finds its raster on disk, as the plain colour
    // shows.
    EXPECT_EQ(Image::fromSvg(document, Logical).source()->raster(QSize(300, 200)).pixels, kept);
    ImageSource::trimRasters(0);
    RasterFiles::close();
}

TEST(Drawings, ADrawingLetGoOnAWorkerGoesWithItsRastersOnTheMainThread) {
    ImageSource::trimRasters(0);
    Image::fromSvg(drawing(true, "#708090"), Logical).source()->raster(QSize(300, 200));
    const qsizetype shown = ImageSource::rasterBytes();
    ASSERT_GT(shown, 0);

    // The worker brings enough documents to push the drawing out of the registry, so its last hold
    // is let go off the main thread.
    std::thread([] { bringMoreThanKept(); }).join();
    EXPECT_EQ(ImageSource::rasterBytes(), shown) << "the rasters are the main thread's alone";
    // Delivers what the worker left for the main thread, and only then do the rasters go. The
    // documents brought meanwhile were never rasterised, so the count comes down to 0.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(ImageSource::rasterBytes(), 0);
}

} // namespace
} // namespace kestu
