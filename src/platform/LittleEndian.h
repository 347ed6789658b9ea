#pragma once

#include <QByteArray>
#include <QtEndian>

/// Numbers in files of the client's own forms, the lowest byte first.
namespace kestu::LittleEndian {

template <class Value>
void put(QByteArray& bytes, Value value) {
    const Value little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

/// The caller has checked that the bytes are there.
template <class Value>
Value take(QByteArrayView bytes, qsizetype at) {
    return qFromLittleEndian<Value>(bytes.data() + at);
}

} // namespace kestu::LittleEndian
