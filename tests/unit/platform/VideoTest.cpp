/*
 * Plays a missing file, a junk file and a real half-second clip made with ffmpeg, and expects each
 * to end exactly once, with a frame shown for the real one alone.
 */
#include "platform/media/Video.h"

#include "platform/files/FileTree.h"
#include "support/Testing.h"

#include <QProcess>
#include <QTemporaryDir>

namespace kestu {
namespace {

TEST(Video, ShowsItsFramesAndEndsOnceEvenIfItCannotBePlayed) {
    const QTemporaryDir folder;
    packageFiles().setRoot(folder.path());
    ASSERT_TRUE(packageFiles().write("junk.mp4", "junk"));
    const QString recipe = "-v error -f lavfi -i color=red:s=96x64:d=0.5 -f lavfi -i sine=d=0.5 -pix_fmt yuv420p";
    ASSERT_EQ(QProcess::execute("ffmpeg", recipe.split(u' ') << folder.filePath("red.mp4")), 0);
    Video::simulate(std::nullopt);

    for (const QString path : {"absent.mp4", "junk.mp4", "red.mp4"}) {
        Owner owner;
        Image last;
        int ends = 0;
        const Ref<Video> video = make<Video>(path, Size{48, 32});
        video->frameShown.add({&owner, [&](const Image& frame) { last = frame; }});
        video->ended.add({&owner, [&] { ++ends; }});

        ASSERT_TRUE(pumpUntil([&] { return ends > 0; })) << path.toStdString();
        EXPECT_EQ(ends, 1);
        ASSERT_EQ(bool(last), path == "red.mp4");
        if (last) {
            EXPECT_EQ(last.width(), 48);
            // Encoding to yuv420p shifts the red a little, so the mask keeps the top three bits of
            // each colour: 0xfffe0000 becomes 0xffe00000. Alpha must match in full.
            EXPECT_EQ(last.argb().at(0) & 0xffe0e0e0, 0xffe00000);
        }
    }
}

} // namespace
} // namespace kestu
