/*
 * Runs the sandbox as a command-line program. It reads the options, takes hold of the state
 * folder, loads the world, prints a ready line and then stays in Qt's event loop until a signal
 * ends it. Such a signal only makes a descriptor readable, so it becomes an ordinary quit, after
 * which the game is saved. An exception on the way ends as one line on stderr and exit status 1.
 */
#include "platform/Strings.h"
#include "sandbox/Sandbox.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSocketNotifier>

#include <sys/signalfd.h>

#include <csignal>
#include <cstdio>

using namespace kestu;
using namespace kestu::sandbox;

namespace {

/// Turns the signals that ask a program to end into a readable descriptor. It must run before any thread starts.
int catchEndSignals() {
    sigset_t caught;
    sigemptyset(&caught);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&caught, signal);
    // Unblocked, these signals would end the process at once, before the save. Threads inherit
    // this mask when they start.
    sigprocmask(SIG_BLOCK, &caught, nullptr);
    return signalfd(-1, &caught, SFD_CLOEXEC);
}

Sandbox::Options readOptions(const QCoreApplication& application) {
    const QCommandLineOption state("state", "Keep progress and write client.ini in <DIR>.", "DIR");
    const QCommandLineOption content("content", "Serve the content tree at <DIR>.", "DIR",
                                     Sandbox::defaultContentFolder());
    QCommandLineParser parser;
    parser.setApplicationDescription("Kestu's content server, portal and game server, on loopback.");
    parser.addHelpOption();
    parser.addOptions({state, content});
    // Ends the program itself on --help or an unknown option.
    parser.process(application);
    if (parser.value(state).isEmpty())
        throw Error("--state DIR is required");
    return {.contentFolder = parser.value(content),
            .stateFolder = parser.value(state),
            .seed = QRandomGenerator::global()->generate()};
}

int serve(const Sandbox::Options& options) {
    if (!QDir().mkpath(options.stateFolder))
        throw Error("cannot create ", options.stateFolder);
    QLockFile lock(options.stateFolder + "/lock");
    // The lock is held for the whole run, so age must not make it stale; Qt's default is 30
    // seconds.
    lock.setStaleLockTime(0);
    if (!lock.tryLock())
        throw Error("cannot lock ", options.stateFolder, "; is another sandbox using it?");

    // Declared after the lock, so it is destroyed before the lock is released.
    Sandbox sandbox(options);
    sandbox.world(); // a damaged save should stop the start, not the first login
    std::printf("ready: %s\n", qUtf8Printable(sandbox.writeClientConfig(options.stateFolder)));
    // Into a pipe, stdout is buffered, and a waiting program would not see the line while the loop
    // runs.
    std::fflush(stdout);
    const int status = QCoreApplication::exec();
    sandbox.game().save();
    return status;
}

} // namespace

int main(int argc, char** argv) {
    const int endSignals = catchEndSignals();
    const QCoreApplication application(argc, argv);
    const QSocketNotifier ending(endSignals, QSocketNotifier::Read);
    QObject::connect(&ending, &QSocketNotifier::activated, &application, &QCoreApplication::quit);
    try {
        return serve(readOptions(application));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestu-sandbox: %s\n", error.what());
        return 1;
    }
}
