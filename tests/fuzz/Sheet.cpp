// A downloaded sprite sheet: its list of frames, then a line "--", then its picture. Whatever the two hold, the
// sheet is cut into frames or counts as failed, and the frames it gives can be shown.

#include "commonModule/helpers/AssetPathHelper.h"
#include "fuzz/Fuzzing.h"
#include "libs/services/ZDAssetsLoadService.h"
#include "libs/services/ZDSpriteManager.h"
#include "libs/utils/BudgetCache.h"
#include "platform/EventLoop.h"
#include "platform/display/pictures/PackedPixels.h"
#include "platform/files/FileTree.h"
#include "support/Testing.h"

#include <QTemporaryDir>

using namespace kestu;

namespace {

constexpr QByteArrayView Separator = "\n--\n";
constexpr int FramesShown = 64;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startOffscreen(argc, argv);
    static const QTemporaryDir folder;
    packageFiles().setRoot(folder.filePath("package"));
    storageFiles().setRoot(folder.filePath("storage"));
    ZDAssetsLoadService::getInstance().init("http://127.0.0.1:9/");
    fuzz::limit(argc, argv, {.lengths = fuzz::lengthsOf("sheet"), .fixedMiB = 64, .keptMiB = 256});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = fuzz::bytesOf(data, size);
    const qsizetype separator = input.indexOf(Separator);
    if (separator < 0)
        return -1;
    const fuzz::Input counted(size);

    static int sheets = 0;
    const QString path = AssetPathHelper::spritePath(concat("fuzz", ++sheets), "stand");
    const QString picture = concat(path, ".", PackedPixels::Suffix);
    if (!packageFiles().write(path + ".xml", input.left(separator)) ||
        !packageFiles().write(picture, input.mid(separator + Separator.size())))
        fuzz::fail("the package cannot be written");

    const auto settled = [&] { return sprites().getSpriteActionFrameNum(path) > 0 || sprites().hasFailed(path); };
    if (!pumpUntil(settled))
        fuzz::fail("the sheet never arrived nor failed");
    const int frames = sprites().getSpriteActionFrameNum(path);
    for (int frame = 0; frame < std::min(frames, FramesShown); ++frame)
        static_cast<void>(sprites().getSpriteAsset(path, frame).untrimmed().size());

    packageFiles().remove(path + ".xml");
    packageFiles().remove(picture);
    sprites().cleanCache();
    // Seconds pass between one fight's sheets and the next, as in play, so that the frames shown here are no longer
    // taken to be on screen and the budget lets them go when later sheets arrive. With the clock standing still,
    // every sheet stayed until thirty were held, whatever their size.
    EventLoop::getInstance().advance(BudgetCache<QString, int>::ShownLately + 1);
    return 0;
}
