#pragma once

#include "platform/Strings.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <type_traits>

namespace kestu {

/// Bytes that do not hold the packet they were taken for.
class MalformedPacket : public Error {
public:
    using Error::Error;
};

/// Carries fields between a record and its big-endian bytes, in either direction, so that a record's `parser` lists
/// them only once. Reading past the end throws `MalformedPacket`; a number too wide for its field is cut.
class Wire {
public:
    /// How wide the signed count in front of a list is.
    enum Count { Count8 = 1, Count16 = 2, Count32 = 4 };

    static Wire writer() { return {{}, false}; }
    static Wire reader(QByteArray bytes) { return {std::move(bytes), true}; }

    bool reading() const { return _reading; }
    const QByteArray& bytes() const { return _bytes; }

    // A number field is an `int`, an enumeration, or an array of them that has no count on the wire.
    Wire& i8(auto&... fields) { return (numbers(fields, 1), ..., *this); }
    Wire& i16(auto&... fields) { return (numbers(fields, 2), ..., *this); }
    Wire& i32(auto&... fields) { return (numbers(fields, 4), ..., *this); }
    Wire& u8(int& field);
    Wire& utf(QString& text);

    /// A nested record, or an array of them that has no count on the wire.
    Wire& record(auto& field) {
        if constexpr (requires { field.parser(*this); })
            field.parser(*this);
        else
            for (auto& each : field)
                record(each);
        return *this;
    }

    /// A count, then the entries, each carried by `carry`. The list grows only as far as entries are really read.
    template <class List>
    Wire& list(Count width, List& entries, auto carry) {
        const auto size = static_cast<std::size_t>(count(width, entries.size()));
        for (std::size_t index = 0; index < size; ++index)
            carry(_reading ? entries.emplace_back() : entries[index]);
        return *this;
    }

    /// A counted list of records or of 32-bit numbers.
    template <class List>
    Wire& list(Count width, List& entries) {
        return list(width, entries, [this](typename List::value_type& entry) {
            if constexpr (std::is_same_v<typename List::value_type, int>)
                i32(entry);
            else
                record(entry);
        });
    }

    /// The next byte, which stays unread.
    int peek() const;

private:
    Wire(QByteArray bytes, bool reading) : _bytes(std::move(bytes)), _reading(reading) {}

    template <class Field>
    void numbers(Field& field, int width) {
        if constexpr (std::is_enum_v<Field> || std::is_same_v<Field, int>)
            field = static_cast<Field>(number(static_cast<int>(field), width));
        else
            for (auto& each : field)
                numbers(each, width);
    }

    /// Both return what was read, or what they were given to write.
    int number(int value, int width);
    int count(Count width, std::size_t size);

    void require(qsizetype size) const;

    QByteArray _bytes;
    qsizetype _position = 0;
    bool _reading;
};

} // namespace kestu
