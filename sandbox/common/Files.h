#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace kestu::sandbox {

std::optional<QByteArray> readFile(const QString& path);

/// Replaces a file whole or not at all, readable by its owner only. Throws `Error` if it cannot.
void writeFile(const QString& path, const QByteArray& contents);

/// One JSON file of the state folder. Without a folder it holds nothing and keeps nothing.
class StateFile {
public:
    StateFile(const QString& folder, const QString& name) : _path(folder.isEmpty() ? "" : folder + '/' + name) {}

    bool persists() const { return !_path.isEmpty(); }

    /// Empty before the first save. A damaged file throws `Error`, so that it is not overwritten.
    QJsonObject load() const;
    void save(const QJsonObject& state) const;

private:
    QString _path;
};

} // namespace kestu::sandbox
