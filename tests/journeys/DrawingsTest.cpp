/*
 * Opens the bag's warehouse tab twice in one session and demands identical pixels, the second time
 * with the raster files closed.
 */
#include "gameModule/signals/TeamSignalBuses.h"
#include "platform/display/pictures/ImageSource.h"
#include "platform/display/pictures/RasterFiles.h"
#include "platform/layout/DrawingsAhead.h"
#include "support/Screens.h"
#include "support/Tutorial.h"

#include <QImage>
#include <QThread>

namespace kestu {
namespace {

TEST(Drawings, ScreensLookTheSameWithTheirDrawingsMadeAheadOnDiskAsMadeAfresh) {
    Game game = Game::loggedIn("demo", Game::Options{.drawingsAhead = true});
    DrawingsAhead& ahead = DrawingsAhead::getInstance();
    // At most 6000 rounds, whose sleeps alone add up to 120 seconds, so work that never finishes
    // fails at the assertion below instead of hanging the run.
    for (int i = 0; i < 6000 && !ahead.finished(); ++i) {
        game.wait(100);
        QThread::msleep(20);
    }
    ASSERT_TRUE(ahead.finished());
    EXPECT_GT(ahead.made(), 1000);

    const auto look = [&](const QString& name) {
        game.open(inject<BagSignalBus>().doOpen, BagTab::Warehouse);
        game.wait(600);
        game.screenshot(name);
        game.act(closeScreens);
        game.wait(600);
        // Without the chat ticker at the foot, which moves on between one look and the next.
        const QImage screen(concat(buildRoot(), "/screenshots/", name, ".png"));
        // Multiplying before dividing keeps the integer ratio exact: of 640 rows the top 600 stay.
        return screen.copy(0, 0, screen.width(), screen.height() * 600 / 640);
    };
    ImageSource::trimRasters(0);
    const QImage kept = look("drawings-kept");
    ImageSource::trimRasters(0);
    // The first look may have filled memory again, so it is trimmed before the files close.
    RasterFiles::close();
    const QImage fresh = look("drawings-fresh");
    ASSERT_FALSE(kept.isNull());
    EXPECT_EQ(kept, fresh);
}

} // namespace
} // namespace kestu
