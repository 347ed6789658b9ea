/*
 * Builds and splits the frames of a byte stream. `BodyReader` takes apart what `frameBody` writes,
 * a length and a body; `PayloadReader` does so for `framePayload`, whose frames also carry a
 * digest over a running key. Both ends must start from the same key and salt and handle frames in
 * the same order, since each frame advances the key. Received bytes are collected in a buffer, and
 * `next` is called until it returns nothing.
 */
#include "libs/services/SocketFrames.h"

#include "core/Wire.h"
#include "platform/MD5.h"
#include "platform/Numbers.h"

namespace kestu {
namespace {

constexpr int LongestBody = 16 * 1024 * 1024;

constexpr int ClientHeadLength = 2;
// The text's 2-byte length and the 32 hex digits of an MD5.
constexpr int DigestFieldLength = 2 + 32;
constexpr int LongestPayload = 0xffff - DigestFieldLength;

QString digestOf(const QByteArray& payload, std::int32_t key, const QString& salt) {
    QString text = concat(salt, key, "-");
    for (const char byte : payload)
        text += QString::number(static_cast<std::uint8_t>(byte));
    return MD5::hash(text);
}

/// The signed number in the first 2 or 4 bytes.
int leadingNumber(const QByteArray& bytes, int width) {
    Wire wire = Wire::reader(bytes);
    int number = 0;
    if (width == 2)
        wire.i16(number);
    else
        wire.i32(number);
    return number;
}

/// Takes the first `size` bytes off `buffer`; Qt does that without moving the rest.
QByteArray take(QByteArray& buffer, int size) {
    const QByteArray taken = buffer.first(size);
    buffer.remove(0, size);
    return taken;
}

} // namespace

QByteArray frameBody(const QByteArray& body) {
    int length = sizeOf(body);
    return Wire::writer().i32(length).bytes() + body;
}

QByteArray keyFrame(std::int32_t key) {
    return frameBody(Wire::writer().i32(key).bytes());
}

std::int32_t keyIn(const QByteArray& body) {
    if (body.size() < 4)
        throw BrokenStream("a key frame of ", body.size(), " bytes");
    return leadingNumber(body, 4);
}

std::optional<QByteArray> framePayload(const QByteArray& payload, std::int32_t& key, const QString& salt) {
    if (payload.isEmpty() || payload.size() > LongestPayload)
        return std::nullopt;

    int length = sizeOf(payload) + DigestFieldLength;
    // A payload of 10 bytes has length 44 and adds 4 to the key. A refused payload returns earlier
    // and leaves the key as it was.
    key = static_cast<std::int32_t>(std::int64_t{key} + length % 10); // wraps
    QString digest = digestOf(payload, key, salt);
    return Wire::writer().i16(length).utf(digest).bytes() + payload;
}

void BodyReader::append(const QByteArray& bytes) {
    _buffer += bytes;
}

void BodyReader::clear() {
    _buffer.clear();
}

std::optional<QByteArray> BodyReader::next() {
    if (_buffer.size() < _headLength)
        return std::nullopt;
    const int length = leadingNumber(_buffer, _headLength);
    // Checked before waiting for the body, so a bad length fails at once instead of filling the
    // buffer. The frame stays in the buffer, so further calls throw too until `clear`.
    if (length <= 0 || length > LongestBody)
        throw BrokenStream("a frame of ", length, " bytes");
    if (_buffer.size() < _headLength + length)
        return std::nullopt;
    return take(_buffer, _headLength + length).sliced(_headLength);
}

std::optional<QByteArray> PayloadReader::next() {
    if (_buffer.size() < ClientHeadLength)
        return std::nullopt;
    // The length is read as signed, and the mask restores it: 40000 arrives as -25536.
    const int size = ClientHeadLength + (leadingNumber(_buffer, ClientHeadLength) & 0xffff);
    if (_buffer.size() < size)
        return std::nullopt;

    const QByteArray frame = take(_buffer, size);
    const QByteArray payload = frame.mid(ClientHeadLength + DigestFieldLength);
    // Rebuilding the frame checks length and digest together and advances `_key`. A frame too
    // short for a payload yields nullopt, which also differs. Nothing is rolled back on a
    // mismatch.
    if (framePayload(payload, _key, _salt) != frame)
        throw BrokenStream("a frame with a wrong digest");
    return payload;
}

} // namespace kestu
