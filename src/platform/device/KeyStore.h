#pragma once

#include <QByteArray>
#include <QString>

/// Where the user's secret key is kept. Each way makes a random key on first use, and gives none if it fails.
namespace kestu::KeyStore {

constexpr int KeySize = 32;

/// From the system's key store or, where there is none, from a file in the user's configuration folder.
QByteArray systemKey();

/// From a file that only the user may read.
QByteArray keyInFile(const QString& path);

} // namespace kestu::KeyStore
