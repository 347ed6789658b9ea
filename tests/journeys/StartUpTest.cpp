/*
 * Drives whole games against a sandboxed portal and content server and checks what the player
 * sees, what lands in the mirror and what stays in memory. An arrange callback sets the sandbox up
 * for a game, after which the test moves the game on by waiting and tapping. The first half
 * follows tables from server to mirror to memory, through the preloading and the online update.
 * The rest works on started games, where sprite sheets, pooled figures and callbacks have to end
 * cleanly. Those tests share the global services behind sprites(), pool() and stage().
 */
#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/models/ConfigModel.h"
#include "core/ZDBaseView.h"
#include "gameModule/views/common/Figures.h"
#include "gameModule/views/common/PictureSlot.h"
#include "libs/services/ZDHeartBeatService.h"
#include "libs/utils/MCButton.h"
#include "libs/utils/ZDLogger.h"
#include "platform/Budgets.h"
#include "platform/Log.h"
#include "platform/device/Application.h"
#include "platform/display/Tween.h"
#include "platform/display/pictures/PackedPixels.h"
#include "platform/files/FileTree.h"
#include "support/Game.h"

#include <QDirIterator>
#include <QTemporaryDir>

namespace kestu {
namespace {

using sandbox::Sandbox;

// Read before and after an update: it must change when the update succeeds and stay as it was when
// it fails.
const QString VersionList = "/assets/configs/version.txt";

/// What an earlier run would have left in the mirror: the content tree's tables, pictures and glyph sheets.
void fillMirror(const QString& storage) {
    const QDir content(buildRoot() + "/pack/content");
    // The iterator below does not descend into subfolders, so each nested folder has to be listed
    // by itself.
    for (const char* folder : {"assets/configs", "assets/common", "assets/textures/font1", "assets/textures/font2",
                               "assets/textures/333333333", "assets/textures/skill"}) {
        // A failed ASSERT returns from this helper only; the calling test runs on with an
        // incomplete mirror.
        ASSERT_TRUE(QDir(storage).mkpath(folder));
        for (QDirIterator file(content.filePath(folder), QDir::Files); file.hasNext();) {
            const QString path = file.next();
            // The path relative to the content root is kept, so assets/configs/items.json lands
            // under the same name in the storage.
            QFile::copy(path, QDir(storage).filePath(content.relativeFilePath(path)));
        }
    }
}

// Takes one table with rows in it as the sign that the tables are in memory.
bool preloaded() {
    return config().table("czhd").size() > 0;
}

TEST(StartUp, TheLogicalScreenWidensOrIsLetterboxed) {
    // The widths fit a logical height of 640: 1920 x 640 / 1080 gives 1138, and 1280 x 640 / 800
    // gives 1024. At 2048 x 1536 the same sum would give 853, but the width stays at 960; the
    // height is then 1536 x 960 / 2048 = 720, and the 80 left over are split into two margins of
    // 40.
    const struct {
        Size display;
        int width;
        double margin;
    } cases[] = {{{1920, 1080}, 1138, 0}, {{1280, 800}, 1024, 0}, {{1440, 960}, 960, 0}, {{2048, 1536}, 960, 40}};
    for (const auto& each : cases) {
        EXPECT_EQ(LogicalScreen::of(each.display).width, each.width);
        EXPECT_EQ(LogicalScreen::of(each.display).margin, each.margin);
    }
}

TEST(StartUp, ADesktopPreloadsAndMirrorsWithoutAskingThePortal) {
    // The scope and the counter come before the game, so they are still there for any request made
    // until the game is gone.
    Scope scope;
    int portalRequests = 0;
    Game game({.arrange = [&](Sandbox& box) { box.portal().requested.add({&scope, [&] { ++portalRequests; }}); }});
    // Long enough for the bar and its tip to show, and short enough that the preloading is still
    // under way.
    game.wait(2500);
    game.screenshot("loading");
    EXPECT_NE(game.text("loading/t_tip"), "");
    EXPECT_EQ(portalRequests, 0);

    game.waitUntil([&] { return !game.has("loading"); });
    // The file shows that a table was mirrored, the item that one was also parsed into memory.
    EXPECT_TRUE(storageFiles().exists("/assets/configs/Arena.json"));
    EXPECT_TRUE(config().getItem(1));
}

TEST(StartUp, ASecondStartNeedsNoContentServer) {
    // Declared before the game, so the folder is deleted only after the game that uses it has
    // ended.
    const QTemporaryDir storage;
    fillMirror(storage.path());
    // The content server is down from the start, so the tables can come from nowhere but the
    // mirror.
    Game game = Game::started({.storage = storage.path(), .arrange = [](Sandbox& box) { box.content().setUp(false); }});
    // The mirror holds only the folders that fillMirror copies; anything else the game asks for
    // cannot be fetched.
    game.allowMissingAssets();
    EXPECT_TRUE(preloaded());
}

struct DamagedTable {
    const char* name;
    QByteArray skills;
};

class ADamagedTable : public testing::TestWithParam<DamagedTable> {};

// A table cut short is no JSON, and one longer than a table may be would be read on the main thread at its whole cost:
// either fails as a damaged copy, and the next start fetches it again.
TEST_P(ADamagedTable, StopsThePreloadingAndLeavesTheMirror) {
    Game game({.arrange = [](Sandbox& box) { box.content().answerWith(GetParam().skills, "skills.json"); }});
    game.wait(10'000);

    EXPECT_TRUE(game.has("loading"));
    // The items came before the damaged table and are kept. That the instances are absent shows
    // that the preloading did not go on past the damage.
    EXPECT_TRUE(storageFiles().exists("/assets/configs/items.json"));
    EXPECT_FALSE(storageFiles().exists("/assets/configs/skills.json"));
    EXPECT_FALSE(storageFiles().exists("/assets/configs/instances.json"));
}

// The second body is well-formed JSON, so only its length can make it fail: the filler alone has
// MostTableBytes, and the ten characters around it take it over the bound.
const DamagedTable damagedTables[] = {
    {"CutShort", "{\"define\":"},
    {"LongerThanATableMayBe", "{\"1\":[\"" + QByteArray(ReplyBounds::MostTableBytes, 'a') + "\"]}"},
};

// The names become part of the test names, where googletest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(StartUp, ADamagedTable, testing::ValuesIn(damagedTables),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(OnlineUpdate, DownloadsOnlyTheRaisedTableAndThenPreloads) {
    const QTemporaryDir storage;
    fillMirror(storage.path());
    Scope scope;
    QStringList downloads;
    const auto arrange = [&](Sandbox& box) {
        // The mirror was filled before this, so its version list is older than the server's for
        // this one table.
        box.content().raiseVersion("skills");
        box.content().requested.add({&scope, [&](const sandbox::WebRequest& request) { downloads << request.path; }});
    };
    Game game({.mode = ClientMode::Android, .storage = storage.path(), .arrange = arrange});
    // Must be read before the first wait, while the update has not yet written a new list.
    const auto before = storageFiles().read(VersionList);
    game.waitUntil([&] { return game.shows("文件更新完成,进入游戏..."); });
    game.screenshot("updata");
    // Waiting for the preloading as well puts its requests into the list, so a table fetched a
    // second time would fail the check below.
    game.waitUntil(preloaded);

    // And the shop's, whose limited sales the sandbox renews every week.
    EXPECT_THAT(downloads, testing::UnorderedElementsAre(HasText("/skills.json"), HasText("/shop.json")));
    EXPECT_NE(storageFiles().read(VersionList), before);
}

struct UpdateFailure {
    const char* name;
    // A plain function pointer, so the cases cannot capture anything and get the storage folder as
    // an argument.
    void (*arrange)(Sandbox&, const QString& storage);
    const char* status;
};

class OnlineUpdateFails : public testing::TestWithParam<UpdateFailure> {};

TEST_P(OnlineUpdateFails, AndStopsWithTheOldVersionList) {
    const QTemporaryDir storage;
    fillMirror(storage.path());
    Game game({.mode = ClientMode::Ios, .storage = storage.path(), .arrange = [&](Sandbox& box) {
                   // The raised version gives the update something to download; without it the
                   // cases that spoil a download would have nothing to spoil.
                   box.content().raiseVersion("skills");
                   GetParam().arrange(box, storage.path());
               }});
    const auto before = storageFiles().read(VersionList);
    game.wait(10'000);

    EXPECT_EQ(game.text("updata/t_tip"), GetParam().status);
    // A new list beside the old table would claim a version that never arrived.
    EXPECT_EQ(storageFiles().read(VersionList), before);
}

const UpdateFailure updateFailures[] = {
    {"WithThePortalDown", [](Sandbox& box, const QString&) { box.portal().setUp(false); }, "版本验证失败,请重启游戏"},
    {"WhenRefused", [](Sandbox& box, const QString&) { box.portal().refuse("维护中", "findConfig"); }, "维护中"},
    {"OnAReplyThatIsNotJson", [](Sandbox& box, const QString&) { box.portal().answerWith("<html>", "findConfig"); },
     "游戏数据验证失败,请重启游戏"},
    {"OnACutDownload", [](Sandbox& box, const QString&) { box.content().cutShort("skills"); },
     "下载出错,请重启客户端..."},
    {"OnATableThatCannotBeWritten",
     [](Sandbox&, const QString& storage) {
         // A folder takes the place of the file, and the folder inside keeps it from being empty,
         // so that neither writing to that name nor renaming a file onto it can succeed.
         QFile::remove(storage + "/assets/configs/skills.json");
         QDir(storage).mkpath("assets/configs/skills.json/in-the-way");
     },
     "下载出错,请重启客户端..."},
};

INSTANTIATE_TEST_SUITE_P(, OnlineUpdateFails, testing::ValuesIn(updateFailures),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(OnlineUpdate, AnOldClientIsSentToTheDownloadPage) {
    Game game({.mode = ClientMode::Ios, .arrange = [](Sandbox& box) { box.portal().clientVersion = "1.0.4"; }});
    Scope scope;
    QStringList opened;
    // The signal belongs to the application object, so the connection is tied to the local scope
    // and ends with the test.
    Application::getInstance().urlOpened.add({&scope, [&](const QString& url) { opened << url; }});
    game.wait(1000);
    game.screenshot("updata-prompt");
    game.tap("updata/b_confirm");

    // Exactly one address may be opened by the one tap, and the tables must stay unloaded, as this
    // client is not to go on into the game.
    EXPECT_THAT(opened, testing::ElementsAre(HasText("http")));
    EXPECT_FALSE(preloaded());
}

/// Closes itself from its own button, with one of everything pending.
class HastyView : public ZDBaseView {
public:
    // Keeps a reference to the test's counter, which can still be read once the view is gone.
    explicit HastyView(int& lateCalls) : ZDBaseView(AssetPathHelper::uiPath("popup_buy")), _lateCalls(lateCalls) {}

private:
    void prepare() override {
        addButton(this, _ui->clip("btn1"), [this] {
            // Each callback below is registered with the view as its owner, so disposing of the
            // view has to cancel them all. One that survived would raise the counter.
            const auto late = [this] { ++_lateCalls; };
            callLater(10, {this, late});
            heartBeat().add({this, late}, 1);
            tween(_ui, 0.1).x(50).onComplete({this, late});
            const auto slot = add<PictureSlot>();
            slot->loaded.add({this, late});
            slot->load(AssetPathHelper::commonPath("item_icon"));
            _figure = pool().create_ui_role(*this);
            _figure->commission(1001);
            _lock = stage().lockInput(this);
            // Runs inside the handler of the view's own button. The next line still uses the
            // layout, so view and layout have to last until the handler returns.
            dispose();
            _ui->text("txt_sl")->setText("still safe");
        });
    }

    int& _lateCalls;
    // The view never gives back its figure or its input lock by hand; both have to be released
    // when it goes.
    Lease<UIRole> _figure;
    InputLock _lock;
};

TEST(Lifetimes, AViewThatDisposesItselfInItsOwnTapLeavesNothingBehind) {
    Game game = Game::started();
    int lateCalls = 0;
    // Compared with the count at the end rather than with zero, as the started game may hold
    // figures of its own.
    const int figures = pool().inUse();
    // A weak pointer, so that the test does not itself keep the view alive.
    const std::weak_ptr<HastyView> view = AppSettings::MAIN->add<HastyView>(lateCalls);
    game.wait();
    game.tap("popup_buy/btn1");
    // Time enough for the delayed call, the heartbeat and the tween to fire if one of them had
    // been left behind.
    game.wait(1000);

    EXPECT_TRUE(view.expired());
    EXPECT_EQ(lateCalls, 0);
    EXPECT_EQ(pool().inUse(), figures);
    EXPECT_FALSE(stage().inputLocked());
}

TEST(SpriteSheets, AnswerWithThePlaceholderUntilLoadedAndForGoodIfMissing) {
    Game game = Game::started();
    game.allowMissingAssets();
    QStringList sheets;
    for (int skin = 1001; skin <= 1010; ++skin) {
        for (const char* action : {"stand", "attack", "skill"})
            sheets << AssetPathHelper::spritePath(skin, action);
    }
    const QString missing = AssetPathHelper::spritePath(9999, "stand");
    // Asking for a frame is also what starts the load, so this loop queues 31 sheets.
    for (const QString& sheet : sheets + QStringList{missing})
        EXPECT_TRUE(sprites().getSpriteAsset(sheet, 0).isPlaceholder());
    game.wait();

    const int frames = sprites().getSpriteActionFrameNum(sheets.last());
    // Frames count from zero, so frames - 1 is the last one, and asking for frames itself yields
    // the placeholder again.
    const ZDSpriteFrameAsset last = sprites().getSpriteAsset(sheets.last(), frames - 1);
    // The frame reports its full width of 800 while its bitmap is less than half as wide.
    EXPECT_EQ(last.width(), 800);
    EXPECT_LT(last.bitmapData.width(), 400);
    EXPECT_TRUE(sprites().getSpriteAsset(sheets.last(), frames).isPlaceholder());
    EXPECT_TRUE(sprites().hasFailed(missing));

    // The argument names what to keep: the first sheet, of skin 1001, stays, and the last, of skin
    // 1010, goes.
    sprites().cleanCache({"/1001/"});
    EXPECT_GT(sprites().getSpriteActionFrameNum(sheets.first()), 0);
    EXPECT_EQ(sprites().getSpriteActionFrameNum(sheets.last()), 0);
    EXPECT_GT(sprites().getSpriteActionFrameNum(AssetPathHelper::spritePath("font1")), 0) << "the glyphs stay";
}

TEST(SpriteSheets, OneBeyondTheTenLoadsStartsWhenTheSecondOfThemHasEnded) {
    Game game = Game::started();
    QStringList sheets;
    for (int skin = 1001; skin <= 1004; ++skin) {
        for (const char* action : {"stand", "attack", "skill"})
            sheets << AssetPathHelper::spritePath(skin, action);
    }
    // Four skins with three actions make twelve sheets; dropping one leaves eleven, one more than
    // can load at once.
    sheets.removeLast();
    // The loader of a sheet that has arrived is still busy while the next one is sought.
    std::vector<int> waitingAtEachArrival;
    // Both levels are lowered so that the line logged at each arrival reaches the console hook.
    ZDLogger::setLevel(ZDLogger::V_DEBUG);
    Log::setLevel(Log::Level::Debug);
    Log::setConsole([&](const QString& line) {
        if (line.contains("动画加载完成"))
            waitingAtEachArrival.push_back(sprites().waitingSheets());
    });
    for (const QString& sheet : sheets)
        sprites().getSpriteAsset(sheet, 0);
    EXPECT_EQ(sprites().waitingSheets(), 1);
    game.wait();
    // The hook holds a reference to the local vector, which is destroyed before the game, so it
    // has to be taken off here.
    Log::setConsole({});

    // The first arrival finds one sheet waiting and cannot start it; the second still logs one,
    // and then the sheet starts. The nine arrivals after that see an empty queue, which makes
    // eleven entries.
    EXPECT_THAT(waitingAtEachArrival, testing::ElementsAre(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    for (const QString& sheet : sheets)
        EXPECT_GT(sprites().getSpriteActionFrameNum(sheet), 0) << sheet.toStdString();
}

TEST(SpriteSheets, ArriveWithTheirFramesMadeForTheScaleAtWhichTheyShow) {
    Game game = Game::started();
    const QString sheet = AssetPathHelper::spritePath(1002, "attack");
    constexpr double Scale = 0.5;
    // Has to come before the sheet is requested, as the frames are made for the scale known when
    // it loads.
    sprites().showAt({sheet}, Scale);
    sprites().getSpriteAsset(sheet, 0);
    game.wait();

    const double density = stage().deviceScale() * Scale;
    // Rounds up to whole pixels but forgives tiny excesses: at a density of 0.5 a length of 101
    // gives 51, while a product of 50.000001 stays 50 and does not become 51.
    const auto pixels = [&](double length) { return static_cast<qsizetype>(std::ceil(length * density - 0.01)); };
    for (int frame = 0; frame < sprites().getSpriteActionFrameNum(sheet); ++frame) {
        const Image picture = sprites().getSpriteAsset(sheet, frame).bitmapData;
        // Four bytes for each pixel.
        EXPECT_EQ(picture.pixelBytes(), 4 * pixels(picture.width()) * pixels(picture.height())) << frame;
    }
}

TEST(SpriteSheets, ASheetThatCannotBeBuiltFailsAloneAndTheLoadersGoOn) {
    Game game = Game::started();
    game.allowMissingAssets();
    // More faulty sheets than there are loaders, then a sound one.
    QStringList faulty;
    for (int skin = 1001; skin <= 1010; ++skin) {
        faulty << AssetPathHelper::spritePath(skin, "stand");
        // The rectangle asks for a mask that the movie does not contain, so the picture arrives
        // but cannot be built.
        game.sandbox().content().answerWith("<movie><rect name='body' w='9' h='9' mask='shadow'/></movie>",
                                            concat(faulty.last(), ".", PackedPixels::Suffix));
    }
    const QString sound = AssetPathHelper::spritePath(1001, "attack");
    // The sound sheet is asked for last, so it depends on the loaders surviving the faulty ones.
    for (const QString& sheet : faulty + QStringList{sound})
        sprites().getSpriteAsset(sheet, 0);
    game.wait();

    for (const QString& sheet : faulty)
        EXPECT_TRUE(sprites().hasFailed(sheet)) << sheet.toStdString();
    EXPECT_GT(sprites().getSpriteActionFrameNum(sound), 0);
}

TEST(SpriteSheets, APictureLargerThanAnyIsRefusedAndLeavesNoMirrorCopy) {
    Game game = Game::started();
    game.allowMissingAssets();
    // Blank, so that they pack into a few kilobytes: one larger than any picture may be, which is refused, and one
    // within that bound but far larger than its frames, which are the sheet's own, and which is cut as any other.
    const QString huge = AssetPathHelper::spritePath(1003, "stand");
    const QString swollen = AssetPathHelper::spritePath(1003, "attack");
    const QString huger = concat(huge, ".", PackedPixels::Suffix);
    const QString swollenPicture = concat(swollen, ".", PackedPixels::Suffix);
    // 8192 x 8192 is about 67 million pixels, 2048 x 2048 about 4 million; the bound lies between
    // them.
    game.sandbox().content().answerWith(blankPackedPixels(8192, 8192), huger);
    game.sandbox().content().answerWith(blankPackedPixels(2048, 2048), swollenPicture);
    const QString sound = AssetPathHelper::spritePath(1003, "skill");
    for (const QString& sheet : {huge, swollen, sound})
        sprites().getSpriteAsset(sheet, 0);
    game.wait();

    EXPECT_TRUE(sprites().hasFailed(huge));
    EXPECT_FALSE(storageFiles().exists(huger));
    EXPECT_GT(sprites().getSpriteActionFrameNum(swollen), 0);
    EXPECT_TRUE(storageFiles().exists(swollenPicture));
    EXPECT_GT(sprites().getSpriteActionFrameNum(sound), 0);
}

TEST(Figures, PlayTheirQueueFreezeOnRequestAndComeBackFromThePoolAsNew) {
    Game game = Game::started();
    Scope scope;
    int demonstrations = 0;
    Lease<FrontUIRole> figure = pool().create_front_ui_role(*AppSettings::MAIN);
    // Kept only to compare addresses once the figure has been through the pool.
    const FrontUIRole* const first = figure.get();
    // The half transparency is there to be undone: a figure reused from the pool has to come back
    // with an alpha of 1.
    figure->commission(1001, {300, 400}, true, {"yanshi", "front"}, {&scope, [&] { ++demonstrations; }}).setAlpha(0.5);
    game.wait(5000);
    EXPECT_EQ(demonstrations, 1);

    // Relies on the figure's first child being its bitmap, since the cast does not check it.
    const auto shown = [&] { return static_cast<Bitmap&>(*figure->getChildAt(0)).image(); };
    UIRole::PAUSE.dispatch();
    const Image frozen = shown();
    game.wait(200);
    EXPECT_EQ(shown(), frozen);
    UIRole::PLAY.dispatch();
    game.wait(200);
    EXPECT_NE(shown(), frozen);

    // Disposing of the figure empties the lease that the test still holds and returns the object
    // to the pool, which then hands out the same one.
    game.act([&] { figure->dispose(); });
    const Lease<FrontUIRole> again = pool().create_front_ui_role(*AppSettings::MAIN);
    EXPECT_EQ(again.get(), first);
    EXPECT_EQ(again->alpha(), 1);
    EXPECT_FALSE(figure) << "the old lease stays empty";

    // Nobody disposes of this bead: after playing once it has to go back by itself and so empty
    // the lease.
    Lease<UIBead> once = pool().create_ui_bead(*AppSettings::MAIN);
    once->commission("Light", {}, 1);
    game.waitUntil([&] { return !once; }, 3000);
}

} // namespace
} // namespace kestu
