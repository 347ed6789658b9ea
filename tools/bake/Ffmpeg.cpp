/*
 * Runs ffmpeg as a child process that reads its standard input and writes to a temporary file;
 * call `write` as often as needed, then `finish` once.
 */
#include "bake/Ffmpeg.h"

#include "platform/Strings.h"

#include <QFile>

namespace kestu::bake {

constexpr int NoTimeLimit = -1;

Ffmpeg::Ffmpeg(const QString& input, const QString& output, const QString& ending)
    : _path(_folder.filePath("result" + ending)) {
    if (!_folder.isValid())
        throw Error("no temporary folder: ", _folder.errorString());
    // Options are split at spaces, so none may contain one. The path is added afterwards and stays
    // whole.
    _process.start("ffmpeg", concat("-v error ", input, " -i - ", output, " -bitexact").split(' ') << _path);
    if (!_process.waitForStarted(NoTimeLimit))
        throw Error("cannot start ffmpeg: ", _process.errorString());
}

void Ffmpeg::write(QByteArrayView bytes) {
    _process.write(bytes.data(), bytes.size());
    // Waits until the bytes are handed over, so that they don't pile up in memory.
    while (_process.bytesToWrite() > 0 && _process.waitForBytesWritten(NoTimeLimit)) {
    }
}

QByteArray Ffmpeg::finish() {
    // Without the end of input ffmpeg would wait for more, and the next line for ffmpeg.
    _process.closeWriteChannel();
    _process.waitForFinished(NoTimeLimit);
    QFile result(_path);
    if (_process.exitStatus() != QProcess::NormalExit || _process.exitCode() != 0 || !result.open(QIODevice::ReadOnly))
        throw Error("ffmpeg failed: ", QString::fromUtf8(_process.readAllStandardError()));
    return result.readAll();
}

} // namespace kestu::bake
