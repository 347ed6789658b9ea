#include "support/Memory.h"

#include "libs/services/ZDAssetsCacheService.h"
#include "libs/services/ZDSpriteManager.h"
#include "platform/display/painting/ImageSource.h"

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
    return static_cast<double>(heap.uordblks + heap.hblkhd);
#endif
}

double residentMemory() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.value(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE));
}

QString cacheReport() {
    const auto megabytes = [](qsizetype bytes) { return QString::number(static_cast<double>(bytes) / 1e6, 'f', 1); };
    const ZDAssetsCacheService& assets = ZDAssetsCacheService::getInstance();
    return concat("rasters ", megabytes(ImageSource::rasterBytes()), " MB, sheets ", sprites().heldSheets(), " (",
                  megabytes(sprites().heldBytes()), " MB), loaded assets ", assets.getCacheSize(), " (",
                  megabytes(assets.heldBytes()), " MB), layouts ", assets.layoutCount(), " (",
                  megabytes(assets.layoutBytes()), " MB)");
}

} // namespace kestu
