#pragma once

#include "platform/display/Clip.h"

#include <QByteArray>

namespace kestu::ZDDisplayHelper {

/// Jumps by way of the last frame, so that the frame's own children start afresh even if the clip was there already.
void goToStop(Clip& mc, int frame);

/// Centres `item`, measured by its child "size" if it has one, within `width`, and within `height` if that is given.
void centerIt(Node& item, double width, double height = 0);

inline Image reversion(const Image& bmp) {
    return bmp.mirrored();
}

/// Width, height, a transparency flag and unpremultiplied ARGB rows, all big-endian.
QByteArray bmd2ByteArray(const Image& bmd);

/// No picture if the bytes are too few.
Image byteArray2Bmd(const QByteArray& ba);

/// Jolts `dis` round a square of `offset`, a step every `speed` milliseconds. Only one shake runs at a time.
void shake(Node& dis, Callback<double, double> callBack = {}, int times = 1, double offset = 20, double speed = 10);

/// Catches the pointer all over the stage, beneath the children of `parent`.
void createScreenMask(Container& parent);

void simpleTextField(TextField& t);

} // namespace kestu::ZDDisplayHelper
