#pragma once

#include "platform/EventLoop.h"
#include "platform/Object.h"
#include "platform/display/pictures/Image.h"

#include <QString>

#include <optional>

class QMediaPlayer;

namespace kestu {

/// Plays a video of the package once, from its making until its end or its disposal. One that cannot be played
/// ends at once, on a later turn.
class Video : public Object {
public:
    /// Frames are stretched to `size`.
    Video(QString path, Size size);
    ~Video() override;

    /// Decoding follows real time. Where time is virtual, videos can instead show nothing and take `length`.
    static void simulate(std::optional<Millis> length);

    Signal<Image> frameShown;
    Signal<> ended;

private:
    void init() override;
    void onDispose() override;
    void decode();
    void end();

    QString _path;
    Size _size;
    std::unique_ptr<QMediaPlayer> _player;
};

} // namespace kestu
