#include "platform/files/FileTree.h"

#include "platform/Threads.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace kestu {

void FileTree::setRoot(const QString& folder) {
    _root = folder.isEmpty() ? folder : QDir(folder).absolutePath();
}

bool FileTree::staysInside(const QString& path) {
    if (path.contains(u'\0') || path.contains(u'\\'))
        return false;
    for (const QStringView part : QStringView(path).tokenize(u'/')) {
        if (part == u"..")
            return false;
    }
    return true;
}

QString FileTree::locate(const QString& path) const {
    return _root.isEmpty() || !staysInside(path) ? QString() : QDir::cleanPath(_root + u'/' + path);
}

QStringList FileTree::largestFirst(const QString& folder, const QString& ending) const {
    const QString found = locate(folder);
    return found.isEmpty() ? QStringList() : QDir(found).entryList({"*" + ending}, QDir::Files, QDir::Size);
}

bool FileTree::exists(const QString& path) const {
    return QFileInfo(locate(path)).isFile();
}

std::optional<QByteArray> FileTree::read(const QString& path) const {
    const QString name = locate(path);
    QFile file(name);
    if (name.isEmpty() || !QFileInfo(name).isFile() || !file.open(QFile::ReadOnly))
        return std::nullopt;
    // A read that fails half-way gives what it had read so far.
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes;
}

bool FileTree::write(const QString& path, const QByteArray& bytes) const {
    const QString name = locate(path);
    if (name.isEmpty() || !QFileInfo(name).dir().mkpath("."))
        return false;
    QSaveFile file(name);
    // The bytes wait in the file's buffer, and Qt's commit takes a flush that failed, as on a full disk, for success:
    // the file would be put in place cut short, or empty. What was not written is thrown away with the file.
    return file.open(QFile::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
           file.error() == QFile::NoError && file.commit();
}

void FileTree::remove(const QString& path) const {
    if (exists(path))
        QFile::remove(locate(path));
}

void FileTree::removeFolderInBackground(const QString& path) const {
    // To QDir, no name means the working directory.
    if (const QString name = locate(path); !name.isEmpty())
        Threads::run(Threads::Pool::Disk, [name] { QDir(name).removeRecursively(); });
}

FileTree& packageFiles() {
    static FileTree tree;
    return tree;
}

FileTree& storageFiles() {
    static FileTree tree;
    return tree;
}

} // namespace kestu
