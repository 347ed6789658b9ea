#pragma once

#include "platform/Callback.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace kestu {

/// How far a read has come. The total is 0 while it is unknown.
struct Progress {
    std::int64_t bytesLoaded = 0;
    std::int64_t bytesTotal = 0;

    double fraction() const { return bytesTotal > 0 ? static_cast<double>(bytesLoaded) / bytesTotal : 0; }
};

/// The names and values of a web form, in order.
using Form = std::vector<std::pair<QString, QString>>;

/// Web requests, to http and https addresses only. Each ends on a later turn in `complete` with the whole body of a
/// successful reply, or else in `error`. A reply that announces or brings more than `ReplyBounds::MostBytes` fails at
/// that point, but for a 401 or 407, whose body Qt reads whole before it shows any of it. Nothing is retried or timed
/// out, and certificates are always checked.
namespace Http {

struct Callbacks {
    Callback<QByteArray> complete;
    Callback<> error;
    Callback<Progress> progress;
};

void get(const QString& url, Callbacks callbacks);

/// Given the file of a certificate, trusts that authority alone instead of the system's.
void post(const QString& url, const Form& form, Callbacks callbacks, const QString& authority = {});

} // namespace Http
} // namespace kestu
