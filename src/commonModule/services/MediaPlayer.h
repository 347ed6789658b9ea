#pragma once

#include "platform/Callback.h"
#include "platform/Object.h"
#include "platform/Singleton.h"

#include <QString>

namespace kestu {

/// Shows a video in place of everything else on the stage, with a button to skip it.
class MediaPlayer : public Singleton<MediaPlayer> {
public:
    static constexpr const char* IntroVideo = "assets/flv/kestu.mp4";

    /// Calls back once, when the video has ended, was skipped or cannot be played. A video that is still showing
    /// gives way, and its callback is dropped.
    void play(const QString& url, Callback<> callback = {});

private:
    friend Singleton;
    MediaPlayer() = default;

    Ref<Object> _showing;
};

} // namespace kestu
