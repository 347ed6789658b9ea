/*
 * Moves numbers, texts and list counts between fields and bytes, with the same calls for both
 * directions. Writing appends to the buffer; reading checks that enough bytes remain before it
 * advances the position.
 */
#include "core/Wire.h"

#include <algorithm>
#include <limits>

namespace kestu {

Wire& Wire::u8(int& field) {
    // number extends the sign when reading, so the mask turns a byte 0xFF from -1 into 255.
    field = number(field, 1) & 0xff;
    return *this;
}

Wire& Wire::utf(QString& text) {
    if (_reading) {
        const int size = number(0, 2) & 0xffff;
        require(size);
        text = QString::fromUtf8(_bytes.constData() + _position, size);
        _position += size;
    } else {
        const QByteArray utf8 = text.toUtf8();
        if (utf8.size() > std::numeric_limits<std::uint16_t>::max())
            throw Error("a text of ", utf8.size(), " bytes does not fit a packet");
        number(static_cast<int>(utf8.size()), 2);
        _bytes += utf8;
    }
    return *this;
}

int Wire::peek() const {
    require(1);
    return static_cast<std::uint8_t>(_bytes[_position]);
}

int Wire::number(int value, int width) {
    if (!_reading) {
        for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
            _bytes += static_cast<char>(value >> shift);
        return value;
    }

    require(width);
    // Only the first byte is signed, and it carries the sign of the whole: FF FE reads as -2.
    value = static_cast<std::int8_t>(_bytes.at(_position++));
    while (--width > 0)
        value = value << 8 | static_cast<std::uint8_t>(_bytes.at(_position++));
    return value;
}

int Wire::count(Count width, std::size_t size) {
    if (!_reading) {
        // The count is signed, so one byte holds at most 127 entries. On reading, a negative count
        // becomes an empty list.
        if (size >= std::size_t{1} << (width * 8 - 1))
            throw Error("a list of ", size, " entries does not fit its count");
        return number(static_cast<int>(size), width);
    }

    // No entry is shorter than a byte.
    const int entries = std::max(number(0, width), 0);
    require(entries);
    return entries;
}

void Wire::require(qsizetype size) const {
    if (size > _bytes.size() - _position)
        throw MalformedPacket("the body of ", _bytes.size(), " bytes lacks ", size, " at offset ", _position);
}

} // namespace kestu
