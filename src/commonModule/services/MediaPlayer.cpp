/*
 * Hides what is on the stage, then adds a `Showing` that plays the video and loads a skip button
 * beside it. The end of the video and a press of the button both lead to `Showing::end`, which
 * removes the showing, brings the stage back and calls the caller.
 */
#include "commonModule/services/MediaPlayer.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "core/AppSettings.h"
#include "libs/services/ZDAssetsLoadService.h"
#include "libs/utils/MCButton.h"
#include "libs/utils/ZDLogger.h"
#include "platform/display/Stage.h"
#include "platform/media/Video.h"

namespace kestu {
namespace {

constexpr Size Viewport{960, 640};

void setStageVisible(bool visible) {
    for (const Ref<Node>& child : stage().children())
        child->setVisible(visible);
}

/// One showing of a video. Its end takes the video, the skip button and a load of that button with it.
class Showing : public Container {
public:
    Showing(QString url, Callback<> callback) : _url(std::move(url)), _callback(std::move(callback)) {}

private:
    void init() override {
        setName("video");
        setY(AppSettings::MAIN->y());

        const Ref<Bitmap> surface = add<Bitmap>();
        // Centres the surface across the screen: a width of 1160 gives (1160 - 960) / 2 = 100.
        surface->setX((AppSettings::SCREEN_WIDTH - Viewport.width) / 2);
        const Ref<Video> video = own<Video>(_url, Viewport);
        video->frameShown.add({surface.get(), &Bitmap::setImage});
        video->ended.add({this, &Showing::end});

        const auto progressed = [](const QString& path, const Progress& progress) {
            ZDLogger::debug("url:", path, " | ", progress.fraction());
        };
        const auto failed = [](const QString& path, const QString& reason) {
            ZDLogger::warn("load err:", path, reason);
        };
        // The video does not wait for the button. If the layout fails to load, that is only logged
        // and the video runs on without a way to skip.
        ZDAssetsLoadService::getInstance()
            .getLoader()
            ->loadFrom(AssetPathHelper::uiPath("skip"))
            .withComplete({this, &Showing::addSkipButton})
            .withProgress({this, progressed})
            .withError({this, failed})
            .start();
    }

    void addSkipButton(const QString&, const Asset& layout) {
        const Ref<Clip> skip = layout.movie().instantiate();
        addButton(this, skip->clip("button"), &Showing::end);
        skip->setName("skip");
        skip->setX(AppSettings::SCREEN_WIDTH - skip->width());
        addChild(skip);
    }

    // The callback comes last because it may start another video. Showing the stage after it would
    // uncover the screens that the new video has just hidden.
    void end() {
        dispose();
        setStageVisible(true);
        _callback();
    }

    QString _url;
    Callback<> _callback;
};

} // namespace

void MediaPlayer::play(const QString& url, Callback<> callback) {
    // Disposing directly bypasses `end`, so the old callback does not run.
    if (_showing)
        _showing->dispose();
    // Hides the children present now, so it has to come before the new showing is added, or that
    // would be hidden too.
    setStageVisible(false);
    _showing = stage().add<Showing>(url, std::move(callback));
}

} // namespace kestu
