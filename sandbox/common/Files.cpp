/*
 * Reads and replaces whole files, and builds on that the loading and saving of one JSON object.
 * Failing to open a file gives an empty optional when reading but a thrown `Error` when writing.
 * An empty path makes both loading and saving do nothing.
 */
#include "sandbox/common/Files.h"

#include "platform/Strings.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

namespace kestu::sandbox {

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    // Permissions are set before the contents are written, so the data is at no time open to
    // others. Until `commit` the old file stays in place.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(contents) != contents.size() || !file.commit())
        throw Error("cannot write ", path, ": ", file.errorString());
}

QJsonObject StateFile::load() const {
    if (!persists() || !QFile::exists(_path))
        return {};
    // A file that exists but cannot be opened becomes empty bytes, which parse to no object, so it
    // ends in the same error as damaged JSON and does not pass for a first run.
    const QJsonDocument document = QJsonDocument::fromJson(readFile(_path).value_or(QByteArray()));
    if (!document.isObject())
        throw Error("cannot read ", _path, "; delete its folder to start afresh");
    return document.object();
}

void StateFile::save(const QJsonObject& state) const {
    if (persists())
        writeFile(_path, QJsonDocument(state).toJson(QJsonDocument::Compact));
}

} // namespace kestu::sandbox
