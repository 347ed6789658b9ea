#pragma once

#include "platform/Strings.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// How both ends of the game connection frame what they send; see docs/protocol.md.

namespace kestu {

/// Bytes that are no frame. Nothing behind them can be trusted, so the connection must end.
class BrokenStream : public Error {
public:
    using Error::Error;
};

/// The server's frame around a body.
QByteArray frameBody(const QByteArray& body);

/// The server's first frame.
QByteArray keyFrame(std::int32_t key);

/// The key in the body of the server's first frame. Throws `BrokenStream` if it is too short.
std::int32_t keyIn(const QByteArray& body);

/// The client's frame around a payload, for which it raises `key`. Gives nothing, and leaves the key as it is, if the
/// payload is empty or too long.
std::optional<QByteArray> framePayload(const QByteArray& payload, std::int32_t& key, const QString& salt);

/// Cuts the server's stream into bodies, however it arrives.
class BodyReader {
public:
    /// `headLength` is the width of a frame's length field: 4 or 2.
    explicit BodyReader(int headLength = 4) : _headLength(headLength) {}

    void append(const QByteArray& bytes);
    void clear();

    /// The next complete body. Throws `BrokenStream` at a length that is not positive or is absurd.
    std::optional<QByteArray> next();

    /// Whether bytes wait in it: once `next` has nothing more, the start of a frame whose rest is on its way.
    bool holdsBytes() const { return !_buffer.isEmpty(); }

private:
    QByteArray _buffer;
    int _headLength;
};

/// Cuts the client's stream into payloads, following its key and checking every digest.
class PayloadReader {
public:
    PayloadReader(std::int32_t key, QString salt) : _key(key), _salt(std::move(salt)) {}

    void append(const QByteArray& bytes) { _buffer += bytes; }

    /// The next complete payload. Throws `BrokenStream` at a frame that the client cannot have made.
    std::optional<QByteArray> next();

private:
    QByteArray _buffer;
    std::int32_t _key;
    QString _salt;
};

} // namespace kestu
