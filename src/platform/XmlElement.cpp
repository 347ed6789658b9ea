#include "platform/XmlElement.h"

#include "platform/Strings.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <memory>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <string_view>

namespace kestu {
namespace {

constexpr std::uint64_t Ones = 0x0101010101010101, Highs = 0x8080808080808080;
static_assert(std::endian::native == std::endian::little, "a text's first byte is the lowest of its word");

/// 0x80 in the lowest byte of `word` that is zero, and maybe in bytes above that one; 0 if none is.
constexpr std::uint64_t zeroBytes(std::uint64_t word) {
    return (word - Ones) & ~word & Highs;
}

/// The copy of the document that pugixml reads in place, and which it leaves its names and values in, each ending
/// in a zero. A few zeros after the copy's own terminating one let a name or value be read eight bytes at a time.
class Copy {
public:
    static constexpr std::size_t Padding = 8;

    explicit Copy(const QByteArray& document)
        : _size(std::size_t(document.size())), _bytes(std::make_unique_for_overwrite<char[]>(_size + 1 + Padding)) {
        std::memcpy(_bytes.get(), document.constData(), _size);
        std::memset(_bytes.get() + _size, 0, 1 + Padding);
    }

    char* data() { return _bytes.get(); }
    /// The document's size, without the terminating zero.
    std::size_t size() const { return _size; }

    /// Where `text` stood in the document, or -1 if it does not lie in the copy.
    qsizetype offsetOf(const char* text) const {
        const auto at = reinterpret_cast<std::uintptr_t>(text) - reinterpret_cast<std::uintptr_t>(_bytes.get());
        return at <= _size ? qsizetype(at) : -1;
    }

private:
    std::size_t _size;
    std::unique_ptr<char[]> _bytes;
};

/// A name or value of fewer than 32 bytes, read eight at a time from the copy with the bytes past its end cleared, and
/// its hash. Each word is handled as it is read, since the words stored one at a time and loaded two at a time would
/// stall the loads. As a text holds no zero, its words tell its size too.
struct ShortText {
    std::array<std::uint64_t, 4> words{};
    qsizetype size = -1; ///< -1 if the text is longer.
    std::uint64_t hash = 0;
    bool marked = false; ///< Whether it holds '&' or '<'.

    /// Reads the text at `text` in the copy, or only the start of a longer one.
    static ShortText at(const char* text) {
        constexpr std::uint64_t Ampersands = Ones * '&', Angles = Ones * '<';
        ShortText read;
        std::uint64_t hash = 0, marks = 0;
        for (std::size_t i = 0; i < read.words.size(); ++i) {
            std::uint64_t word;
            std::memcpy(&word, text + 8 * i, sizeof word);
            const std::uint64_t zero = zeroBytes(word);
            if (zero) {
                const int bytes = std::countr_zero(zero) / 8;
                word = bytes == 0 ? 0 : word & (~std::uint64_t{0} >> (64 - 8 * bytes));
                read.size = qsizetype(8 * i) + bytes;
            }
            read.words[i] = word;
            marks |= zeroBytes(word ^ Ampersands) | zeroBytes(word ^ Angles);
            hash = (hash ^ word) * 0xff51afd7ed558ccdu;
            if (zero) {
                read.hash = hash;
                read.marked = marks != 0;
                return read;
            }
        }
        return read;
    }
};

/// Builds the trees of the XML that layouts, drawings and sheets are written in from what pugixml reads: elements,
/// attributes in either quote, text, character references and the five named entities, CDATA sections, comments, and
/// a declaration or processing instructions, which are skipped. A document type, which could define entities of its
/// own, is refused, and so are an attribute given twice, text outside the root and what pugixml lets through where a
/// reference stands (`checkAsWritten`). Every element gets the line on which its start tag ends, counted from
/// pugixml's offsets into the document: a line ends at "\n", "\r\n" or "\r". A builder reads one document, and is
/// left half-way through its lists when that document is refused.
class Builder {
public:
    explicit Builder(const QByteArray& document)
        : _document(document), _copy(document), _hasCarriageReturns(document.contains('\r')),
          _ampersands(document.contains('&')), _brackets(document.contains(']')),
          _referencesCharacters(_ampersands && document.contains("&#")), _sharedBits(sharedBitsFor(document.size())),
          _shared(std::make_unique<Known[]>(std::size_t{1} << _sharedBits)) {}

    Copy& copy() { return _copy; }

    XmlElement build(const pugi::xml_document& document) {
        pugi::xml_node root;
        for (const pugi::xml_node node : document.children()) {
            if (node.type() == pugi::node_doctype)
                fail(node.offset_debug(), "A document type is not allowed.");
            if (node.type() == pugi::node_element) {
                if (root)
                    fail(node.offset_debug(), "Extra content at end of document.");
                root = node;
            } else if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
                if (!isBlank(node.value()))
                    fail(node.offset_debug(), root ? "Extra content at end of document." : "Start tag expected.");
            }
        }
        if (!root)
            fail(_document.size(), "Premature end of document.");
        return element(root, 0);
    }

    /// The line on which the byte at `offset` lies.
    int lineAt(qsizetype offset) const {
        int line = 1;
        countLines(0, std::min(offset, _document.size()), line);
        return line;
    }

    [[noreturn]] void fail(qsizetype offset, const char* fault) const {
        throw Error("line ", lineAt(offset), ": ", fault);
    }

private:
    static constexpr int MaxDepth = 100;
    /// A slot of the table of shared texts for every 128 bytes of the document, from 64 to 2048 slots.
    static int sharedBitsFor(qsizetype size) { return std::clamp(int(std::bit_width(std::size_t(size) / 128)), 6, 11); }

    static bool isBlank(const char* text) {
        for (; *text; ++text) {
            if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r')
                return false;
        }
        return true;
    }

    /// Adds to `line` the line ends in [from, to). "\r" ends one unless "\n" follows it, which then does.
    void countLines(qsizetype from, qsizetype to, int& line) const {
        const char* const bytes = _document.constData();
        const qsizetype size = _document.size();
        if (!_hasCarriageReturns) {
            for (const char* at = bytes + from;
                 (at = static_cast<const char*>(std::memchr(at, '\n', to - (at - bytes)))); ++at)
                ++line;
            return;
        }
        for (qsizetype at = from; at < to; ++at) {
            if (bytes[at] == '\n' || (bytes[at] == '\r' && (at + 1 == size || bytes[at + 1] != '\n')))
                ++line;
        }
    }

    /// Where the '>' that ends the start tag whose name begins at `offset` lies. Past its last attribute's value, or
    /// its name if it has none, only blanks and '/' may come before it.
    qsizetype endOfStartTag(qsizetype offset, const char* lastValue) const {
        const char* const bytes = _document.constData();
        const qsizetype size = _document.size();
        qsizetype at = offset;
        if (const qsizetype value = lastValue ? _copy.offsetOf(lastValue) : -1;
            value > 0 && value < size && (bytes[value - 1] == '"' || bytes[value - 1] == '\'')) {
            const void* closing = std::memchr(bytes + value, bytes[value - 1], std::size_t(size - value));
            at = closing ? static_cast<const char*>(closing) - bytes : size;
        }
        const void* end = std::memchr(bytes + at, '>', std::size_t(size - at));
        return end ? static_cast<const char*>(end) - bytes : size;
    }

    /// The line on which the start tag whose name begins at `offset` ends. Start tags come in the order of the
    /// elements, so the lines are counted once for the whole document.
    int lineOfStartTag(qsizetype offset, const char* lastValue) {
        const qsizetype end = endOfStartTag(offset, lastValue);
        if (end > _counted) {
            countLines(_counted, end, _line);
            _counted = end;
        }
        return _line;
    }

    /// A document names the same few tags and attributes, and gives them the same few values, over and over, so a
    /// short text is shared with the last one like it, found through a small table.
    QString shared(const ShortText& text, const char* bytes) {
        Known& slot = _shared[text.hash >> (64 - _sharedBits)];
        if (!slot.is(text))
            slot = {text.words, text.size, QString::fromUtf8(bytes, text.size)};
        return slot.string;
    }

    QString name(const char* text) {
        if (_copy.offsetOf(text) >= 0) {
            if (const ShortText read = ShortText::at(text); read.size >= 0)
                return shared(read, text);
        }
        return QString::fromUtf8(text);
    }

    /// Whether `name` (what lies between "&" and ";") is one of the five named entities or a reference to a character
    /// that XML allows.
    static bool isReference(std::string_view name) {
        if (name == "lt" || name == "gt" || name == "amp" || name == "quot" || name == "apos")
            return true;
        if (!name.starts_with('#'))
            return false;
        const bool hex = name.starts_with("#x");
        const QByteArrayView digits = QByteArrayView(name).sliced(hex ? 2 : 1);
        bool ok = !digits.isEmpty();
        for (const char digit : digits)
            ok = ok && (std::isdigit(static_cast<unsigned char>(digit)) ||
                        (hex && std::isxdigit(static_cast<unsigned char>(digit))));
        const uint code = ok ? digits.toUInt(&ok, hex ? 16 : 10) : 0;
        return ok && (code == 0x9 || code == 0xa || code == 0xd || (code >= 0x20 && code <= 0xd7ff) ||
                      (code >= 0xe000 && code <= 0xfffd) || (code >= 0x10000 && code <= 0x10ffff));
    }

    /// Refuses what pugixml lets through in text or an attribute's value, as the document has it from `offset` on: a
    /// reference that is none of those, which it keeps as it stands, or one to a character that XML does not allow,
    /// '<' in a value, and "]]>" in text. `element` is where the element that holds it starts, which a fault names.
    void checkAsWritten(qsizetype offset, bool attribute, qsizetype element) const {
        const char* const bytes = _document.constData();
        const qsizetype size = _document.size();
        if (offset < 0 || (attribute && offset == 0))
            return;
        const char* const end = [&] {
            const void* found =
                std::memchr(bytes + offset, attribute ? bytes[offset - 1] : '<', std::size_t(size - offset));
            return found ? static_cast<const char*>(found) : bytes + size;
        }();
        const std::string_view text(bytes + offset, std::size_t(end - bytes - offset));
        if (attribute && text.find('<') != std::string_view::npos)
            fail(element, "'<' is not allowed in an attribute value.");
        if (!attribute && text.find("]]>") != std::string_view::npos)
            fail(element, "Sequence ']]>' not allowed in content.");
        for (std::size_t reference = text.find('&'); reference != std::string_view::npos;
             reference = text.find('&', reference + 1)) {
            const std::size_t close = text.find(';', reference + 1);
            if (close == std::string_view::npos || close - reference - 1 > 12)
                fail(element, "Invalid entity reference.");
            if (!isReference(text.substr(reference + 1, close - reference - 1)))
                fail(element, "Entity not declared or not a character that XML allows.");
        }
    }

    /// An attribute's value or text as pugixml made it: references replaced, line ends and blanks made plain. Only
    /// one that holds what a reference may have made is checked as it was written, or every one in a document with
    /// references to characters, whose results pugixml does not check. A '&' or ']' can only have come from a
    /// document that holds one.
    QString attributeValue(const char* made, qsizetype element) {
        const qsizetype offset = _copy.offsetOf(made);
        if (offset >= 0) {
            if (const ShortText read = ShortText::at(made); read.size >= 0) {
                if (_referencesCharacters || read.marked)
                    checkAsWritten(offset, true, element);
                return shared(read, made);
            }
        }
        const std::size_t size = std::strlen(made);
        if (_referencesCharacters || (_ampersands && std::memchr(made, '&', size)) || std::memchr(made, '<', size))
            checkAsWritten(offset, true, element);
        return QString::fromUtf8(made, qsizetype(size));
    }

    QString text(const char* made, qsizetype element) {
        const std::size_t size = std::strlen(made);
        if (_referencesCharacters || (_ampersands && std::memchr(made, '&', size)) ||
            ((_ampersands || _brackets) && std::memchr(made, ']', size)))
            checkAsWritten(_copy.offsetOf(made), false, element);
        return QString::fromUtf8(made, qsizetype(size));
    }

    /// Whether an attribute of the element being built already has `name`. A few are compared in turn, and many
    /// through `_names`, so that no element costs the square of their number.
    bool isRedefined(const QString& name) {
        constexpr std::size_t Many = 16;
        if (_attributes.size() < Many)
            return std::ranges::any_of(_attributes, [&](const auto& each) { return each.first == name; });
        if (_attributes.size() == Many) {
            _names.clear();
            for (const auto& each : _attributes)
                _names.insert(each.first);
        }
        const qsizetype before = _names.size();
        _names.insert(name);
        return _names.size() == before;
    }

    /// An element's attributes are gathered in `_attributes`, and its children at the end of `_built`, so that each
    /// list is made once at its size.
    XmlElement element(const pugi::xml_node node, int depth) {
        const char* const tag = node.name();
        const qsizetype offset = std::max<qsizetype>(_copy.offsetOf(tag), 0);
        if (depth > MaxDepth)
            fail(offset, "nested too deeply");
        XmlElement element{.tag = name(tag)};
        const char* lastValue = nullptr;
        for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
             attribute = attribute.next_attribute()) {
            QString attributeName = name(attribute.name());
            if (isRedefined(attributeName))
                fail(offset, "Attribute redefined.");
            lastValue = attribute.value();
            _attributes.emplace_back(std::move(attributeName), attributeValue(lastValue, offset));
        }
        element.line = lineOfStartTag(offset, lastValue);
        element.attributes.assign(std::make_move_iterator(_attributes.begin()),
                                  std::make_move_iterator(_attributes.end()));
        _attributes.clear();

        const std::size_t first = _built.size();
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            switch (child.type()) {
            case pugi::node_element: _built.push_back(this->element(child, depth + 1)); break;
            case pugi::node_pcdata: element.text.append(text(child.value(), offset)); break;
            case pugi::node_cdata: element.text.append(QString::fromUtf8(child.value())); break;
            case pugi::node_doctype: fail(child.offset_debug(), "Unexpected declaration.");
            default: break;
            }
        }
        const auto children = std::span(_built).subspan(first);
        element.children.assign(std::make_move_iterator(children.begin()), std::make_move_iterator(children.end()));
        _built.erase(_built.begin() + qsizetype(first), _built.end());
        return element;
    }

    const QByteArray& _document;
    Copy _copy;
    const bool _hasCarriageReturns;
    const bool _ampersands;
    const bool _brackets;
    const bool _referencesCharacters;
    qsizetype _counted = 0;
    int _line = 1;

    struct Known {
        std::array<std::uint64_t, 4> words{};
        qsizetype size = -1;
        QString string;

        /// Whether `text` is the one kept here, compared a word at a time.
        bool is(const ShortText& text) const {
            if (size != text.size)
                return false;
            std::uint64_t differs = 0;
            for (std::size_t i = 0, count = std::size_t(size) / 8 + 1; i < count; ++i)
                differs |= words[i] ^ text.words[i];
            return differs == 0;
        }
    };
    const int _sharedBits;
    std::unique_ptr<Known[]> _shared;

    std::vector<std::pair<QString, QString>> _attributes;
    QSet<QString> _names;
    std::vector<XmlElement> _built;
};

/// Where the document first breaks UTF-8 or holds a character that XML does not allow anywhere (a control character
/// other than a blank, U+FFFE or U+FFFF), or -1. Plain ASCII text is passed over 32 or 8 bytes at a time.
struct BadByte {
    qsizetype at = -1;
    const char* fault = nullptr;
};

BadByte firstBadByte(const QByteArray& document) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(document.constData());
    const qsizetype size = document.size();
    const auto following = [&](qsizetype at, int count) {
        for (int i = 1; i <= count; ++i) {
            if (at + i >= size || (bytes[at + i] & 0xc0) != 0x80)
                return false;
        }
        return true;
    };
    // 0x80 in each byte of `word` that has its high bit set or is below 0x20.
    const auto unusual = [](std::uint64_t word) { return (word | ~((word | Highs) - 0x20 * Ones)) & Highs; };
    // Whether one of the 32 bytes at `at` is: as signed bytes, those with the high bit set are below 0x20 too.
    const auto unusualIn32 = [&](qsizetype at) {
        using Block = signed char __attribute__((vector_size(16)));
        Block low, high;
        std::memcpy(&low, bytes + at, sizeof low);
        std::memcpy(&high, bytes + at + sizeof low, sizeof high);
        const Block found = (low < 0x20) | (high < 0x20);
        std::uint64_t halves[2];
        std::memcpy(halves, &found, sizeof halves);
        return (halves[0] | halves[1]) != 0;
    };
    qsizetype at = 0;
    while (at < size) {
        if (at + 32 <= size && !unusualIn32(at)) {
            at += 32;
            continue;
        }
        if (at + 8 <= size) {
            std::uint64_t word;
            std::memcpy(&word, bytes + at, 8);
            if (unusual(word) == 0) {
                at += 8;
                continue;
            }
        }
        const unsigned char c = bytes[at];
        int length = 1;
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                return {at, "Invalid XML character."};
        } else if (c < 0xc2 || c > 0xf4) {
            return {at, "Encountered incorrectly encoded content."};
        } else {
            length = c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
            if (!following(at, length - 1))
                return {at, "Encountered incorrectly encoded content."};
            const unsigned char next = bytes[at + 1];
            // Too long a form, a surrogate, or past U+10FFFF.
            if ((c == 0xe0 && next < 0xa0) || (c == 0xed && next >= 0xa0) || (c == 0xf0 && next < 0x90) ||
                (c == 0xf4 && next >= 0x90))
                return {at, "Encountered incorrectly encoded content."};
            if (c == 0xef && next == 0xbf && (bytes[at + 2] & 0xfe) == 0xbe)
                return {at, "Invalid XML character."};
        }
        at += length;
    }
    return {};
}

const char* faultOf(const pugi::xml_parse_result& result, bool atEnd) {
    if (atEnd)
        return "Premature end of document.";
    switch (result.status) {
    case pugi::status_end_element_mismatch: return "Opening and ending tag mismatch.";
    case pugi::status_bad_doctype: return "A document type is not allowed.";
    case pugi::status_out_of_memory: return "Out of memory.";
    default: return result.description();
    }
}

} // namespace

XmlElement XmlElement::parse(const QByteArray& document) {
    Builder builder(document);
    if (const BadByte bad = firstBadByte(document); bad.fault)
        builder.fail(bad.at, bad.fault);

    // Text outside the root is kept, as a fragment's, so that the builder can refuse it.
    constexpr unsigned options =
        pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_fragment | pugi::parse_doctype;
    pugi::xml_document tree;
    // In place pugixml writes a zero over the last byte it is given, which must be the copy's own terminating zero
    // rather than the document's last character.
    const pugi::xml_parse_result result =
        tree.load_buffer_inplace(builder.copy().data(), builder.copy().size() + 1, options, pugi::encoding_utf8);
    if (!result) {
        // An element left open is reported at the last byte, one closed by another's end tag at the tag's name.
        const qsizetype at = result.offset;
        const bool atEnd = at >= document.size() - 1 && (result.status != pugi::status_end_element_mismatch || at < 2 ||
                                                         !QByteArrayView(document).sliced(at - 2).startsWith("</"));
        builder.fail(atEnd ? document.size() : at, faultOf(result, atEnd));
    }
    return builder.build(tree);
}

QString XmlElement::attribute(QStringView name) const {
    const auto found = std::ranges::find_if(
        attributes, [name](const auto& each) { return each.first.size() == name.size() && each.first == name; });
    return found == attributes.end() ? QString() : found->second;
}

} // namespace kestu
