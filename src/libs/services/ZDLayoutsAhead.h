#pragma once

#include "libs/services/Asset.h"
#include "platform/Lifetime.h"
#include "platform/Singleton.h"

#include <QStringList>

#include <limits>
#include <unordered_map>

namespace kestu {

/// Reads the layouts of the screens into the loaders' cache while the client is idle, so that a screen's first
/// opening does not wait for its layout to be read. It reads one layout at a time, from the package or else the
/// mirror, never from the content server, and keeps it only in the room that the cache has left: what is read ahead
/// pushes out nothing, and a layout that a load has brought meanwhile stays. A layout taken from the cache still
/// arrives on a later turn.
class ZDLayoutsAhead : public Singleton<ZDLayoutsAhead>, public Owner {
public:
    /// The layouts' paths, in the order in which they are read.
    void start(QStringList paths);

    /// Whether the client is idle; it costs next to nothing, so say it often. Each time the client becomes idle, the
    /// layouts that are missing from the cache are read again, as far as they fit.
    void setIdle(bool idle);

    /// Lets go of the layouts that are not shown, so that a fight has their memory; they are read again once the
    /// client is idle.
    void makeRoom();

    /// Whether every layout has been read, or found kept, or left out for want of room, since the client last became
    /// idle.
    bool finished() const { return !_reading && _next >= _paths.size(); }

    /// The layouts that this has kept.
    int kept() const { return _kept; }

private:
    friend Singleton;
    ZDLayoutsAhead() = default;

    void readNext();
    void read(const QString& path, bool fromMirror);
    void arrived(const QString& path, const Asset& asset);

    QStringList _paths;
    qsizetype _next = 0;
    bool _idle = false;
    bool _reading = false;
    int _kept = 0;

    /// The bytes of those that did not fit, so that they are read again only once there may be room; those that
    /// cannot be read never are.
    static constexpr qsizetype Unreadable = std::numeric_limits<qsizetype>::max() / 2;
    std::unordered_map<QString, qsizetype> _leftOut;
};

} // namespace kestu
