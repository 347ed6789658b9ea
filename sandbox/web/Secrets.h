#pragma once

#include <QByteArray>
#include <QString>

namespace kestu::sandbox {

/// Hexadecimal digits that nobody can guess.
QString randomDigits(int count);

/// A salted, slow hash that holds its own salt.
QByteArray hashPassword(const QString& password);
bool matchesPassword(const QByteArray& hash, const QString& password);

/// A private key and its self-signed certificate for 127.0.0.1, both in PEM form.
struct Identity {
    static Identity generate();

    QByteArray key;
    QByteArray certificate;
};

} // namespace kestu::sandbox
