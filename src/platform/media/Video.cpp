#include "platform/media/Video.h"

#include "platform/Log.h"
#include "platform/files/FileTree.h"
#include "platform/media/Audio.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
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

/// Qt converts a frame with OpenGL, which takes far longer than the frame lasts where there is no graphics card. So
/// what the software decoder gives, planar BT.601 as the bake writes it, is converted here.
QImage pixelsOf(QVideoFrame frame) {
    if (frame.pixelFormat() != QVideoFrameFormat::Format_YUV420P || !frame.map(QVideoFrame::ReadOnly))
        return frame.toImage();

    const auto channel = [](int scaled) { return scaled < 0 ? 0U : scaled > 0xffff ? 0xffU : unsigned(scaled) >> 8; };
    QImage pixels(frame.size(), QImage::Format_RGB32);
    for (int y = 0, width = pixels.width(); y < pixels.height(); ++y) {
        const uchar* luma = frame.bits(0) + y * frame.bytesPerLine(0);
        const uchar* blue = frame.bits(1) + y / 2 * frame.bytesPerLine(1);
        const uchar* red = frame.bits(2) + y / 2 * frame.bytesPerLine(2);
        auto* line = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int grey = 298 * (luma[x] - 16) + 128;
            const int u = blue[x / 2] - 128;
            const int v = red[x / 2] - 128;
            line[x] = 0xff000000 | channel(grey + 409 * v) << 16 | channel(grey - 100 * u - 208 * v) << 8 |
                      channel(grey + 516 * u);
        }
    }
    frame.unmap();
    return pixels;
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

    // Only the newest frame waits to be shown, so a slow machine skips frames and still takes input.
    const auto waiting = std::make_shared<QVideoFrame>();
    const Callback<> show{this, [this, waiting] {
                              frameShown.dispatch(Image::fromPixels(pixelsOf(std::exchange(*waiting, {})), _size));
                          }};
    QObject::connect(sink, &QVideoSink::videoFrameChanged, sink, [waiting, show](const QVideoFrame& frame) {
        if (frame.isValid() && !std::exchange(*waiting, frame).isValid())
            callLater(0, show);
    });
    QObject::connect(_player.get(), &QMediaPlayer::mediaStatusChanged, sink, [end](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            callLater(0, end);
    });
    QObject::connect(_player.get(), &QMediaPlayer::errorOccurred, sink, [end](QMediaPlayer::Error, const QString& why) {
        Log::warn("the video cannot be played: ", why);
        callLater(0, end);
    });

    // The decoder's threads must end while the application still exists.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, sink, [this] { dispose(); });

    _player->setSource(QUrl::fromLocalFile(packageFiles().locate(_path)));
    _player->play();
}

void Video::end() {
    dispose();
    ended.dispatch();
}

} // namespace kestu
