#include "platform/media/Video.h"

#include "platform/Log.h"
#include "platform/files/FileTree.h"
#include "platform/media/Audio.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

namespace kestu {
namespace {

std::optional<Millis> simulatedLength;

/// Qt's backends crash when they are given an output with no device behind it.
void connectSound(QMediaPlayer& player) {
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;
    auto* output = new QAudioOutput(&player);
    output->setVolume(static_cast<float>(Audio::getInstance().volume()));
    player.setAudioOutput(output);
}

} // namespace

Video::Video(QString path, Size size) : _path(std::move(path)), _size(size) {}

Video::~Video() = default;

void Video::simulate(std::optional<Millis> length) {
    simulatedLength = length;
}

void Video::init() {
    if (!packageFiles().exists(_path)) {
        Log::warn("there is no video ", _path);
        callLater(0, {this, &Video::end});
    } else if (simulatedLength) {
        callLater(*simulatedLength, {this, &Video::end});
    } else {
        decode();
    }
}

void Video::onDispose() {
    _player.reset();
}

void Video::decode() {
    // The default backend crashes on a machine without a sound device.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    _player = std::make_unique<QMediaPlayer>();
    auto* sink = new QVideoSink(_player.get());
    _player->setVideoSink(sink);
    connectSound(*_player);

    // Listeners may dispose the player, which must not happen inside one of its own signals.
    const Callback<> end{this, &Video::end};
    QObject::connect(sink, &QVideoSink::videoFrameChanged, sink, [this](const QVideoFrame& frame) {
        if (frame.isValid())
            callLater(0, {this, [this, frame] { frameShown.dispatch(Image::fromPixels(frame.toImage(), _size)); }});
    });
    QObject::connect(_player.get(), &QMediaPlayer::mediaStatusChanged, sink, [end](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            callLater(0, end);
    });
    QObject::connect(_player.get(), &QMediaPlayer::errorOccurred, sink, [end](QMediaPlayer::Error, const QString& why) {
        Log::warn("the video cannot be played: ", why);
        callLater(0, end);
    });
    _player->setSource(QUrl::fromLocalFile(packageFiles().locate(_path)));
    _player->play();
}

void Video::end() {
    dispose();
    ended.dispatch();
}

} // namespace kestu
