/*
 * Brings the client up in one pass: logging and file roots, optional work ahead on the layouts,
 * then the display root, the application under it and its start. The display root's constructor
 * settles the client mode and the logical screen in AppSettings, and the application's constructor
 * reads that mode, so their order in launch() is fixed.
 */
#include "app/Main.h"

#include "app/KestuApplication.h"
#include "enterModule/channel/QKPlatForm.h"
#include "libs/services/ZDAssetsLoadService.h"
#include "libs/services/ZDLayoutsAhead.h"
#include "libs/utils/ZDLogger.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/device/Application.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/files/FileTree.h"
#include "platform/layout/DrawingsAhead.h"

namespace kestu {
namespace {

/// The screens' layouts, the largest first, since they are the slowest to read.
void readLayoutsAhead() {
    // The folder and the paths made from it must agree with AssetPathHelper::uiPath, or a layout
    // is read ahead under another path than the one asked for later.
    const QString folder = concat("assets/ui/", AppSettings::VERSION);
    QStringList paths;
    for (const QString& name : packageFiles().largestFirst(folder, concat(".", AppSettings::LAYOUT_SUFFIX)))
        paths << concat("/", folder, "/", name);
    ZDLayoutsAhead::getInstance().start(paths);
}

void makeDrawingsAhead(const QString& storage) {
    DrawingsAhead::getInstance().start({.layouts = packageFiles(),
                                        .folder = concat("assets/ui/", AppSettings::VERSION),
                                        .suffix = ".movie",
                                        .rasters = concat(storage, "/rasters"),
                                        .version = AppSettings::VERSION});
}

/// On Android the application ends only through the channel's exit dialog.
void exitOnBackKey(const KeyEvent& event) {
    if (event.key != Key::Back)
        return;
    ZDLogger::debug("exitSdkFun");
    QKPlatForm::getInstance().exitSdkFun();
}

} // namespace

// A display no taller than 2:3 keeps the height of 640 and gets wider: 1920 by 1080 gives
// ceil(1920 * 640 / 1080) = 1138. A taller one keeps the width of 960 and gets bars: 1024 by 768
// scales to a height of 720, so the margin is (720 - 640) / 2 = 40.
LogicalScreen LogicalScreen::of(Size display) {
    LogicalScreen screen;
    if (display.height / display.width <= 2.0 / 3)
        screen.width = cut(std::ceil(display.width * screen.height / display.height));
    else
        screen.margin = (display.height * screen.width / display.width - screen.height) / 2;
    return screen;
}

void Main::launch(const LaunchOptions& options) {
    Log::setLevel(options.debugLog ? Log::Level::Debug : Log::Level::Info);
    ZDLogger::setLevel(options.debugLog ? ZDLogger::V_DEBUG : ZDLogger::V_INFO);
    packageFiles().setRoot(options.package);
    storageFiles().setRoot(options.storage);
    if (options.drawingsAhead) {
        readLayoutsAhead();
        makeDrawingsAhead(options.storage);
    }
    // Must precede the construction of Main, which derives the client mode from this name; "Linux"
    // stands for Android there.
    if (options.mode != ClientMode::Pc)
        Application::getInstance().setOsName(options.mode == ClientMode::Ios ? "iPhone OS" : "Linux");

    const auto root = stage().add<Main>(options.display);
    const auto application = make<KestuApplication>();
    // Index 0 puts the application beneath the bars that Main's constructor has added, so they
    // cover what it draws above or below the logical screen.
    root->addChildAt(application, 0);
    EventLoop::getInstance().turn([&] { application->start(); });
}

Main::Main(Size display) {
    ZDAssetsLoadService::getInstance().init(AppSettings::PATH_CDN);
    setClientMode();
    layOutScreen(LogicalScreen::of(display));
    AppSettings::MAIN = this;
}

void Main::setClientMode() {
    const QString& system = Application::getInstance().osName();
    if (system.contains("iPhone")) {
        AppSettings::CLIENT_MODE = ClientMode::Ios;
    } else if (system.contains("Linux")) {
        AppSettings::CLIENT_MODE = ClientMode::Android;
        stage().keyDown.add({this, exitOnBackKey});
    }
}

void Main::layOutScreen(const LogicalScreen& screen) {
    const double width = AppSettings::SCREEN_WIDTH = screen.width;
    const double height = AppSettings::SCREEN_HEIGHT = screen.height;
    // With a margin of 40 the stage is 960 by 720 and this container moves down by 40, so the top
    // bar starts at -40 in its coordinates.
    stage().setSize({width, height + 2 * screen.margin});
    setY(screen.margin);
    if (screen.margin > 0) {
        add<Shape>(Rect{0, -screen.margin, width, screen.margin}, 0x000000);
        add<Shape>(Rect{0, height, width, screen.margin}, 0x000000);
    }
}

} // namespace kestu
