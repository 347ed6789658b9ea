#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace kestu::bake {

/// One run of ffmpeg, which is fed raw samples or pixels and gives back an encoded file.
class Ffmpeg {
public:
    /// `input` are the options that describe what will be written, `output` those of the result, whose file `ending`
    /// selects its container.
    Ffmpeg(const QString& input, const QString& output, const QString& ending);

    void write(QByteArrayView bytes);

    /// Ends the input and returns the file. Throws an `Error` with what ffmpeg said if it failed.
    QByteArray finish();

private:
    // A real file and not a pipe: ffmpeg goes back to write the header that lets an mp3 loop without a gap.
    QTemporaryDir _folder;
    QString _path;
    QProcess _process;
};

} // namespace kestu::bake
