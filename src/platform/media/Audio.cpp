/*
 * Plays music, a voice and short sounds through SDL_mixer. `SoundClip::play` and `playVoice` meet
 * in the private `play`, which starts a channel, keeps hold of its samples, evens out its loudness
 * and then announces the path. Without a device the same steps run but leave the mixer out, so
 * `music` and `started` still follow what was asked for.
 */
#include "platform/media/Audio.h"

#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/files/FileTree.h"

#include <QCoreApplication>
#include <QFile>

#include <SDL.h>
#include <SDL_mixer.h>

namespace kestu {
namespace {

constexpr int VoiceChannel = 0;
constexpr int AnyFreeChannel = -1;
constexpr int Endlessly = -1;

bool openDevice() {
    constexpr int SampleRate = 44'100;
    constexpr int Stereo = 2;
    constexpr int BufferFrames = 1024;
    // SDL would otherwise swallow the signals that ask the process to end.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    qAddPostRoutine([] {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    });
    if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferFrames) == 0)
        return true;
    Log::info("no sound: ", Mix_GetError());
    return false;
}

QByteArray fileName(const QString& path) {
    return QFile::encodeName(packageFiles().locate(path));
}

} // namespace

// Without a device nothing is decoded, and `_loaded` means only that the file exists, so `play`
// can still announce it.
SoundClip::SoundClip(QString path) : _path(std::move(path)), _loaded(packageFiles().exists(_path)) {
    if (_loaded && Audio::getInstance()._hasDevice) {
        _samples.reset(Mix_LoadWAV(fileName(_path)), Mix_FreeChunk);
        _loaded = _samples != nullptr;
    }
}

void SoundClip::play() const {
    Audio::getInstance().play(*this, AnyFreeChannel);
}

Audio::Audio() : _hasDevice(openDevice()) {
    _gains.fill(1);
    if (_hasDevice) {
        Mix_AllocateChannels(Channels);
        // Keeps channel 0 out of the search for a free one, so that no short sound takes the
        // voice's place.
        Mix_ReserveChannels(VoiceChannel + 1);
    }
}

bool Audio::playMusic(const QString& path) {
    // The old track ends first, so after a failure there is silence and `music` is empty.
    stopMusic();
    if (!packageFiles().exists(path))
        return false;
    if (_hasDevice) {
        Mix_Music* stream = Mix_LoadMUS(fileName(path));
        _musicStream.reset(stream, Mix_FreeMusic);
        if (!stream || Mix_PlayMusic(stream, Endlessly) != 0)
            return false;
    }
    _music = path;
    started.dispatch(path);
    return true;
}

void Audio::stopMusic() {
    _musicStream.reset();
    _music.clear();
}

void Audio::playVoice(const SoundClip& clip) {
    stopVoice();
    play(clip, VoiceChannel);
}

void Audio::stopVoice() {
    if (_hasDevice)
        Mix_HaltChannel(VoiceChannel);
    _playing[VoiceChannel].reset();
}

void Audio::setVolume(double volume) {
    _volume = volume;
    if (_hasDevice) {
        Mix_VolumeMusic(cut(std::round(volume * MIX_MAX_VOLUME)));
        for (int channel = 0; channel < Channels; ++channel)
            applyVolume(channel);
    }
}

void Audio::play(const SoundClip& clip, int channel) {
    if (!clip.loaded())
        return;
    if (_hasDevice) {
        // Given `AnyFreeChannel`, the mixer picks a channel and returns it. If none is free, the
        // sound is dropped and not announced.
        channel = Mix_PlayChannel(channel, clip._samples.get(), 0);
        if (channel < 0)
            return;
        _playing.at(channel) = clip._samples;
        _startedAt.at(channel) = getTimer();
        shareLoudness(channel);
    }
    started.dispatch(clip._path);
}

// Finds copies by their samples and start time, so `play` must store both beforehand. The voice
// skips the search and gets 1. When a third copy joins, all three go to about 0.577, which at full
// volume is 74 of 128.
void Audio::shareLoudness(int channel) {
    std::vector<int> together{channel};
    for (int other = VoiceChannel + 1; other < Channels && channel != VoiceChannel; ++other) {
        if (other != channel && Mix_Playing(other) != 0 && _playing[other] == _playing[channel] &&
            _startedAt[other] == _startedAt[channel])
            together.push_back(other);
    }
    const double gain = 1 / std::sqrt(sizeOf(together));
    for (const int each : together) {
        _gains[each] = gain;
        applyVolume(each);
    }
}

void Audio::applyVolume(int channel) const {
    Mix_Volume(channel, cut(std::round(_volume * _gains.at(channel) * MIX_MAX_VOLUME)));
}

} // namespace kestu
