#pragma once

#include <QByteArray>
#include <QString>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
QT_END_NAMESPACE

namespace kestu {

/// The milliseconds of virtual time that a video takes. It is not decoded.
constexpr int VideoLength = 10'000;

/// Bytes written out by hand; blanks are ignored.
inline QByteArray hex(const char* digits) {
    return QByteArray::fromHex(digits);
}

/// Packed pixels (`PackedPixels`) of a transparent picture, made without holding its pixels, however large.
QByteArray blankPackedPixels(int width, int height, bool palette = false);

/// The build folder, which holds pack/package and pack/content.
QString buildRoot();

/// The console's lines since the test began. They are printed if it fails.
const QStringList& consoleLines();

/// Forgets the lines that contain `text`, which tell of a fault that was meant.
void forgetConsoleLines(const QString& text);

/// From now on the console keeps only the lines that tell of a fault, the first hundred of them: an asset that could
/// not be loaded, or an exception caught where an event ended. For runs too long to keep every line.
void keepOnlyFaultsInConsole();

/// Lets real sockets and replies work, with virtual time standing still, until `done` or a long real time-out.
[[nodiscard]] bool pumpUntil(const std::function<bool()>& done);

/// While one exists, an exception that reaches the event boundary does not fail the test.
class ExpectedExceptions {
public:
    ExpectedExceptions();
    ~ExpectedExceptions();
};

/// Matches a text that contains `piece`.
MATCHER_P(HasText, piece, "") {
    return QString(arg).contains(piece);
}

} // namespace kestu
