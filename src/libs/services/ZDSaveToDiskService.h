#pragma once

#include "platform/Lifetime.h"
#include "platform/Singleton.h"

#include <QByteArray>
#include <QString>

#include <unordered_map>
#include <unordered_set>

namespace kestu {

/// Writes the storage mirror. A file is named by any of its locations, and is written whole or not at all.
class ZDSaveToDiskService : public Singleton<ZDSaveToDiskService>, public Owner {
public:
    /// Never replaces a file. Returns whether it was written.
    bool writeBinary(const QString& wurl, const QByteArray& content);

    /// As `writeBinary`, on a worker thread, so that whoever downloaded the file need not wait for the disk.
    void writeBinaryLater(const QString& wurl, const QByteArray& content);

    /// Creates or replaces a UTF-8 file, and lets the memory cache go of its old copy. Returns whether it was written.
    [[nodiscard]] bool writeString(const QString& wurl, const QString& content);

    /// Drops a copy that turned out to be damaged, in memory too, so that the next load asks the content server again.
    void discard(const QString& wurl);

    /// Deletes the whole mirror, in the background.
    void cleanAll();

private:
    friend Singleton;
    ZDSaveToDiskService() = default;

    /// The files that workers are writing, with the number of writes of each, and those of them that were discarded
    /// meanwhile.
    std::unordered_map<QString, int> _writing;
    std::unordered_set<QString> _discarded;
};

} // namespace kestu
