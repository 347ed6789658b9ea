/*
 * Starts the client: it reads the command line, checks that the files and a display are there,
 * then launches the game and runs Qt's event loop. Problems found on the way are thrown as errors,
 * which `main` prints to stderr before it returns 2. The checks come before the `QGuiApplication`
 * is made, so that they can report in plain words what would otherwise stop Qt.
 */
#include "app/Main.h"

#include "platform/Strings.h"
#include "platform/device/Application.h"
#include "platform/display/painting/Window.h"
#include "platform/display/pictures/PixelMemory.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cstdio>

using namespace kestu;

namespace {

ClientMode toMode(const QString& name) {
    static const QHash<QString, ClientMode> modes{
        {"pc", ClientMode::Pc}, {"ios", ClientMode::Ios}, {"android", ClientMode::Android}};
    if (!modes.contains(name))
        throw Error("--mode takes pc, ios or android, not '", name, "'");
    return modes[name];
}

Size toSize(const QString& text) {
    // Each number has three or four digits and no leading zero, so 99x800 and 0800x600 are both
    // refused.
    const QRegularExpressionMatch match = QRegularExpression("^([1-9]\\d{2,3})x([1-9]\\d{2,3})$").match(text);
    if (!match.hasMatch())
        throw Error("--size takes a width and a height from 100 to 9999, as in 1280x720, not '", text, "'");
    return {match.captured(1).toDouble(), match.captured(2).toDouble()};
}

/// Ends the process if only the help or the version was asked for. It needs no display.
LaunchOptions readOptions(int argc, char** argv) {
    // Gives the parser its arguments and Qt the program's folder. It is local because Qt allows
    // one application object at a time, and `main` makes the graphical one after this returns.
    const QCoreApplication application(argc, argv);
    const QString storage = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/client";
    QCommandLineParser parser;
    parser.setApplicationDescription("The client of the role-playing game Kestu.");
    parser.addOptions({
        {{"h", "help"}, "Shows this help."},
        {{"v", "version"}, "Shows the version."},
        {"config", "Reads the servers' addresses from this ini file.", "FILE"},
        {"storage", "Keeps downloads and the account cache here; by default " + storage + ".", "DIR", storage},
        {"mode", "Behaves as on this kind of device; by default pc.", "pc|ios|android", "pc"},
        {"size", "The size of the window; by default 1200x800.", "WxH", "1200x800"},
        {"debug-log", "Also logs what only a developer reads, such as a line for every packet received."},
    });
    // `parse` reports a bad option by returning false, where `process` would end the program
    // itself, so the message takes the same way out as the other errors.
    if (!parser.parse(application.arguments()))
        throw Error(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        throw Error("unexpected argument '", parser.positionalArguments().first(), "'");
    // `showHelp` and `showVersion` exit the process and do not return. They come after the check
    // for stray arguments, so `--help extra` is an error.
    if (parser.isSet("help"))
        parser.showHelp();
    if (parser.isSet("version"))
        parser.showVersion();

    if (parser.isSet("config"))
        AppSettings::read(parser.value("config"));
    AppSettings::LOG_FIGHT_FRAMES = qEnvironmentVariable("KESTU_FRAME_LOG") == "1";
    // The pack is found relative to the executable, not to the working directory: a program in
    // /opt/kestu/bin looks in /opt/kestu/pack/package.
    return {.package = QDir::cleanPath(application.applicationDirPath() + "/../pack/package"),
            .storage = QDir(parser.value("storage")).absolutePath(),
            .mode = toMode(parser.value("mode")),
            .display = toSize(parser.value("size")),
            .debugLog = parser.isSet("debug-log")};
}

/// Qt would abort for want of a display, and the client would stand still for want of its files.
void checkSurroundings(const LaunchOptions& options) {
    if (!QDir(options.package).exists("assets"))
        throw Error("the asset pack is missing from ", options.package);
    // `mkpath` also succeeds when the folder is already there, so this fails only if it cannot be
    // made.
    if (!QDir().mkpath(options.storage))
        throw Error("cannot make the folder ", options.storage);
    // One variable that is set and not empty is enough. Setting QT_QPA_PLATFORM alone passes too,
    // which allows a Qt platform that needs no display.
    if (std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, qEnvironmentVariableIsEmpty))
        throw Error("there is no display to open a window on");
}

} // namespace

int main(int argc, char** argv) {
    PixelMemory::keepMemoryCompact();
    Application::leaveCryptoToTheSystem();
    // The name and version must be set before `readOptions`: the default storage path contains the
    // application's name, and `--version` prints the version.
    QCoreApplication::setApplicationName("kestu");
    QCoreApplication::setApplicationVersion(AppSettings::VERSION);
    try {
        const LaunchOptions options = readOptions(argc, argv);
        checkSurroundings(options);
        const QGuiApplication application(argc, argv);
        Main::launch(options);
        // Declared after the application, so it is destroyed before it, as Qt requires of windows.
        const Window window("Kestu", options.display);
        return application.exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestu: %s\n", error.what());
        return 2;
    }
}
