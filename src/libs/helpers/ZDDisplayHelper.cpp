/*
 * Helpers for display nodes and pictures: restarting a clip's frame, centring, shaking, masking
 * the stage, and turning a picture into bytes and back. Most of them stand alone. The two picture
 * functions must keep to the same byte layout, and all shakes share one timer, so a request made
 * while it runs is ignored.
 */
#include "libs/helpers/ZDDisplayHelper.h"

#include "platform/Numbers.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <QtEndian>

namespace kestu::ZDDisplayHelper {
namespace {

// Two 4-byte sizes and the flag byte. A picture of 2 by 1 thus takes 9 + 2 * 4 = 17 bytes.
constexpr int PictureHeaderSize = 9;

/// The one shake. Its timer belongs to the shaken node, so disposing that node makes way for the next.
struct Shake : Singleton<Shake> {
    Timer timer;
};

} // namespace

void goToStop(Clip& mc, int frame) {
    mc.gotoAndStop(mc.totalFrames());
    mc.gotoAndStop(frame);
}

void centerIt(Node& item, double width, double height) {
    const auto* container = dynamic_cast<Container*>(&item);
    const Ref<Node> size = container ? container->getChildByName(u"size") : nullptr;
    const Node& measured = size ? *size : item;
    // Only the measured size is cut to an integer, not the result: an item 41 wide within 100
    // lands at x = 29.5.
    item.setX((width - cut(measured.width())) / 2);
    if (height > 0)
        item.setY((height - cut(measured.height())) / 2);
}

QByteArray bmd2ByteArray(const Image& bmd) {
    const std::vector<std::uint32_t> pixels = bmd.argb();
    QByteArray bytes(PictureHeaderSize + 4 * std::ssize(pixels), 0);
    qToBigEndian<qint32>(cut(bmd.width()), bytes.data());
    qToBigEndian<qint32>(cut(bmd.height()), bytes.data() + 4);
    bytes[8] = std::ranges::any_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 != 0xFF; });
    // The pixels start at the odd offset 9; Qt's bulk conversion has no alignment requirement,
    // unlike a cast to a 32-bit pointer.
    qToBigEndian<quint32>(pixels.data(), std::ssize(pixels), bytes.data() + PictureHeaderSize);
    return bytes;
}

Image byteArray2Bmd(const QByteArray& ba) {
    if (ba.size() < PictureHeaderSize)
        return {};
    const int width = qFromBigEndian<qint32>(ba.data());
    const int height = qFromBigEndian<qint32>(ba.data() + 4);
    // Multiplied in 64 bits, because sizes from a damaged header, such as 65536 by 65536, would
    // overflow an int. Bytes beyond the last pixel are ignored.
    const std::int64_t count = std::int64_t{width} * height;
    if (width <= 0 || height <= 0 || count > (ba.size() - PictureHeaderSize) / 4)
        return {};
    std::vector<std::uint32_t> pixels(count);
    qFromBigEndian<quint32>(ba.data() + PictureHeaderSize, count, pixels.data());
    // A flag of 0 declares the picture opaque, so whatever alpha the bytes hold is replaced by
    // 255.
    if (ba[8] == 0) {
        for (std::uint32_t& pixel : pixels)
            pixel |= 0xFF000000;
    }
    return Image::fromArgb(width, height, pixels);
}

void shake(Node& dis, Callback<double, double> callBack, int times, double offset, double speed) {
    Timer& timer = Shake::getInstance().timer;
    if (timer.running())
        return;
    const auto step = std::make_shared<int>(0);
    timer.start(speed, {&dis, [=, &dis, &timer, start = dis.position()] {
                            const int n = (*step)++;
                            // There are times * 4 + 2 steps, so that both axes end where they
                            // began. With times 1 and offset 20, steps 0 and 1 set the start, 2
                            // moves x by 20, 3 moves y by 20, 4 restores x and 5 restores y.
                            if (*step > times * 4 + 1)
                                timer.stop();
                            // Even steps move across and odd ones down.
                            const double shift = n % 4 < 2 ? 0 : offset;
                            n % 2 == 0 ? dis.setX(start.x + shift) : dis.setY(start.y + shift);
                            callBack(dis.x(), dis.y());
                        }});
}

void createScreenMask(Container& parent) {
    // The negative offset cancels the parent's own position as it is now; moving the parent later
    // moves the mask too.
    parent.addChildAt(make<Shape>(Rect{-parent.x(), -parent.y(), stage().width(), stage().height()}, 0x000000, 0), 0);
}

void simpleTextField(TextField& t) {
    t.setMouseEnabled(false);
}

} // namespace kestu::ZDDisplayHelper
