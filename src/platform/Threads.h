#pragma once

#include <QThread>

#include <functional>

class QThreadPool;

/// Every thread of the client beside the main one, and every pool of them: how many threads each has, at what
/// priority they run and in what order their work goes. It is one table (`Threads.cpp`), and whatever starts a thread
/// or hands work to a pool asks here for its own, so that a maintainer who weighs one against another changes them in
/// one place.
namespace kestu::Threads {

/// The pools, each made on first use.
enum class Pool {
    Workers,     ///< Files decoded and downloads written into the mirror (`EventLoop::inBackground`).
    Rasterisers, ///< Qt's own pool: a frame's new rasters and letters, and what is let go or removed at leisure.
    Painters,    ///< The tiles of a large change, each with a painter of its own (`Renderer`).
    Unpackers,   ///< The bands of the rasters kept on disk (`RasterFiles`), and the drawings unpacked ahead (`Image`).
    PageFiller,  ///< The pages touched for the next large rasters (`PixelMemory`).
};

/// The threads of their own.
enum class Thread {
    Network,       ///< Web requests made and read (`Http`).
    DrawingsAhead, ///< The drawings' rasters made while the main screen stands idle (`DrawingsAhead`).
    KeyStore,      ///< The one question to the system's key store, which needs an event loop of its own (`KeyStore`).
};

/// The helpers that one piece of work may take from its pool, beside the thread that asks.
enum class Share {
    FrameRasters,  ///< The rasters that a frame needs anew (`ImageSource`).
    Letters,       ///< The letters that a text needs anew (`Letters`).
    Tiles,         ///< A large change's tiles (`Renderer`).
    Bands,         ///< A kept raster's bands (`RasterFiles`).
    DrawingsAhead, ///< The drawings unpacked ahead for a screen, at once (`Image::unpackAhead`).
};

/// What the work is for, which places it in its pool's queue: a paint waits for its work, and nothing for work ahead.
enum class Order { Ahead, Paint };

QThreadPool& pool(Pool pool);
int mostHelpers(Share share);

/// The place in a pool's queue: work of a higher one starts first.
int rank(Order order);

QThread::Priority priority(Thread thread);
QString name(Thread thread);

/// Starts `run` on a thread of its own, named and at the priority of its row.
QThread* start(Thread thread, std::function<void()> run);

} // namespace kestu::Threads
