/*
 * Films the title by drawing a still once and laying a fresh overlay on it for each of 180 frames.
 * The raw pixels go straight to an encoder, whose output becomes the mp4.
 */
#include "bake/places/TitleVideo.h"

#include "bake/Ffmpeg.h"
#include "bake/Pictures.h"

#include <QPainter>

namespace kestu::bake {
namespace {

constexpr int Seconds = 6;
constexpr int FrameRate = 30;

QByteArray film(const Template& art) {
    // Four bytes a pixel, matching `rgb0` below, also leave no padding between rows.
    const QImage still = rasterise(art.instantiate("TitleStill"), 1).convertToFormat(QImage::Format_RGBX8888);
    Ffmpeg encoder(concat("-f rawvideo -pix_fmt rgb0 -r ", FrameRate, " -s ", still.width(), "x", still.height()),
                   "-c:v libx264 -preset veryfast -crf 20 -pix_fmt yuv420p -movflags +faststart", ".mp4");
    for (int i = 0; i < Seconds * FrameRate; ++i) {
        // Time runs from 0 to 179/30, about 5.97 seconds.
        const Element overlay = art.instantiate("TitleOverlay", {{"s", toText(static_cast<double>(i) / FrameRate)}});
        QImage frame = still;
        // The temporary painter ends with this statement, before the pixels are read.
        QPainter(&frame).drawImage(0, 0, rasterise(overlay, 1));
        encoder.write({frame.constBits(), frame.sizeInBytes()});
    }
    return encoder.finish();
}

} // namespace

void bakeTitleVideo(Bakery& bakery) {
    Template art(bakery);
    art.load("assets/art/places/title.xml");
    bakery.add({.name = "title video",
                .sources = art.sources() + QStringList{"tools/bake/places/TitleVideo.cpp", "tools/bake/Ffmpeg.cpp"},
                .make = [art] {
                    return Files{{Package + "/assets/flv/kestu.mp4", film(art)}};
                }});
}

} // namespace kestu::bake
