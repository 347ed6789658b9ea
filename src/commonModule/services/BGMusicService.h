#pragma once

#include "platform/Lifetime.h"

#include <QString>

namespace kestu {

/// Plays one looping track at a time, owns the master volume, and silences everything in the background.
class BGMusicService : public Owner {
public:
    BGMusicService();

    /// An empty path turns the music off. The track that is playing goes on, and in the background the request is
    /// dropped.
    void play(const QString& path);

    /// From 0 to 100, for every sound of the game. Before the first track it is only stored.
    void setVolume(int value = 0);

    void stop();

private:
    void applyVolume() const;
    void deactivate();
    void activate();

    QString _nowPlaying;
    QString _interrupted;
    int _volume = 50;
    bool _everPlayed = false;
    bool _mute = false;
};

} // namespace kestu
