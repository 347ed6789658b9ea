#pragma once

#include "platform/Strings.h"

#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace kestu::bake {

/// The trees that a bake fills. A file's place is one of these followed by its path, as in
/// `Content + "/assets/icon/item/1.png"`.
inline const QString Package = "pack/package";
inline const QString Content = "pack/content";
inline const QString Screenshots = "screenshots";

/// File contents by place.
using Files = std::map<QString, QByteArray>;

/// One unit of slow work. It runs on any thread, and only if no earlier bake has seen the same fingerprint.
struct Job {
    QString name;

    /// The files and folders of the source tree that the result depends on, the generator's own code among them.
    QStringList sources;

    /// Whatever else the result depends on, such as a table row.
    QString recipe;

    /// Throws `Error` to fail the bake.
    std::function<Files()> make;
};

/// Collects the jobs of a bake, runs those that changed, and keeps the output trees equal to their results.
class Bakery {
public:
    Bakery(const QString& sourceRoot, const QString& outputRoot, const QString& cacheRoot);

    /// The full path of a file of the source tree, such as "assets/theme.xml".
    QString sourcePath(const QString& relative) const { return _sourceRoot.filePath(relative); }
    QByteArray readSource(const QString& relative) const;

    /// The files directly in a folder of the source tree, sorted, as paths that `readSource` takes.
    QStringList listSources(const QString& folder, const QString& pattern) const;

    void add(Job job);

    /// Adds a file that took no time to make.
    void put(const QString& place, const QByteArray& contents);

    /// Runs the jobs and writes the trees. Throws an `Error` that lists every job that failed.
    void run();

    /// After `run`: whether the package or the content tree has the asset, as in "/assets/icon/item/1.png".
    bool hasAsset(const QString& path) const;

    /// After `run`: the contents of an asset.
    QByteArray asset(const QString& path) const;

private:
    QByteArray digestOf(const QString& source);
    Files resultOf(const Job& job, const QByteArray& fingerprint) const;
    void writeTrees();

    QDir _sourceRoot;
    QDir _outputRoot;
    QDir _cacheRoot;
    std::vector<Job> _jobs;
    Files _files;
    QHash<QString, QByteArray> _digests;
};

} // namespace kestu::bake
