/*
 * Keeps the name of the current track and a stored volume, and passes both on to `Audio`. Going to
 * the background remembers the track, stops it and mutes; coming back undoes this in reverse.
 * While muted, `play` does nothing and `setVolume` only stores its value for later.
 */
#include "commonModule/services/BGMusicService.h"

#include "ane/ZdUmeng.h"
#include "libs/utils/ZDLogger.h"
#include "platform/Log.h"
#include "platform/device/Application.h"
#include "platform/media/Audio.h"

#include <utility>

namespace kestu {
namespace {

constexpr int FullVolume = 100;

} // namespace

BGMusicService::BGMusicService() {
    ZDLogger::info("music service init");
    Application::getInstance().deactivated.add({this, &BGMusicService::deactivate});
    Application::getInstance().activated.add({this, &BGMusicService::activate});
}

void BGMusicService::play(const QString& path) {
    ZDLogger::info("player music");
    if (path == _nowPlaying || _mute)
        return;
    // Clears `_nowPlaying`, so the new name has to be set after it.
    stop();
    _nowPlaying = path;
    if (path.isEmpty())
        return;
    _everPlayed = true;
    applyVolume();
    if (!Audio::getInstance().playMusic(path))
        Log::console("error event " + path);
}

void BGMusicService::setVolume(int value) {
    _volume = std::clamp(value, 0, FullVolume);
    if (_everPlayed)
        applyVolume();
}

void BGMusicService::stop() {
    _nowPlaying.clear();
    Audio::getInstance().stopMusic();
}

void BGMusicService::applyVolume() const {
    // The cast keeps the fraction: a volume of 50 gives 0.5, where integer division would give 0.
    Audio::getInstance().setVolume(_mute ? 0 : static_cast<double>(_volume) / FullVolume);
}

void BGMusicService::deactivate() {
    ZdUmeng::getInstance().pause();
    _mute = true;
    // Has to be copied before `stop` clears the name.
    _interrupted = _nowPlaying;
    stop();
    applyVolume();
}

void BGMusicService::activate() {
    ZdUmeng::getInstance().resume();
    // A service made in the background has interrupted nothing, and must not stop what it was asked for since.
    if (!std::exchange(_mute, false))
        return;
    // Needed even if no track was interrupted, because `play` then returns early and would leave
    // the volume at 0.
    applyVolume();
    play(_interrupted);
}

} // namespace kestu
