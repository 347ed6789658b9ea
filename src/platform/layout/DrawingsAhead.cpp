#include "platform/layout/DrawingsAhead.h"

#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "platform/XmlElement.h"
#include "platform/device/Application.h"
#include "platform/display/Image.h"
#include "platform/display/painting/RasterFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QThread>

#include <ctime>

namespace kestu {
namespace {

struct Drawing {
    QByteArray document;
    Size size;
    QSize pixels;
};

/// As the renderer rounds a length.
int pixelsFor(double length) {
    constexpr double MaxRasterSide = 6000;
    return std::max(cut(std::ceil(std::min(length, MaxRasterSide) - 0.01)), 1);
}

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
    if (_thread)
        return;
    _work = std::move(work);
    _thread = QThread::create([this] { run(); });
    _thread->start(QThread::IdlePriority);
    // Qt's own services end with the application, so the making ends before them.
    qAddPostRoutine(stopAhead);
}

void DrawingsAhead::setIdle(bool idle, double scale) {
    {
        const std::scoped_lock held(_lock);
        if (idle == _idle && scale == _scale)
            return;
        _idle = idle;
        _scale = scale;
    }
    _changed.notify_all();
}

void DrawingsAhead::stop() {
    {
        const std::scoped_lock held(_lock);
        _stopping = true;
    }
    _changed.notify_all();
    if (_thread) {
        _thread->wait();
        delete std::exchange(_thread, nullptr);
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
    for (;;) {
        double scale = 0;
        {
            std::unique_lock held(_lock);
            _changed.wait(held, [this] { return _stopping || (_idle && _scale > 0 && _scale != _finishedAt); });
            if (_stopping)
                return;
            scale = _scale;
        }
        const double before = threadSeconds();
        makeAll(scale);
        Application::trimMemory();
        const std::scoped_lock held(_lock);
        _seconds += threadSeconds() - before;
    }
}

void DrawingsAhead::makeAll(double scale) {
    const QString purpose = QString("%1 %2 Qt %3").arg(_work.version).arg(scale).arg(qVersion());
    RasterFiles::open(_work.rasters, purpose, qRound64(static_cast<double>(_work.budget) * scale * scale));

    std::vector<Drawing> drawings;
    QSet<QByteArray> seen;
    const QString folder = _work.layouts.locate(_work.folder);
    const QStringList names =
        folder.isEmpty() ? QStringList() : QDir(folder).entryList({"*" + _work.suffix}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QString path = _work.folder + u'/' + name;
        if (!waitUntilIdle(scale))
            return;
        const std::optional<QByteArray> bytes = _work.layouts.read(path);
        XmlElement layout;
        try {
            layout = XmlElement::parse(bytes.value_or(""));
        } catch (const Error&) {
            continue; // The screen that opens it will say what is wrong.
        }
        for (XmlElement& picture : layout.children) {
            if (picture.tag != "picture" || !picture.text.startsWith(u'<'))
                continue;
            const Size size{picture.attribute(u"w").toDouble(), picture.attribute(u"h").toDouble()};
            const QSize pixels(pixelsFor(size.width * scale), pixelsFor(size.height * scale));
            QByteArray document = picture.text.toUtf8();
            const QByteArray key = RasterFiles::digestOf(document) + QByteArray::number(pixels.width()) + 'x' +
                                   QByteArray::number(pixels.height());
            if (size.width > 0 && size.height > 0 && !seen.contains(key)) {
                seen.insert(key);
                drawings.push_back({std::move(document), size, pixels});
            }
        }
    }
    seen = {};
    const auto area = [](const Drawing& each) { return qint64{each.pixels.width()} * each.pixels.height(); };
    std::ranges::stable_sort(drawings, std::greater(), area);

    for (Drawing& drawing : drawings) {
        if (!waitUntilIdle(scale))
            return;
        const bool fresh = !RasterFiles::has(RasterFiles::digestOf(drawing.document), drawing.pixels);
        // The largest come first, so once one does not fit, the folder is as full as it is worth.
        if (!Image::keepDrawingRaster(std::exchange(drawing.document, {}), drawing.size, drawing.pixels))
            break;
        const std::scoped_lock held(_lock);
        _made += fresh ? 1 : 0;
    }
    const std::scoped_lock held(_lock);
    _finishedAt = scale;
}

bool DrawingsAhead::waitUntilIdle(double scale) {
    std::unique_lock held(_lock);
    _changed.wait(held, [&] { return _stopping || _idle || _scale != scale; });
    return !_stopping && _scale == scale;
}

} // namespace kestu
