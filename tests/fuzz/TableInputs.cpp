// What the tables and login targets share: the form of their inputs, and a mutator that sets the tables' numbers.

#include "fuzz/TableInputs.h"

#include "fuzz/Fuzzing.h"
#include "libs/helpers/ZDStringHelper.h"
#include "platform/Strings.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestu::fuzz {
namespace {

/// A `NumberSetter` of the decimal numbers after the input's first line end, as 32-bit numbers.
std::size_t setDecimalNumber(std::uint8_t* data, std::size_t size, std::size_t maxSize, std::minstd_rand& random) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::pair<std::size_t, std::size_t>> numbers; // where each begins, and its length
    for (std::size_t at = text.find('\n'); at < size;) {
        // A minus sign starts a number wherever it stands, so "5-3" gives "5" and "-3", and a lone
        // "-" counts as a number of length one.
        at = text.find_first_of("-0123456789", at + 1);
        if (at == std::string_view::npos)
            break;
        const std::size_t end = std::min(text.find_first_not_of("0123456789", at + 1), size);
        numbers.emplace_back(at, end - at);
        // One before `end`, since the next search starts at `at + 1`: in "a\n12,-7" the number at
        // 2 ends at 4, so `at` becomes 3 and the search goes on from 4.
        at = end - 1;
    }
    if (numbers.empty())
        return 0;
    const auto [at, length] = numbers.at(random() % numbers.size());
    // Stays 0 where `from_chars` fails, as it does on a lone "-" or on digits that overflow 64
    // bits.
    std::int64_t value = 0;
    std::from_chars(text.data() + at, text.data() + at + length, value);
    const std::string written = std::to_string(otherNumber(value, 4, random));
    if (size - length + written.size() > maxSize)
        return 0;
    // The tail moves before the digits are written, or a longer number would overwrite its start;
    // 7 turned into -120 shifts it by three bytes. The two ranges can overlap, hence `memmove`.
    std::memmove(data + at + written.size(), data + at + length, size - at - length);
    std::memcpy(data + at, written.data(), written.size());
    return size - length + written.size();
}

} // namespace

int takeTable(const std::uint8_t* data, std::size_t size, const std::function<bool(const QString& name)>& known,
              const std::function<void(const QString& name, const QJsonValue& table)>& use) {
    const QByteArray input = bytesOf(data, size);
    const qsizetype lineEnd = input.indexOf('\n');
    const QString name = QString::fromUtf8(input.left(lineEnd));
    // `lineEnd` is tested first, so `known` is never asked about an input without a line end.
    if (lineEnd < 0 || !known(name))
        return -1;
    // Made after the refusals and alive until the return, so that it spans both the parsing and
    // `use`.
    const Input counted(size);
    QJsonValue table;
    try {
        table = ZDStringHelper::toJSON(ZDStringHelper::byteToString(input.mid(lineEnd + 1)));
    } catch (const Error&) {
        return 0; // the preload refuses it
    }
    use(name, table);
    return 0;
}

} // namespace kestu::fuzz

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    return kestu::fuzz::mutate(data, size, maxSize, seed, kestu::fuzz::setDecimalNumber);
}
