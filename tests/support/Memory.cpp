/*
 * Gathers memory figures for tests from the C allocator, the kernel's files under /proc/self and
 * the client's own caches. The number functions return bytes as a double, and the reports turn
 * such figures into one line of text in units of a million bytes. Nothing is kept here between
 * calls, but resetting the peak changes a mark that the kernel holds for the whole process, so it
 * affects later readings of the peak.
 */
#include "support/Memory.h"

#include "libs/services/ZDAssetsCacheService.h"
#include "libs/services/ZDSpriteManager.h"
#include "platform/display/TextField.h"
#include "platform/display/pictures/ImageSource.h"
#include "platform/display/pictures/PixelMemory.h"
#include "platform/display/text/Letters.h"

#include <QCoreApplication>
#include <QFile>

#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime has it, though not every compiler ships the header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace kestu {

double heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator stands in for the C library's, which then has nothing to tell.
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped on their own, outside the arenas, and are counted in hblkhd, so
    // uordblks alone would miss them.
    return static_cast<double>(heap.uordblks + heap.hblkhd);
#endif
}

double residentMemory() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    // The second number in statm is the resident size in pages: 2560 pages of 4096 bytes give
    // 10485760. A missing field reads as 0, the same answer as for a file that does not open.
    return pages.value(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE));
}

double peakResidentMemory() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The kernel pads the line and counts in units of 1024 bytes; simplified() squeezes the
        // padding, so "VmHWM:   20480 kB" splits to 20480 and gives 20971520.
        if (line.startsWith("VmHWM:"))
            return line.simplified().split(' ').value(1).toDouble() * 1024;
    }
    return 0;
}

void resetPeakResidentMemory() {
    // The kernel starts the peak again from what is resident now.
    QFile refs("/proc/self/clear_refs");
    // If the file does not open, the old peak stays and the caller is not told.
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

QString memoryMap() {
    QFile smaps("/proc/self/smaps");
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    double code = 0, files = 0, anonymous = 0;
    // Points to the total that the current mapping belongs to. A mapping's header line sets it,
    // and the Rss line further down adds to it, so the lines must be read in order.
    double* mapping = &anonymous;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // A header starts with an address range such as 7f00-7f10, while the detail lines start
        // with a name ending in a colon.
        if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':')) {
            const QByteArray name = fields.value(5);
            const bool program =
                name.contains(".so") || name == QFile::encodeName(QCoreApplication::applicationFilePath());
            // Mappings without a path, and those with a bracketed name such as [heap] or [stack],
            // count as anonymous.
            mapping = name.startsWith('/') ? (program ? &code : &files) : &anonymous;
        } else if (fields[0] == "Rss:") {
            *mapping += fields.value(1).toDouble() * 1024;
        }
    }
    const auto megabytes = [](double bytes) { return QString::number(bytes / 1e6, 'f', 0); };
#if defined(__SANITIZE_ADDRESS__)
    const QString heap = concat(megabytes(heapInUse()), " MB in use");
#else
    const struct mallinfo2 held = mallinfo2();
    // The separately mapped blocks are in use but lie outside the arenas, so the first figure can
    // exceed the last: 40 MB used in arenas of 50 MB, plus 30 MB mapped, reads as 70 in use and 10
    // free in 50.
    const QString heap = concat(megabytes(static_cast<double>(held.uordblks + held.hblkhd)), " MB in use, ",
                                megabytes(static_cast<double>(held.fordblks)), " MB free in its ",
                                megabytes(static_cast<double>(held.arena)), " MB of arenas");
#endif
    return concat("program and libraries ", megabytes(code), " MB, other files ", megabytes(files), " MB, anonymous ",
                  megabytes(anonymous), " MB; the heap: ", heap);
}

QString cacheReport() {
    const auto megabytes = [](qsizetype bytes) { return QString::number(static_cast<double>(bytes) / 1e6, 'f', 1); };
    const ZDAssetsCacheService& assets = ZDAssetsCacheService::getInstance();
    return concat("rasters ", megabytes(ImageSource::rasterBytes()), " MB (",
                  megabytes(ImageSource::sharedRasterBytes()), " MB shared), sheets ", sprites().heldSheets(), " (",
                  megabytes(sprites().heldBytes()), " MB), loaded assets ", assets.getCacheSize(), " (",
                  megabytes(assets.heldBytes()), " MB), layouts ", assets.layoutCount(), " (",
                  megabytes(assets.layoutBytes()), " MB), letters ", Letters::count(), " (",
                  megabytes(Letters::bytes()), " MB), kept texts ", megabytes(TextField::keptBytes()),
                  " MB, ready pages ", megabytes(PixelMemory::readyBytes()), " MB, pages of large rasters ",
                  megabytes(PixelMemory::lentBytes()), " MB");
}

} // namespace kestu
