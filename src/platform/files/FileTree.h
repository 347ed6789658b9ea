#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestu {

/// A folder that paths cannot leave. Names from downloaded tables and portal replies end up in paths, so every file
/// is reached through a tree, where a path that climbs is simply not found and not written. Paths start from the
/// root, with or without a leading slash. A tree without a root holds nothing.
class FileTree {
public:
    const QString& root() const { return _root; }
    void setRoot(const QString& folder);

    static bool staysInside(const QString& path);

    /// The system's name for a path, for libraries that open files themselves; empty if the path is refused.
    QString locate(const QString& path) const;

    bool exists(const QString& path) const;
    std::optional<QByteArray> read(const QString& path) const;

    /// The names of the files in a folder that end so, the largest first.
    QStringList largestFirst(const QString& folder, const QString& ending) const;

    /// Creates or replaces a file, with its missing folders. It is there whole or not at all.
    [[nodiscard]] bool write(const QString& path, const QByteArray& bytes) const;

    void remove(const QString& path) const;
    void removeFolderInBackground(const QString& path) const;

private:
    QString _root;
};

/// The files shipped with the client.
FileTree& packageFiles();

/// The files that the client keeps between runs.
FileTree& storageFiles();

} // namespace kestu
