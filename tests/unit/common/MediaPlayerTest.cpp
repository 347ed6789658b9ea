/*
 * Plays a short intro clip over a stage that holds just the main container and counts how often
 * the end callback runs, for a clip that is skipped, one that plays out and one that is absent.
 * After each ending the container must be visible again and alone on the stage.
 */
#include "commonModule/services/MediaPlayer.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "core/AppSettings.h"
#include "platform/display/Stage.h"
#include "platform/files/FileTree.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace kestu {
namespace {

class IntroVideo : public testing::Test, public Owner {
protected:
    IntroVideo() {
        // The skip image comes from the built package, so it must be read before the root moves to
        // the temporary folder, where the player will look for it.
        packageFiles().setRoot(buildRoot() + "/pack/package");
        const QByteArray skip = packageFiles().read(AssetPathHelper::uiPath("skip")).value();
        packageFiles().setRoot(folder.path());
        EXPECT_TRUE(packageFiles().write(AssetPathHelper::uiPath("skip"), skip));
        EXPECT_TRUE(packageFiles().write("intro.mp4", "video"));
        AppSettings::MAIN = stage().add<Container>().get();
    }

    void play(const QString& url) {
        MediaPlayer::getInstance().play(url, {this, [this] { ++ends; }});
        EXPECT_FALSE(AppSettings::MAIN->visible());
        EventLoop::getInstance().advance(0);
    }

    void expectGameShowsAfter(int expectedEnds) const {
        EXPECT_EQ(ends, expectedEnds);
        EXPECT_TRUE(AppSettings::MAIN->visible());
        EXPECT_EQ(stage().numChildren(), 1);
    }

    QTemporaryDir folder;
    int ends = 0;
};

TEST_F(IntroVideo, EndsOnceWhetherSkippedPlayedOutOrMissing) {
    play("intro.mp4");
    constexpr Point SkipButton{880, 44};
    stage().pressPointer(SkipButton);
    stage().releasePointer(SkipButton);
    expectGameShowsAfter(1);
    // An end still pending for the skipped clip would raise ends to 2 here.
    EventLoop::getInstance().advance(VideoLength);
    expectGameShowsAfter(1);

    play("intro.mp4");
    EXPECT_EQ(ends, 1);
    EventLoop::getInstance().advance(VideoLength);
    expectGameShowsAfter(2);

    play("absent.mp4"); // The skip button arrives after the end.
    expectGameShowsAfter(3);
}

} // namespace
} // namespace kestu
