#include "platform/XmlElement.h"

#include "platform/Numbers.h"
#include "platform/Strings.h"

#include <QSet>

#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace kestu {
namespace {

/// Whether "&#" stands anywhere in `document`. The drawings that the bake writes are CDATA, so '&' is rare in layouts.
bool referencesCharacters(const QByteArray& document) {
    for (qsizetype at = document.indexOf('&'); at >= 0 && at + 1 < document.size();
         at = document.indexOf('&', at + 1)) {
        if (document[at + 1] == '#')
            return true;
    }
    return false;
}

/// Builds the trees of the XML that layouts, drawings and sheets are written in from what pugixml reads: elements,
/// attributes in either quote, text, character references and the five named entities, CDATA sections, comments, and
/// a declaration or processing instructions, which are skipped. A document type, which could define entities of its
/// own, is refused, and so are an attribute given twice, text outside the root and what pugixml lets through where a
/// reference stands (`checkAsWritten`). Every element gets the line on which its start tag ends, counted from
/// pugixml's offsets into the document: a line ends at "\n", "\r\n" or "\r".
class Builder {
public:
    explicit Builder(const QByteArray& document)
        : _document(document),
          _hasCarriageReturns(std::memchr(document.constData(), '\r', std::size_t(document.size())) != nullptr),
          _referencesCharacters(referencesCharacters(document)) {}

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

    /// Where the '>' that ends the start tag of `node` lies. Past its last attribute's value, or its name if it has
    /// none, only blanks and '/' may come before it.
    qsizetype endOfStartTag(const pugi::xml_node node, qsizetype offset) const {
        const char* const bytes = _document.constData();
        const qsizetype size = _document.size();
        qsizetype at = offset;
        if (const pugi::xml_attribute last = node.last_attribute()) {
            const qsizetype value = offsetOf(last.value(), node, offset);
            if (value > 0 && value < size && (bytes[value - 1] == '"' || bytes[value - 1] == '\'')) {
                const void* closing = std::memchr(bytes + value, bytes[value - 1], std::size_t(size - value));
                at = closing ? static_cast<const char*>(closing) - bytes : size;
            }
        }
        const void* end = std::memchr(bytes + at, '>', std::size_t(size - at));
        return end ? static_cast<const char*>(end) - bytes : size;
    }

    /// The line on which the start tag of `node`, whose name begins at `offset`, ends. Start tags come in the order of
    /// the elements, so the lines are counted once for the whole document.
    int lineOfStartTag(const pugi::xml_node node, qsizetype offset) {
        const qsizetype end = endOfStartTag(node, offset);
        if (end > _counted) {
            countLines(_counted, end, _line);
            _counted = end;
        }
        return _line;
    }

    /// A document names the same few tags and attributes, and gives them the same few values, over and over, so a
    /// short text is shared with the last one like it, found through a small table.
    QString shared(QByteArrayView text) {
        constexpr qsizetype Short = 32;
        if (text.size() > Short)
            return QString::fromUtf8(text);
        std::uint32_t hash = 2166136261u;
        for (const char c : text)
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        Known& slot = _shared[hash % _shared.size()];
        if (slot.text != text)
            slot = {text, QString::fromUtf8(text)};
        return slot.string;
    }

    QString name(const char* text) { return shared(QByteArrayView(text, qsizetype(std::strlen(text)))); }

    /// Where `value` stood in the document: pugixml reads its copy of the document in place, and replaces what is in
    /// a value there, so each value starts where it stood, just after an attribute's opening quote.
    qsizetype offsetOf(const char* value, const pugi::xml_node element, qsizetype elementOffset) const {
        const auto base = reinterpret_cast<std::uintptr_t>(element.name()) - std::uintptr_t(elementOffset);
        const auto offset = qsizetype(reinterpret_cast<std::uintptr_t>(value) - base);
        return offset >= 0 && offset <= _document.size() ? offset : -1;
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

    /// Text or an attribute's value as pugixml made it: references replaced, line ends and blanks made plain. Only
    /// a value that holds what a reference may have made is checked as it was written, or every value of a document
    /// with references to characters, whose results pugixml does not check.
    QString value(const char* made, bool attribute, qsizetype offset, qsizetype element) {
        const std::size_t size = std::strlen(made);
        if (_referencesCharacters || std::memchr(made, '&', size) || std::memchr(made, attribute ? '<' : ']', size))
            checkAsWritten(offset, attribute, element);
        const QByteArrayView text(made, qsizetype(size));
        return attribute ? shared(text) : QString::fromUtf8(text);
    }

    /// A few attributes are compared in turn, and many through `names`, so that no element costs the square of
    /// their number.
    static bool isRedefined(const XmlElement& element, const QString& name, QSet<QString>& names) {
        constexpr int Many = 16;
        const int count = sizeOf(element.attributes);
        if (count < Many)
            return std::ranges::any_of(element.attributes, [&](const auto& each) { return each.first == name; });
        if (count == Many) {
            for (const auto& each : element.attributes)
                names.insert(each.first);
        }
        const qsizetype before = names.size();
        names.insert(name);
        return names.size() == before;
    }

    XmlElement element(const pugi::xml_node node, int depth) {
        const qsizetype offset = node.offset_debug();
        if (depth > MaxDepth)
            fail(offset, "nested too deeply");
        XmlElement element{.tag = name(node.name()), .line = lineOfStartTag(node, offset)};
        const auto attributes = node.attributes();
        element.attributes.reserve(std::size_t(std::distance(attributes.begin(), attributes.end())));
        QSet<QString> names;
        for (const pugi::xml_attribute attribute : attributes) {
            QString attributeName = name(attribute.name());
            if (isRedefined(element, attributeName, names))
                fail(offset, "Attribute redefined.");
            const char* made = attribute.value();
            element.attributes.emplace_back(std::move(attributeName),
                                            value(made, true, offsetOf(made, node, offset), offset));
        }
        const auto children = node.children();
        element.children.reserve(std::size_t(std::ranges::count_if(
            children, [](const pugi::xml_node child) { return child.type() == pugi::node_element; })));
        for (const pugi::xml_node child : children) {
            switch (child.type()) {
            case pugi::node_element: element.children.push_back(this->element(child, depth + 1)); break;
            case pugi::node_pcdata:
                element.text.append(value(child.value(), false, child.offset_debug(), offset));
                break;
            case pugi::node_cdata: element.text.append(QString::fromUtf8(child.value())); break;
            case pugi::node_doctype: fail(child.offset_debug(), "Unexpected declaration.");
            default: break;
            }
        }
        return element;
    }

    const QByteArray& _document;
    const bool _hasCarriageReturns;
    const bool _referencesCharacters;
    qsizetype _counted = 0;
    int _line = 1;

    /// A text made from a view into the copy of the document that pugixml reads, which outlives the builder.
    struct Known {
        QByteArrayView text;
        QString string;
    };
    std::array<Known, 512> _shared;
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
    constexpr std::uint64_t Ones = 0x0101010101010101, Highs = 0x8080808080808080;
    const auto following = [&](qsizetype at, int count) {
        for (int i = 1; i <= count; ++i) {
            if (at + i >= size || (bytes[at + i] & 0xc0) != 0x80)
                return false;
        }
        return true;
    };
    // 0x80 in each byte of `word` that has its high bit set or is below 0x20.
    const auto unusual = [](std::uint64_t word) { return (word | ~((word | Highs) - 0x20 * Ones)) & Highs; };
    qsizetype at = 0;
    while (at < size) {
        if (at + 32 <= size) {
            std::uint64_t words[4];
            std::memcpy(words, bytes + at, 32);
            if ((unusual(words[0]) | unusual(words[1]) | unusual(words[2]) | unusual(words[3])) == 0) {
                at += 32;
                continue;
            }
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
    // pugixml reads a copy of the reader's own in place, so that what it leaves there outlives the builder.
    QByteArray copy;
    copy.reserve(document.size() + 1);
    copy.append(document);
    Builder builder(document);
    if (const BadByte bad = firstBadByte(document); bad.fault)
        builder.fail(bad.at, bad.fault);

    // Text outside the root is kept, as a fragment's, so that the builder can refuse it.
    constexpr unsigned options =
        pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_fragment | pugi::parse_doctype;
    pugi::xml_document tree;
    // In place pugixml writes a zero over the last byte it is given, which must be the copy's own terminating zero
    // rather than the document's last character; reserved, so that an empty copy has one of its own to write.
    const pugi::xml_parse_result result =
        tree.load_buffer_inplace(copy.data(), std::size_t(copy.size()) + 1, options, pugi::encoding_utf8);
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
