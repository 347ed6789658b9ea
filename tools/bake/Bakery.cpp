/*
 * Runs jobs that each make a set of files and writes the results below an output folder, in the
 * trees Package and Content. For each job, run computes a fingerprint, then takes the files from
 * the cache or has them made on a pool thread. Everything is gathered in _files, and the trees are
 * written only when all jobs have succeeded, so jobs have to be added before run.
 */
#include "bake/Bakery.h"

#include "platform/Threads.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDirIterator>
#include <QMutex>
#include <QSaveFile>
#include <QThreadPool>

namespace kestu::bake {
namespace {

// Names the cache entries and the edition, so another algorithm would make each job run again.
constexpr auto Algorithm = QCryptographicHash::Md5;

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(path, ": ", file.errorString());
    return file.readAll();
}

void writeIfChanged(const QString& path, const QByteArray& contents) {
    if (QFileInfo::exists(path) && readFile(path) == contents)
        return;
    QDir().mkpath(QFileInfo(path).path());
    // QSaveFile replaces the target only on commit, so a failed write leaves the old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit())
        throw Error(path, ": ", file.errorString());
}

QStringList filesBelow(const QString& folder) {
    QStringList paths;
    for (QDirIterator each(folder, QDir::Files, QDirIterator::Subdirectories); each.hasNext();)
        paths << each.next();
    // The iterator promises no order, but digests depend on it.
    paths.sort();
    return paths;
}

} // namespace

Bakery::Bakery(const QString& sourceRoot, const QString& outputRoot, const QString& cacheRoot)
    : _sourceRoot(sourceRoot), _outputRoot(outputRoot), _cacheRoot(cacheRoot) {}

QByteArray Bakery::readSource(const QString& relative) const {
    return readFile(sourcePath(relative));
}

QStringList Bakery::listSources(const QString& folder, const QString& pattern) const {
    QStringList paths = QDir(sourcePath(folder)).entryList({pattern}, QDir::Files, QDir::Name);
    for (QString& path : paths)
        path.prepend(folder + '/');
    return paths;
}

void Bakery::add(Job job) {
    _jobs.push_back(std::move(job));
}

// Takes no lock itself: run calls it from pool threads and holds its mutex meanwhile.
void Bakery::put(const QString& place, const QByteArray& contents) {
    if (!_files.emplace(place, contents).second)
        throw Error(place, " is made twice");
}

void Bakery::run() {
    std::vector<QByteArray> fingerprints;
    // Done on this thread before any job starts, because digestOf fills _digests without a lock.
    for (const Job& job : _jobs) {
        QCryptographicHash hash(Algorithm);
        hash.addData(concat(job.name, "\n", job.recipe).toUtf8());
        for (const QString& source : job.sources)
            hash.addData(digestOf(source));
        fingerprints.push_back(hash.result().toHex());
    }

    QStringList failures;
    QMutex mutex;
    // A painter on any other thread would hand every few lines over to this pool, which is several times slower.
    for (std::size_t i = 0; i < _jobs.size(); ++i) {
        Threads::run(Threads::Pool::Rasterisers, [&, i] {
            try {
                // Made outside the lock, so that jobs run side by side and only the gathering is
                // serial.
                const Files files = resultOf(_jobs[i], fingerprints[i]);
                const QMutexLocker lock(&mutex);
                for (const auto& [place, contents] : files)
                    put(place, contents);
            } catch (const std::exception& error) {
                // If put threw, its lock is already released here; the mutex is not recursive, so
                // still holding it would deadlock. The failure is kept as text, since an exception
                // must not leave a pool thread.
                const QMutexLocker lock(&mutex);
                failures << concat(_jobs[i].name, ": ", error.what());
            }
        });
    }
    // The jobs refer to this function's locals, so it must not go on before they are done.
    Threads::pool(Threads::Pool::Rasterisers).waitForDone();
    // One failure leaves the output as it was, but what the other jobs made is already cached.
    if (!failures.isEmpty())
        throw Error(failures.join('\n'));
    writeTrees();
}

bool Bakery::hasAsset(const QString& path) const {
    return _files.contains(Package + path) || _files.contains(Content + path);
}

QByteArray Bakery::asset(const QString& path) const {
    for (const QString& tree : {Package, Content}) {
        if (const auto file = _files.find(tree + path); file != _files.end())
            return file->second;
    }
    throw Error(path, " is not in the pack");
}

QByteArray Bakery::digestOf(const QString& source) {
    QByteArray& digest = _digests[source];
    if (digest.isEmpty()) {
        const QString path = sourcePath(source);
        QCryptographicHash hash(Algorithm);
        for (const QString& file : QFileInfo(path).isDir() ? filesBelow(path) : QStringList{path}) {
            // With the path included, renaming a file changes the digest, while moving the whole
            // source root does not.
            hash.addData(_sourceRoot.relativeFilePath(file).toUtf8());
            hash.addData(readFile(file));
        }
        digest = hash.result();
    }
    return digest;
}

// A cached result is found by the fingerprint alone. Whatever job.make() depends on must therefore
// show in the job's name, recipe or sources, or an outdated result comes back.
Files Bakery::resultOf(const Job& job, const QByteArray& fingerprint) const {
    const QString cached = _cacheRoot.filePath(fingerprint);
    QMap<QString, QByteArray> files;
    if (QFileInfo::exists(cached)) {
        QDataStream in(readFile(cached));
        in >> files;
    } else {
        files = QMap<QString, QByteArray>(job.make());
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << files;
        writeIfChanged(cached, bytes);
    }
    return files.toStdMap();
}

void Bakery::writeTrees() {
    QCryptographicHash edition(Algorithm);
    for (const auto& [place, contents] : _files) {
        writeIfChanged(_outputRoot.filePath(place), contents);
        // A change in Package alone keeps the edition the same.
        if (place.startsWith(Content))
            edition.addData(contents);
    }
    writeIfChanged(_outputRoot.filePath("pack/edition"), edition.result().toHex());

    for (const QString& tree : {Package, Content}) {
        // Removes what earlier runs left behind, and any other file in these trees that is not in
        // _files.
        for (const QString& path : filesBelow(_outputRoot.filePath(tree))) {
            if (!_files.contains(_outputRoot.relativeFilePath(path)))
                QFile::remove(path);
        }
    }
}

} // namespace kestu::bake
