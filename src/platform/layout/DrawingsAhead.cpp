/*
 * Works through a folder of layouts and has a raster kept for each drawing it gathers, in steps
 * between which it can break off. setIdle passes in the wanted scale and starts a thread, whose
 * run takes steps until a check under the lock ends it. The lists and positions that takeStep uses
 * outlast the thread, so the next one goes on where the last stopped. Until start has named a
 * folder for the rasters, setIdle starts nothing.
 */
#include "platform/layout/DrawingsAhead.h"

#include "platform/Budgets.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "platform/Threads.h"
#include "platform/XmlElement.h"
#include "platform/device/Application.h"
#include "platform/display/pictures/DrawList.h"
#include "platform/display/pictures/Image.h"
#include "platform/display/pictures/RasterFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <ctime>

namespace kestu {
namespace {

// Processor time of the calling thread alone, so both readings of a difference must come from the
// same thread.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void stopAhead() {
    DrawingsAhead::getInstance().stop();
}

} // namespace

void DrawingsAhead::start(Work work) {
    if (!_work.rasters.isEmpty())
        return;
    // Set before a thread can start and left alone afterwards, which is why the thread reads it
    // without the lock.
    _work = std::move(work);
    // Qt's own services end with the application, so the making ends before them.
    qAddPostRoutine(stopAhead);
}

void DrawingsAhead::setIdle(bool idle, double scale) {
    const std::scoped_lock held(_lock);
    _idle = idle;
    _scale = scale;
    if (_running || _stopping || !idle || scale <= 0 || scale == _finishedAt || _work.rasters.isEmpty())
        return;
    // With _running false, run has already let go of the lock for the last time, so waiting here
    // while holding it cannot deadlock.
    if (_thread) {
        // It has said that it is done, and is at most returning.
        _thread->wait();
        delete _thread;
    }
    _running = true;
    _thread = Threads::start(Threads::Thread::DrawingsAhead, [this] { run(); });
}

void DrawingsAhead::stop() {
    QThread* thread = nullptr;
    {
        const std::scoped_lock held(_lock);
        _stopping = true;
        // Taken out under the lock but waited for outside it, since run needs the lock to see
        // _stopping and end.
        thread = std::exchange(_thread, nullptr);
    }
    if (thread) {
        thread->wait();
        delete thread;
    }
}

bool DrawingsAhead::finished() const {
    const std::scoped_lock held(_lock);
    return _scale > 0 && _finishedAt == _scale;
}

double DrawingsAhead::seconds() const {
    const std::scoped_lock held(_lock);
    return _seconds;
}

int DrawingsAhead::made() const {
    const std::scoped_lock held(_lock);
    return _made;
}

void DrawingsAhead::run() {
    const double start = threadSeconds();
    for (;;) {
        double scale = 0;
        {
            const std::scoped_lock held(_lock);
            // The decision to end and the clearing of _running share one hold of the lock. A
            // setIdle that comes before is seen here, and one that comes after starts a new
            // thread.
            if (_stopping || !_idle || _scale <= 0 || _scale == _finishedAt) {
                _running = false;
                _seconds += threadSeconds() - start;
                return;
            }
            scale = _scale;
        }
        takeStep(scale);
    }
}

void DrawingsAhead::takeStep(double scale) {
    if (_gatheredFor != scale) {
        const QString purpose = QString("%1 %2 Qt %3").arg(_work.version).arg(scale).arg(qVersion());
        RasterFiles::open(_work.rasters, purpose, Budgets::rasterFiles(scale));
        // An empty name would make QDir list the working directory, so a refused folder counts as
        // one without layouts.
        const QString folder = _work.layouts.locate(_work.folder);
        _layouts =
            folder.isEmpty() ? QStringList() : QDir(folder).entryList({"*" + _work.suffix}, QDir::Files, QDir::Name);
        _nextLayout = 0;
        _drawings.clear();
        _nextDrawing = 0;
        _gatheredFor = scale;
        return;
    }
    if (_nextDrawing < _drawings.size()) {
        Drawing& drawing = _drawings[_nextDrawing++];
        // Asked before the raster is kept, as afterwards a new one could not be told from one
        // found on disk.
        const bool fresh = !RasterFiles::has(RasterFiles::digestOf(drawing.document), drawing.pixels);
        const bool kept = Image::keepDrawingRaster(std::exchange(drawing.document, {}), drawing.size, drawing.pixels);
        // Once the folder is full, or cannot be written, the rest are drawn when they show, as before.
        if (!kept) {
            // With no drawings left and the layouts counted as read, the next step at this scale
            // is the finishing one.
            _drawings.clear();
            _nextLayout = static_cast<std::size_t>(_layouts.size());
        }
        const std::scoped_lock held(_lock);
        _made += kept && fresh ? 1 : 0;
        return;
    }
    // One layout's drawings at a time, so that little is held meanwhile.
    if (_nextLayout < static_cast<std::size_t>(_layouts.size())) {
        _drawings.clear();
        _nextDrawing = 0;
        gather(_work.folder + u'/' + _layouts[static_cast<qsizetype>(_nextLayout++)], scale);
        return;
    }
    _drawings = {};
    _layouts = {};
    Application::trimMemory();
    const std::scoped_lock held(_lock);
    // Ends the loop in run at its next check, unless another scale has been set meanwhile; then
    // the gathering starts over for that one.
    _finishedAt = scale;
}

void DrawingsAhead::gather(const QString& path, double scale) {
    const std::optional<QByteArray> bytes = _work.layouts.read(path);
    XmlElement layout;
    try {
        layout = XmlElement::parse(bytes.value_or(""));
    } catch (const Error&) {
        return; // The screen that opens it will say what is wrong.
    }
    for (const XmlElement& picture : layout.children) {
        if (picture.tag != "picture" || !picture.text.startsWith(u'<'))
            continue;
        const Size size{picture.attribute(u"w").toDouble(), picture.attribute(u"h").toDouble()};
        // A size that is not a number reads as 0 and is skipped. A drawing of 40 by 30 at scale
        // 1.5 asks rasterPixels for 60 by 45.
        if (size.width > 0 && size.height > 0)
            _drawings.push_back({picture.text.toUtf8(), size, rasterPixels(size.width * scale, size.height * scale)});
    }
}

} // namespace kestu
