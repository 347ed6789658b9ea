#pragma once

#include <QByteArray>
#include <QString>

/// The digest of RFC 1321, as 32 lower-case hexadecimal digits.
namespace kestu::MD5 {

QString hashBytes(const QByteArray& bytes);

inline QString hash(const QString& text) {
    return hashBytes(text.toUtf8());
}

} // namespace kestu::MD5
