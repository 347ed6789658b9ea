/*
 * Hashes bytes through Qt and spells the 16-byte digest as hexadecimal text.
 */
#include "platform/MD5.h"

#include <QCryptographicHash>

namespace kestu::MD5 {

QString hashBytes(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

} // namespace kestu::MD5
