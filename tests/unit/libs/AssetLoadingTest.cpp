/*
 * Follows assets from a request to their arrival, through the package, the mirror on disk and the
 * server, and checks what each step leaves behind. The fixture puts package, mirror and a local
 * content server into one temporary folder and counts the requests that reach the server. Loading
 * is asynchronous: start() asks, settle() runs the event loop until no transfer is left, and
 * load() does both and returns the asset. Later tests cover views and their layouts, reading
 * ahead, loader reuse, and writes that fail or meet a cleared mirror.
 */
#include "core/ZDBaseView.h"
#include "libs/helpers/ZDURLHelper.h"
#include "libs/services/ZDAssetsCacheService.h"
#include "libs/services/ZDAssetsLoadService.h"
#include "libs/services/ZDLayoutsAhead.h"
#include "libs/services/ZDSaveToDiskService.h"
#include "platform/Budgets.h"
#include "platform/EventLoop.h"
#include "platform/Numbers.h"
#include "platform/Threads.h"
#include "platform/display/Stage.h"
#include "platform/files/FileTree.h"
#include "sandbox/web/ContentServer.h"
#include "support/ContentApart.h"
#include "support/Testing.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QThreadPool>

#include <sys/resource.h>

#include <csignal>

namespace kestu {
namespace {

// The picture's density travels as a text entry of the PNG. Equal arguments give equal bytes, on
// which comparisons with a stored copy rely.
QByteArray png(int width, int height = 2, double density = 1, bool palette = false) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // One byte per pixel in place of four.
    if (palette)
        image = image.convertToFormat(QImage::Format_Indexed8);
    image.setText("density", QString::number(density));
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data();
}

/// While it lives, no file of the process grows past `bytes`: a write beyond fails as it does on a full disk.
class FileSizeLimit {
public:
    // By default SIGXFSZ ends the process. It is ignored before the limit is set, so that a write
    // past the limit returns an error instead. The limit holds for all threads, including those
    // that write in the background.
    explicit FileSizeLimit(rlim_t bytes) : _ignored(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Lowers the soft limit alone. A lowered hard limit could not be raised again without
        // privileges.
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // A copy would restore the limit and the handler a second time, perhaps while the original
    // still needs them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        // Lifts the limit before the old handler returns, so that no write can meet the limit with
        // the signal active.
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _ignored);
    }

private:
    rlimit _before{};
    // The handler that was in place before, put back by the destructor.
    void (*_ignored)(int);
};

/// Counts how often it was built.
class CountingView : public ZDBaseView {
public:
    explicit CountingView(const QString& path = {}) : ZDBaseView(path) {}

    int prepared = 0;
    const Clip* layout() const { return _ui.get(); }

private:
    // Runs once the view has its content: at once for a view without a path, and after its layout
    // has arrived for one with a path.
    void prepare() override { ++prepared; }
};

// It is an Owner as well, so that the callbacks it hands out can be tied to it.
class AssetLoading : public testing::Test, public Owner {
protected:
    AssetLoading() {
        // Package and mirror lie beside the served /assets folder, so the same path can hold
        // different content in each of the three.
        packageFiles().setRoot(folder.filePath("package"));
        storageFiles().setRoot(folder.filePath("storage"));
        ZDAssetsLoadService::getInstance().init(server.root());
        server.requested.add({this, [this] { ++requests; }});
    }

    // Returns void because ASSERT_TRUE leaves its function with a bare return.
    void serve(const QString& path, const QByteArray& bytes) {
        FileTree content;
        content.setRoot(folder.path());
        ASSERT_TRUE(content.write(path, bytes));
    }

    // Asks without waiting. Results gather in assets and errors, so several requests can be under
    // way together.
    void start(const QString& path) {
        loadAsset(path,
                  {this,
                   [this, path](const QString& reported, const Asset& asset) {
                       EXPECT_EQ(reported, path);
                       assets.push_back(asset);
                   }},
                  {this, [this](const QString&, const QString& reason) { errors << reason; }});
    }

    // Runs the event loop until no transfer is left. Callbacks may arrive during this call, so a
    // test checks what must not have happened yet before it.
    static void settle() {
        EXPECT_TRUE(pumpUntil([] { return EventLoop::getInstance().transfers() == 0; }));
    }

    // Forgets earlier assets, but not earlier errors. After a failure the list is empty and the
    // result is a null Asset.
    Asset load(const QString& path) {
        assets.clear();
        start(path);
        settle();
        return elementAt(assets, 0);
    }

    QTemporaryDir folder;
    // Declared after the folder, whose path it needs when it is built.
    sandbox::ContentServer server{folder.path()};
    int requests = 0;
    std::vector<Asset> assets;
    QStringList errors;
};

TEST_F(AssetLoading, ThePackageWinsOverTheMirrorAndTheMirrorOverTheServer) {
    serve("/assets/a.json", "first");
    EXPECT_EQ(load("/assets/a.json").bytes(), "first");
    EXPECT_EQ(storageFiles().read("assets/a.json"), "first");

    serve("/assets/a.json", "second");
    // The server already has the second text, so the answer comes from the mirror and no request
    // is made.
    EXPECT_EQ(load("/assets/a.json").bytes(), "first");

    ASSERT_TRUE(packageFiles().write("assets/a.json", "shipped"));
    EXPECT_EQ(load("/assets/a.json").bytes(), "shipped");
    EXPECT_EQ(requests, 1);
}

TEST_F(AssetLoading, AFetchedFileHoldsNoMoreThanItsBytes) {
    // Read a piece at a time, as a reply comes, whether the server announces its length or not.
    const QByteArray bytes = QByteArray(3 << 20, 'k');
    serve("/assets/large.json", bytes);
    const QByteArray loaded = load("/assets/large.json").bytes();
    EXPECT_EQ(loaded, bytes);
    // Allows 64 KiB of slack on 3 MiB. A buffer that doubles as it grows could keep 4 MiB for the
    // same bytes.
    EXPECT_LT(loaded.capacity(), bytes.size() + (64 << 10));
}

TEST_F(AssetLoading, APictureIsFetchedOnceAndThenCompletesAtOnce) {
    serve("/assets/a.png", png(5));
    start("/assets/a.png");
    // Joins the request already under way instead of sending another, as the count below shows.
    start("/assets/a.png");
    EXPECT_TRUE(assets.empty());
    settle();
    // No settle() follows: the third result must already be in the list, since the picture is now
    // kept in memory.
    start("/assets/a.png");

    ASSERT_EQ(assets.size(), 3U);
    EXPECT_EQ(assets.back().picture().width(), 5);
    EXPECT_EQ(requests, 1);
}

TEST_F(AssetLoading, APictureDenserThanTheDeviceArrivesAtTheDevicesDensity) {
    // Has to be set before the pictures load, as they are scaled down on arrival.
    stage().setDeviceScale(1.5);
    serve("/assets/dense.png", png(40, 20, 2));
    serve("/assets/plain.png", png(40, 20));
    serve("/assets/palette.png", png(40, 20, 2, true));
    const Image dense = load("/assets/dense.png").picture();
    const Image plain = load("/assets/plain.png").picture();
    const Image palette = load("/assets/palette.png").picture();
    // The stage is shared, so its scale is put back before the checks.
    stage().setDeviceScale(1);

    // 40 × 20 pixels at density 2 show as 20 × 10. On a device of scale 1.5 that takes 30 × 15
    // pixels, or 1800 bytes where the full picture needs 3200.
    EXPECT_EQ(dense.size(), (Size{20, 10}));
    EXPECT_EQ(dense.pixelBytes(), 30 * 15 * 4);
    EXPECT_EQ(plain.size(), (Size{40, 20}));
    EXPECT_EQ(plain.pixelBytes(), 40 * 20 * 4) << "a picture is made no larger where it loads";
    // At one byte per pixel the sheet takes 800 bytes, less than the 1800 of a smaller copy in
    // full colour.
    EXPECT_EQ(palette.pixelBytes(), 40 * 20) << "nor one with a palette, whose full colours would take more";
}

TEST_F(AssetLoading, DamagedCopiesFallThroughAndTheMirrorHeals) {
    ASSERT_TRUE(packageFiles().write("assets/a.png", "junk"));
    // The first 30 bytes of a valid PNG, like a copy cut short. The three sources differ in width,
    // so the 7 below tells that the server's picture was taken.
    ASSERT_TRUE(storageFiles().write("assets/a.png", png(5).left(30)));
    serve("/assets/a.png", png(7));

    EXPECT_EQ(load("/assets/a.png").picture().width(), 7);
    EXPECT_EQ(storageFiles().read("assets/a.png"), png(7));
}

TEST_F(AssetLoading, WhatCannotBeHadIsNotFoundAndLeavesNoCopy) {
    serve("/assets/cut.json", "[1, 2, 3]");
    // The reply ends before its announced content does, so what arrived must not be kept as if it
    // were whole.
    server.cutShort("cut.json");
    serve("/assets/junk.png", "junk");
    serve("/assets/faulty.movie", "<movie><oops");
    // A valid picture under a layout's name, and below it a layout under a picture's name: content
    // has to match the kind that the path promises.
    serve("/assets/picture.movie", png(3));
    serve("/assets/layout.png", "<movie/>");
    for (const QString path : {"/assets/absent.png", "/assets/cut.json", "/assets/junk.png", "/assets/faulty.movie",
                               "/assets/picture.movie", "/assets/layout.png"}) {
        EXPECT_TRUE(load(path).isNull());
        // Takes the errors and empties the list in one step, so that each round sees its own. All
        // these causes give the same message.
        EXPECT_EQ(std::exchange(errors, {}), QStringList{"文件不存在:" + path});
        EXPECT_FALSE(storageFiles().exists(path));
    }
    // The reason for a faulty layout goes to the console, with the path and the line.
    EXPECT_THAT(consoleLines(), testing::Contains(HasText("/assets/faulty.movie, line 1")));
}

TEST_F(AssetLoading, ALayoutThatBeginsWithAByteOrderMarkIsReadAsALayout) {
    // A scene's ground, as an editor that marks its UTF-8 saves it: the mark, then a declaration or blanks.
    const QByteArray ground =
        "<movie><picture id='0' density='1'>" + png(80, 60).toBase64() + "</picture><bitmap picture='0'/></movie>";
    // The hex escapes for the mark EF BB BF end safely at the next character, which is no hex
    // digit.
    serve("/assets/scene/declared.movie", "\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?>\n" + ground);
    serve("/assets/scene/spaced.movie", "\xEF\xBB\xBF\r\n  " + ground);
    for (const QString path : {"/assets/scene/declared.movie", "/assets/scene/spaced.movie"}) {
        const Asset scene = load(path);
        ASSERT_TRUE(scene.isMovie()) << path.toStdString();
        // The picture is 80 pixels wide at density 1, so the layout was read along with the
        // picture inside it.
        EXPECT_EQ(scene.movie().instantiate()->width(), 80) << path.toStdString();
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(AssetLoading, AReplyThatNeverEndsFailsWithinItsBoundAndLeavesNoCopy) {
    // A server beside the client sends only when the client's thread lets it, which no server elsewhere waits for.
    ContentApart apart(folder.path());
    // From here on the service asks the server on the other thread, not the fixture's own.
    ZDAssetsLoadService::getInstance().init(apart.root());
    std::int64_t loaded = 0;
    bool failed = false;
    // One loader serves all rounds, so each failure must leave it ready to start again.
    const Ref<IZDAssetsLoader> loader = ZDAssetsLoadService::getInstance().getLoader();
    loader
        ->withProgress(
            {this, [&](const QString&, const Progress& progress) { loaded = std::max(loaded, progress.bytesLoaded); }})
        .withError({this, [&](const QString&, const QString&) { failed = true; }});
    // Announced as 4 GiB, then with no length at all, then behind a redirect, which Qt follows with a request of its
    // own; thrice, since how far Qt would read ahead there depends on how its threads meet.
    for (const auto& [path, announced] : {std::pair{"/assets/endless.xml", qint64{4} << 30},
                                          {"/assets/endless.xml", 0},
                                          {"/assets/moved.xml", 0},
                                          {"/assets/moved.xml", 0},
                                          {"/assets/moved.xml", 0}}) {
        qint64 sentBefore = 0;
        // The server is changed on its own thread. Its count runs on from round to round, so the
        // value before each one is subtracted.
        apart.onItsThread([&](sandbox::ContentServer& server) {
            server.neverEnd("endless.xml", announced);
            server.redirect("moved.xml", "/assets/endless.xml");
            sentBefore = server.sentEndlessly();
        });
        const auto sent = [&] { return apart.sentEndlessly() - sentBefore; };
        loaded = 0;
        failed = false;
        loader->loadFrom(path).start();
        // A client that takes four times the bound would take whatever came.
        EXPECT_TRUE(pumpUntil([&] { return failed || sent() > 4 * ReplyBounds::MostBytes; }));
        EXPECT_TRUE(failed) << path << announced;
        // Past the bound, by what Qt read ahead of the client and one read of the socket at most.
        EXPECT_LE(loaded, announced > 0 ? 0 : ReplyBounds::MostBytes + 2 * ReplyBounds::ReadAhead) << path << announced;
        // What the server sent is what the client read, what Qt read ahead of it, and what the sockets held between,
        // which the system lets grow to several MiB on either side of a loopback connection.
        EXPECT_LT(sent(), (announced > 0 ? 0 : ReplyBounds::MostBytes) + (16 << 20)) << path << announced;
        EXPECT_FALSE(storageFiles().exists(path));
    }
    // Lets the last transfers finish while the server and the locals that the callbacks refer to
    // still exist.
    settle();
}

TEST_F(AssetLoading, AnEmptyCopyInTheMirrorIsFetchedAgain) {
    // As a full disk leaves them: a table or a sheet's list is not decoded, and would be taken as it is.
    for (const QString path : {"/assets/configs/partners.json", "/assets/textures/a/stand.xml"}) {
        ASSERT_TRUE(storageFiles().write(path, ""));
        // The text is no XML, yet it is accepted for the .xml path as well, which shows that
        // neither file is decoded.
        serve(path, "[1, 2]");
        EXPECT_EQ(load(path).bytes(), "[1, 2]") << path.toStdString();
        EXPECT_EQ(storageFiles().read(path), "[1, 2]") << path.toStdString();
    }
    // One request for each path: the empty copies did not count as found.
    EXPECT_EQ(requests, 2);
}

TEST_F(AssetLoading, AWriteThatTheDiskRefusesIsReportedAndLeavesNoCopy) {
    ZDSaveToDiskService& disk = ZDSaveToDiskService::getInstance();
    const QString table = ZDURLHelper::toCacheURL("/assets/configs/partners.json");
    const QString sheet = ZDURLHelper::toCacheURL("/assets/textures/a/stand.xml");
    // An older copy that the failed write must leave as it is.
    ASSERT_TRUE(disk.writeString(table, "[0]"));
    // Small enough to wait in the file's buffer, so that only its flush meets the full disk.
    const QByteArray content(4096, 'x');
    {
        // The limit of 1024 bytes lies below the 4096 to be written, but above the small files
        // written before.
        const FileSizeLimit full(1024);
        EXPECT_FALSE(disk.writeString(table, content));
        disk.writeBinaryLater(sheet, content);
        // The later write runs in the background, so it has to finish before the limit is lifted
        // at the end of this block.
        EXPECT_TRUE(pumpUntil([] { return EventLoop::getInstance().workPending() == 0; }));
    }
    // The old text survives, so a new copy may take its place only once it is written in full.
    EXPECT_EQ(storageFiles().read("/assets/configs/partners.json"), "[0]");
    EXPECT_FALSE(storageFiles().exists("/assets/textures/a/stand.xml"));
    EXPECT_THAT(consoleLines(), testing::Contains(HasText("写入失败,文件创建失败:/assets/configs/partners.json")));
    EXPECT_THAT(consoleLines(), testing::Contains(HasText("写入失败,文件创建失败:/assets/textures/a/stand.xml")));
}

TEST_F(AssetLoading, NoPathLeavesThePackageOrTheMirror) {
    ASSERT_TRUE(storageFiles().write("cache.db", "private"));
    // Followed literally, the first path leads from the mirror's root to cache.db, and the second
    // gets there from the package's root, since both folders are neighbours. The third puts a
    // whole address behind /assets/.
    for (const QString& path :
         QStringList{"/assets/../cache.db", "/../storage/cache.db", "/assets/http://" + folder.path()})
        EXPECT_TRUE(load(path).isNull()) << path.toStdString();
    // Errors are not cleared by load(), so this counts one for each of the three paths.
    EXPECT_EQ(errors.size(), 3);

    // Writing is held to the same rule: two steps up from assets/configs would end at cache.db in
    // the mirror's root.
    EXPECT_FALSE(ZDSaveToDiskService::getInstance().writeString("storage:/assets/configs/../../cache.db", "lost"));
    EXPECT_EQ(storageFiles().read("cache.db"), "private");
}

TEST_F(AssetLoading, EachViewReadsItsOwnLayoutAndOneThatIsMissingStaysEmpty) {
    // A view without a path has nothing to wait for and is prepared before make() returns.
    EXPECT_EQ(make<CountingView>()->prepared, 1);

    ASSERT_TRUE(packageFiles().write("assets/ui/a.movie", "<movie><rect w='5' h='5'/></movie>"));
    const auto first = make<CountingView>("/assets/ui/a.movie");
    const auto second = make<CountingView>("/assets/ui/a.movie");
    const auto missing = make<CountingView>("/assets/ui/b.movie");
    EXPECT_EQ(first->prepared, 0);
    settle();

    EXPECT_EQ(first->prepared + second->prepared, 2);
    // Both views share a path but not a clip, so a change to one screen does not show in the
    // other.
    EXPECT_NE(first->layout(), second->layout());
    // Without its layout a view is not prepared at all, so code in prepare() can count on the
    // layout being there.
    EXPECT_EQ(missing->prepared, 0);
    EXPECT_EQ(missing->numChildren(), 0);
    EXPECT_THAT(consoleLines(), testing::Contains(HasText("load err:/assets/ui/b.movie文件不存在:/assets/ui/b.movie")));
}

TEST_F(AssetLoading, ALayoutIsReadOnceAndStillArrivesOnALaterTurnUntilItsCacheLetsItGo) {
    ZDAssetsCacheService& cache = ZDAssetsCacheService::getInstance();
    ASSERT_TRUE(packageFiles().write("assets/ui/a.movie", "<movie><rect w='5' h='5'/></movie>"));
    const auto first = make<CountingView>("/assets/ui/a.movie");
    settle();
    ASSERT_EQ(first->prepared, 1);
    EXPECT_EQ(cache.layoutCount(), 1);
    // Layouts are kept and counted apart from what getCacheSize() reports.
    EXPECT_EQ(cache.getCacheSize(), 0);

    // What is kept is built anew for each screen, and from the layout as first read.
    ASSERT_TRUE(packageFiles().write("assets/ui/a.movie", "<movie><rect w='9' h='9'/></movie>"));
    const auto second = make<CountingView>("/assets/ui/a.movie");
    // Although the layout is in memory, it must not arrive within the constructor call. A caller
    // can finish setting the view up first, whether the layout was kept or not.
    EXPECT_EQ(second->prepared, 0);
    settle();
    ASSERT_EQ(second->prepared, 1);
    EXPECT_NE(first->layout(), second->layout());
    // 5 is the width as first read, while the file now says 9.
    EXPECT_EQ(second->layout()->width(), 5);

    // Once let go, it is read again.
    EventLoop::getInstance().advance(BudgetCache<QString, Asset>::ShownLately + 1);
    cache.letGoOfLayouts(0);
    EXPECT_EQ(cache.layoutBytes(), 0);
    const auto third = make<CountingView>("/assets/ui/a.movie");
    settle();
    ASSERT_EQ(third->prepared, 1);
    EXPECT_EQ(third->layout()->width(), 9);

    // A backdrop's pixels would crowd out the screens' layouts.
    const QByteArray backdrop =
        "<movie><picture id='0' density='1'>" + png(800, 600).toBase64() + "</picture><bitmap picture='0'/></movie>";
    ASSERT_TRUE(packageFiles().write("assets/scene/b.movie", backdrop));
    const auto scene = make<CountingView>("/assets/scene/b.movie");
    settle();
    ASSERT_EQ(scene->prepared, 1);
    // The one layout is a.movie, read again above. The scene's 800 × 600 pixels, some 1.9 MB at
    // four bytes each, were not kept.
    EXPECT_EQ(cache.layoutCount(), 1);
    cache.cleanup();
}

TEST_F(AssetLoading, LayoutsReadAheadArriveOnALaterTurnAndGiveWayToWhatTheMirrorReplaces) {
    ZDAssetsCacheService& cache = ZDAssetsCacheService::getInstance();
    ZDLayoutsAhead& ahead = ZDLayoutsAhead::getInstance();
    const auto rect = [](int side) { return concat("<movie><rect w='", side, "' h='", side, "'/></movie>").toUtf8(); };
    ASSERT_TRUE(packageFiles().write("assets/ui/a.movie", rect(5)));
    ASSERT_TRUE(storageFiles().write("assets/ui/b.movie", rect(6)));
    ASSERT_TRUE(packageFiles().write("assets/ui/bad.movie", "<movie><nothing/></movie>"));
    // One layout from the package, one from the mirror, one that cannot be read and one that
    // exists nowhere. The last two must not keep the reader from finishing.
    ahead.start({"/assets/ui/a.movie", "/assets/ui/b.movie", "/assets/ui/bad.movie", "/assets/ui/none.movie"});
    // Reading ahead gets its turn while the client is idle, so the flag is set before waiting and
    // taken back afterwards.
    ahead.setIdle(true);
    EXPECT_TRUE(pumpUntil([&] { return ahead.finished(); }));
    ahead.setIdle(false);
    EXPECT_EQ(cache.layoutCount(), 2);
    // Even for the missing file no request is sent: reading ahead stays on the disk.
    EXPECT_EQ(requests, 0);

    // The screens find them read, and still build on a later turn.
    packageFiles().remove("assets/ui/a.movie");
    const auto first = make<CountingView>("/assets/ui/a.movie");
    const auto second = make<CountingView>("/assets/ui/b.movie");
    EXPECT_EQ(first->prepared + second->prepared, 0);
    settle();
    ASSERT_EQ(first->prepared + second->prepared, 2);
    EXPECT_EQ(first->layout()->width(), 5);
    EXPECT_EQ(second->layout()->width(), 6);

    // A copy replaced in the mirror is read anew, as is one found damaged.
    ASSERT_TRUE(ZDSaveToDiskService::getInstance().writeString(ZDURLHelper::toCacheURL("/assets/ui/b.movie"), rect(7)));
    const auto third = make<CountingView>("/assets/ui/b.movie");
    settle();
    ASSERT_EQ(third->prepared, 1);
    EXPECT_EQ(third->layout()->width(), 7);

    // What the cache holds is not read again, whoever read it.
    ASSERT_TRUE(packageFiles().write("assets/ui/a.movie", rect(8)));
    ahead.setIdle(true);
    EXPECT_TRUE(pumpUntil([&] { return ahead.finished(); }));
    ahead.setIdle(false);
    // The package now says 8, but it was changed behind the cache's back, so the kept layout of
    // width 5 still answers.
    EXPECT_EQ(load("/assets/ui/a.movie").movie().instantiate()->width(), 5);
    EXPECT_EQ(load("/assets/ui/b.movie").movie().instantiate()->width(), 7);
    ahead.start({});
    cache.cleanup();
}

TEST_F(AssetLoading, ALoaderCanBeSilencedAndUsedAgain) {
    ASSERT_TRUE(packageFiles().write("assets/a.txt", "a") && packageFiles().write("assets/b.txt", "bb"));
    QStringList reports;
    const Ref<IZDAssetsLoader> loader = ZDAssetsLoadService::getInstance().getLoader();
    loader->withCache(false)
        .withComplete({this, [&](const QString& path, const Asset&) { reports << path; }})
        .withProgress(
            {this, [&](const QString&, const Progress& progress) { reports << toText(progress.bytesTotal); }});

    loader->loadFrom("/assets/a.txt").start();
    // Ends the load of a.txt before it can report. The callbacks stay registered, as the second
    // load uses them without setting them again.
    loader->destory();
    settle();
    loader->loadFrom("/assets/b.txt").start();
    settle();

    // First the total of 2 bytes for "bb", then the completion. Nothing from a.txt is among them.
    EXPECT_EQ(reports, (QStringList{"2", "/assets/b.txt"}));
    // withCache(false) leaves no trace of the loaded text in memory.
    EXPECT_EQ(ZDAssetsCacheService::getInstance().getCacheSize(), 0);
}

TEST_F(AssetLoading, OnlyTextsReplaceAMirrorCopy) {
    ZDSaveToDiskService& disk = ZDSaveToDiskService::getInstance();
    const QString location = ZDURLHelper::toCacheURL("/assets/configs/version.txt");
    EXPECT_TRUE(disk.writeBinary(location, "1"));
    // A binary file that already exists is kept and the write returns false, whereas writeString()
    // below replaces it.
    EXPECT_FALSE(disk.writeBinary(location, "2"));
    EXPECT_EQ(load("/assets/configs/version.txt").bytes(), "1");
    EXPECT_TRUE(disk.writeString(location, "三"));
    EXPECT_EQ(load("/assets/configs/version.txt").bytes(), "三");

    disk.cleanAll();
    // cleanAll() may return before the files are gone, so the test waits for that.
    EXPECT_TRUE(pumpUntil([] { return !storageFiles().exists("/assets/configs/version.txt"); }));
}

TEST_F(AssetLoading, AClearedMirrorKeepsNoCopyThatWasStillBeingWritten) {
    ZDSaveToDiskService& disk = ZDSaveToDiskService::getInstance();
    disk.writeBinaryLater(ZDURLHelper::toCacheURL("/assets/textures/a/stand.pixels"), "a");
    // Called while the write may be queued, running or done. In all three cases no copy may
    // remain.
    disk.cleanAll();
    // Waits for the disk threads first, so that a late write has had its chance to leave a file
    // before the check.
    Threads::pool(Threads::Pool::Disk).waitForDone();
    settle();
    EXPECT_FALSE(storageFiles().exists("/assets/textures/a/stand.pixels"));
}

} // namespace
} // namespace kestu
