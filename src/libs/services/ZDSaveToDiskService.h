#pragma once

#include "platform/Lifetime.h"
#include "platform/Singleton.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <memory>
#include <unordered_map>

namespace kestu {

/// Writes the storage mirror. A file is named by any of its locations, and is written whole or not at all.
class ZDSaveToDiskService : public Singleton<ZDSaveToDiskService>, public Owner {
public:
    /// Never replaces a file. Returns whether it was written.
    bool writeBinary(const QString& wurl, const QByteArray& content);

    /// Writes a file as `writeBinary` does, on a worker thread, so that a download that arrives in a fight does not
    /// hold up a frame. A `discard` meanwhile still wins.
    void writeBinaryInBackground(const QString& wurl, const QByteArray& content);

    /// Creates or replaces a UTF-8 file. Returns whether it was written.
    [[nodiscard]] bool writeString(const QString& wurl, const QString& content);

    /// Drops a copy that turned out to be damaged, so that the next load asks the content server again.
    void discard(const QString& wurl);

    /// Deletes the whole mirror, in the background.
    void cleanAll();

private:
    friend Singleton;
    ZDSaveToDiskService() = default;

    /// The files on their way to the mirror, each with its mark of being discarded.
    std::unordered_map<QString, std::shared_ptr<std::atomic<bool>>> _writing;
};

} // namespace kestu
