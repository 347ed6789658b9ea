#pragma once

#include "platform/Geometry.h"
#include "platform/Singleton.h"
#include "platform/files/FileTree.h"

#include <QByteArray>
#include <QSize>
#include <QStringList>

#include <mutex>
#include <vector>

class QThread;

namespace kestu {

/// Makes the rasters of the drawings in layouts while the client is idle and keeps them on disk (`RasterFiles`), so
/// that a screen's first opening unpacks its drawings rather than draws them. It works on a thread of the lowest
/// priority, one drawing at a time and one layout after another, and only while it is told that the client is idle;
/// nothing ever waits for it, virtual time included. The rasters are kept for one version and one scale: a change
/// of either lets go of them and makes them anew.
class DrawingsAhead : public Singleton<DrawingsAhead> {
public:
    struct Work {
        /// Where the layouts are: every file of the folder that ends so.
        FileTree layouts;
        QString folder;
        QString suffix;

        /// The folder in which the rasters are kept (within `Budgets::rasterFiles`), and for which version of the
        /// client.
        QString rasters;
        QString version;
    };

    /// Once in a process.
    void start(Work work);

    /// Whether the client is idle, and the scale at which it shows; it costs next to nothing, so say it often.
    void setIdle(bool idle, double scale);

    /// Ends the making, once the drawing under way is made; for good.
    void stop();

    /// Whether every drawing has been made, or found made, at the scale told last.
    bool finished() const;

    /// The processor's seconds that the making has taken, and the drawings made.
    double seconds() const;
    int made() const;

private:
    friend Singleton;
    DrawingsAhead() = default;

    struct Drawing {
        QByteArray document;
        Size size;
        QSize pixels;
    };

    /// On the thread, until the client is no longer idle. The thread then ends, so that what Qt keeps for each thread
    /// that draws, such as its fonts, goes before a fight or a screen needs the memory.
    void run();

    /// A layout read or a drawing made.
    void takeStep(double scale);
    void gather(const QString& path, double scale);

    Work _work;
    QThread* _thread = nullptr;
    mutable std::mutex _lock;
    bool _idle = false;
    bool _running = false;
    bool _stopping = false;
    double _scale = 0;
    double _finishedAt = 0;
    double _seconds = 0;
    int _made = 0;

    // What the thread is at, kept while it is not running.
    double _gatheredFor = 0;
    QStringList _layouts;
    std::size_t _nextLayout = 0;
    std::vector<Drawing> _drawings;
    std::size_t _nextDrawing = 0;
};

} // namespace kestu
