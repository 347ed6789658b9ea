#pragma once

#include <QString>

namespace kestu {

/// A game server as the portal lists it.
struct ServerEntry {
    int id = 0;
    QString name;
    QString address;
    int port = 0;
    int status = 0;
};

} // namespace kestu
