/*
 * Two commands that hand a signal's argument, a path or a volume, to the music service. Each
 * injects the service while it is constructed, so the service must be available before the command
 * is created.
 */
#pragma once

#include "commonModule/services/BGMusicService.h"
#include "platform/Log.h"
#include "platform/mvc/Command.h"
#include "platform/mvc/Injector.h"

namespace kestu {

/// Answers `BGMusicSignalBus::playBGMusic`.
class PlayBGMusicCommand : public Command {
public:
    void execute(const QString& path) {
        Log::console("play music path:" + path);
        _music.play(path);
    }

private:
    BGMusicService& _music = inject<BGMusicService>();
};

/// Answers `BGMusicSignalBus::setVolume`.
class SetVolumeCommand : public Command {
public:
    void execute(int volume) { _music.setVolume(volume); }

private:
    BGMusicService& _music = inject<BGMusicService>();
};

} // namespace kestu
