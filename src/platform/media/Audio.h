#pragma once

#include "platform/EventLoop.h"
#include "platform/Signal.h"
#include "platform/Singleton.h"

#include <QString>

#include <array>
#include <memory>

struct Mix_Chunk;

namespace kestu {

/// A short sound of the package, decoded once and shared by its copies. One that cannot be read is silent.
class SoundClip {
public:
    SoundClip() = default;
    explicit SoundClip(QString path);

    bool loaded() const { return _loaded; }

    /// Plays it to its end, over whatever else sounds, even if the clip is dropped meanwhile.
    void play() const;

private:
    friend class Audio;

    QString _path;
    std::shared_ptr<Mix_Chunk> _samples;
    bool _loaded = false;
};

/// The mixer: one looping track, one voice and any short sounds, under one volume. Files come from the package.
/// Without a sound device it keeps its state all the same, but decodes and sounds nothing.
///
/// Copies of one sound that start at the same moment, as a blow's sound does on each of its targets, add up wave on
/// wave. So n of them play at 1 / sqrt(n) each: together as loud as their number, but never n times the peak.
class Audio : public Singleton<Audio> {
public:
    /// Replaces the track, and returns whether the new one could be read.
    bool playMusic(const QString& path);
    void stopMusic();
    /// The path of the track that is playing, if any.
    const QString& music() const { return _music; }

    /// Cuts off the voice before it.
    void playVoice(const SoundClip& clip);
    void stopVoice();

    /// From 0 to 1.
    double volume() const { return _volume; }
    void setVolume(double volume);

    /// Tells the path of each track, voice and sound as it starts.
    Signal<QString> started;

private:
    friend Singleton;
    friend SoundClip;
    Audio();

    static constexpr int Channels = 32;

    void play(const SoundClip& clip, int channel);
    void shareLoudness(int channel);
    void applyVolume(int channel) const;

    bool _hasDevice = false;
    double _volume = 1;
    QString _music;
    std::shared_ptr<void> _musicStream;
    std::array<std::shared_ptr<Mix_Chunk>, Channels> _playing;
    std::array<Millis, Channels> _startedAt{};
    /// Of each channel, under the volume.
    std::array<double, Channels> _gains{};
};

} // namespace kestu
