#pragma once

#include "core/AppSettings.h"
#include "platform/display/Container.h"

namespace kestu {

/// Where and as what the client runs.
struct LaunchOptions {
    /// The folders that hold the "assets" of the package and of the mirror.
    QString package;
    QString storage;

    ClientMode mode = ClientMode::Pc;

    /// In device pixels.
    Size display{1200, 800};

    /// Whether the screens' layouts are read while the client is idle, and the rasters of their drawings made and kept
    /// in the storage.
    bool drawingsAhead = true;

    /// Whether the log also has the details that only a developer reads, such as a line for every body received.
    bool debugLog = false;
};

/// The logical screen of a display: 640 high, and 960 wide or wider.
struct LogicalScreen {
    static LogicalScreen of(Size display);

    int width = 960;
    int height = 640;

    /// The height of the bars above and below it on a display that is too tall, in logical pixels.
    double margin = 0;
};

/// The display root. It sets up the logical screen and holds the root container.
class Main : public Container {
public:
    /// Puts the client on the stage and begins start-up; once in a process, after the settings have been read.
    static void launch(const LaunchOptions& options);

    explicit Main(Size display);

private:
    void setClientMode();
    void layOutScreen(const LogicalScreen& screen);
};

} // namespace kestu
