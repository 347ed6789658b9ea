#pragma once

#include "platform/Signal.h"

#include <QString>

namespace kestu {

/// How screens choose the music.
struct BGMusicSignalBus {
    /// The track's path; an empty one turns the music off.
    Signal<QString> playBGMusic;

    /// The master volume, from 0 to 100.
    Signal<int> setVolume;
};

} // namespace kestu
