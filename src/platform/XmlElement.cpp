// The layout reader: pugixml reads a copy of the document in place, and `Builder` walks its nodes into `XmlElement`
// trees. pugixml reads more than XML allows, so the reader refuses on its own what pugixml lets through, as Qt's XML
// reader does (the xml fuzz target holds the two to each other), and three things that XML allows:
//
//   refused                                              why
//   ---------------------------------------------------  ------------------------------------------------------------
//   A document type.                                     Its entities could grow a small file into a huge tree.
//   Elements nested more than 100 deep.                  The tree is built by recursion, which must fit the stack.
//   An encoding other than UTF-8, unless the document    Only UTF-8 is decoded, which reads a document of ASCII as
//   is ASCII alone and the encoding keeps each byte.     any encoding that keeps ASCII does (sheet lists declare
//                                                        Latin-1, windows-1252, GBK and the like).
//   A byte that breaks UTF-8; a control character other  pugixml copies bytes as they come. XML allows none of these.
//   than a blank, U+FFFE or U+FFFF (`firstBadByte`).
//   No root, a second root, or outside the root, a       pugixml reads a fragment here, so that these show. It gives
//   CDATA section or text other than blanks as written.  text with references replaced, so "&#32;" reads as a blank.
//   An attribute given twice.                            pugixml keeps both; a lookup would find the first.
//   A reference that is none of the five entities, or    pugixml keeps an unknown one as written, and does not check
//   to a character that XML does not allow.              what a character reference gives.
//   '<' in a value; "]]>" in text.                       pugixml takes them as other characters.
//   A name that XML does not allow, or one with ':'      pugixml takes any character past ASCII in a name, and any
//   other than once between two parts.                   ':', which namespaces allow once between two parts.
//   "--" in a comment, or a comment that ends in '-'.    pugixml lets them stand, ending a comment at "-->".
//   A declaration that does not open the document or     pugixml takes one anywhere, its name in any case, with any
//   is not `version="1.0"`, then maybe `encoding`,       attributes, and replaces references in their values.
//   then maybe `standalone` "yes" or "no", each once
//   and as written, without references.
//   A processing instruction named `xml` in any case,    pugixml reads it as any other instruction.
//   or whose name XML does not allow or holds ':'.
//   A '<' that ends the document.                        pugixml passes over it, after blanks, as over nothing.

#include "platform/XmlElement.h"

#include "platform/Strings.h"

#include <QHash>
#include <QSet>
#include <QStringConverter>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <pugixml.hpp>
#include <string_view>

namespace kestu {
namespace {

/// What `text` says in UTF-8. `QString::fromUtf8` drops a byte order mark at the start, which in a name, value or
/// text is a character of it.
QString fromUtf8(QByteArrayView text) {
    if (!text.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(text);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(text);
}

/// Builds the trees of the XML that layouts, drawings and sheets are written in from what pugixml reads: elements,
/// attributes in either quote, text, character references and the five named entities, CDATA sections, comments, and
/// a declaration or processing instructions, which are skipped. It refuses what the table above lists, but for the
/// bytes that `firstBadByte` checks first. Every element gets the line on which its start tag ends, counted from where
/// its names and values lie in the copy that pugixml reads in place: a line ends at "\n", "\r\n" or "\r".
class Builder {
public:
    explicit Builder(const QByteArray& document)
        : _document(document), _copy(std::make_unique_for_overwrite<char[]>(std::size_t(document.size()) + 1)) {
        std::memcpy(_copy.get(), document.constData(), std::size_t(document.size()));
        _copy[std::size_t(document.size())] = '\0';
    }

    /// The copy for pugixml to read in place, with its terminating zero: pugixml writes a zero over the last byte it
    /// is given, which must be that one rather than the document's last character.
    char* copy() { return _copy.get(); }
    std::size_t copySize() const { return std::size_t(_document.size()) + 1; }

    XmlElement build(const pugi::xml_document& document) {
        pugi::xml_node root;
        for (const pugi::xml_node node : document.children()) {
            if (node.type() == pugi::node_doctype)
                fail(node.offset_debug(), "A document type is not allowed.");
            if (node.type() == pugi::node_element) {
                if (root)
                    fail(node.offset_debug(), "Extra content at end of document.");
                root = node;
            } else if (node.type() == pugi::node_cdata ||
                       (node.type() == pugi::node_pcdata && !isBlankAsWritten(node.value()))) {
                fail(node.offset_debug(), root ? "Extra content at end of document." : "Start tag expected.");
            } else if (node.type() == pugi::node_declaration) {
                checkDeclaration(node);
            }
            checkAside(node);
        }
        // pugixml passes over a '<' that ends the document after blanks as if nothing stood there.
        if (!root || _document.endsWith('<'))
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

    /// Whether text that pugixml made at `made` is blanks alone as the document has it, up to the next '<': XML allows
    /// only blanks outside the root, and pugixml replaces references, so that "&#32;" or "&#x0;" reads as blank.
    bool isBlankAsWritten(const char* made) const {
        const qsizetype offset = offsetOf(made);
        if (offset < 0)
            return false;
        for (const char c : QByteArrayView(_document).sliced(offset)) {
            if (c == '<')
                break;
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                return false;
        }
        return true;
    }

    /// Where `text`, a name or value that pugixml left in the copy, stood in the document, or -1.
    qsizetype offsetOf(const char* text) const {
        const auto at = reinterpret_cast<std::uintptr_t>(text) - reinterpret_cast<std::uintptr_t>(_copy.get());
        return at <= std::uintptr_t(_document.size()) ? qsizetype(at) : -1;
    }

    /// Adds to `line` the line ends in [from, to). "\r" ends one unless "\n" follows it, which then does.
    void countLines(qsizetype from, qsizetype to, int& line) const {
        const char* const bytes = _document.constData();
        const char* const end = bytes + to;
        for (const char* at = bytes + from; (at = static_cast<const char*>(std::memchr(at, '\n', end - at))); ++at)
            ++line;
        for (const char* at = bytes + from; (at = static_cast<const char*>(std::memchr(at, '\r', end - at))); ++at) {
            if (at + 1 == bytes + _document.size() || at[1] != '\n')
                ++line;
        }
    }

    /// Where the '>' that ends the start tag whose name begins at `offset` lies. Past its last attribute's value, or
    /// its name if it has none, only blanks and '/' may come before it.
    qsizetype endOfStartTag(qsizetype offset, const char* lastValue) const {
        const char* const bytes = _document.constData();
        const qsizetype size = _document.size();
        qsizetype at = offset;
        if (const qsizetype value = lastValue ? offsetOf(lastValue) : -1;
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

    /// Whether `c` may begin a name, or with `first` false, stand in one after its first character; ':' aside.
    static bool isNameCharacter(char32_t c, bool first) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || (c >= 0xc0 && c <= 0xd6) ||
            (c >= 0xd8 && c <= 0xf6) || (c >= 0xf8 && c <= 0x2ff) || (c >= 0x370 && c <= 0x37d) ||
            (c >= 0x37f && c <= 0x1fff) || c == 0x200c || c == 0x200d || (c >= 0x2070 && c <= 0x218f) ||
            (c >= 0x2c00 && c <= 0x2fef) || (c >= 0x3001 && c <= 0xd7ff) || (c >= 0xf900 && c <= 0xfdcf) ||
            (c >= 0xfdf0 && c <= 0xfffd) || (c >= 0x10000 && c <= 0xeffff))
            return true;
        return !first && ((c >= '0' && c <= '9') || c == '-' || c == '.' || c == 0xb7 || (c >= 0x300 && c <= 0x36f) ||
                          c == 0x203f || c == 0x2040);
    }

    /// Whether `name` is a name that XML allows, with at most one ':', between two parts, as namespaces have it.
    /// pugixml takes any character past ASCII in a name.
    static bool isName(const QString& name) {
        bool first = true;
        int colons = 0;
        for (const char32_t c : name.toUcs4()) {
            if (c == ':') {
                if (first || ++colons > 1)
                    return false;
                first = true;
            } else if (!isNameCharacter(c, first)) {
                return false;
            } else {
                first = false;
            }
        }
        return !first;
    }

    /// A document names the same few tags and attributes over and over, so each name is made and checked once and
    /// shared. `element` is where the element that holds it starts, which a fault names.
    QString name(const char* text, qsizetype element) {
        const QByteArrayView name(text, qsizetype(std::strlen(text)));
        if (const auto known = _names.constFind(name); known != _names.cend())
            return *known;
        QString made = fromUtf8(name);
        if (!isName(made))
            fail(element, "Invalid XML name.");
        return *_names.insert(name, std::move(made));
    }

    /// Refuses a comment that holds "--" or ends in '-', and a processing instruction named as the declaration is,
    /// or with a name that XML does not allow or that holds ':', which pugixml reads as it does any other.
    void checkAside(const pugi::xml_node node) const {
        if (node.type() == pugi::node_comment) {
            const std::string_view text = node.value();
            if (text.find("--") != std::string_view::npos || text.ends_with('-'))
                fail(node.offset_debug(), "Sequence '--' is not allowed in a comment.");
        } else if (node.type() == pugi::node_pi) {
            const QByteArrayView name(node.name());
            if (name.compare("xml", Qt::CaseInsensitive) == 0)
                fail(node.offset_debug(), "XML declaration not at start of document.");
            if (name.contains(':') || !isName(fromUtf8(name)))
                fail(node.offset_debug(), "Invalid processing instruction name.");
        }
    }

    static bool isAscii(QByteArrayView bytes) {
        return std::ranges::none_of(bytes, [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
    }

    /// Whether `name` is written as XML writes an encoding's name: a letter, then letters, digits, '.', '_' and '-'.
    static bool isEncodingName(std::string_view name) {
        const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
        return !name.empty() && isLetter(name.front()) && std::ranges::all_of(name, [&](char c) {
            return isLetter(c) || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        });
    }

    /// Whether the document reads in `encoding` as it does in UTF-8, which is all that is decoded: any document does
    /// in UTF-8, and in another only one of ASCII alone that it keeps as it is, as Latin-1, windows-1252, GBK and
    /// Shift_JIS do. The whole document is decoded, since some encodings, such as UTF-7, shift on runs of ASCII. Qt's
    /// converters, and ICU's past Qt's own few, know an encoding by any of its names, in any case.
    bool readsAsDeclared(const char* encoding) const {
        if (QStringConverter::encodingForName(encoding) == QStringConverter::Utf8)
            return true;
        if (!isAscii(_document))
            return false;
        QStringDecoder decoder(encoding);
        return decoder.isValid() && QString(decoder(_document)) == QLatin1StringView(_document);
    }

    /// Refuses a declaration that does not open the document (after a byte order mark), or is not `version="1.0"`,
    /// then maybe an encoding that the document reads as (`readsAsDeclared`), then maybe `standalone` "yes" or "no",
    /// in that order and without references.
    void checkDeclaration(const pugi::xml_node node) const {
        const qsizetype offset = offsetOf(node.name());
        // pugixml takes the declaration's name in any case, which only a processing instruction's may differ in.
        if (std::string_view(node.name()) != "xml")
            fail(offset, "XML declaration not at start of document.");
        if (offset != qsizetype(sizeof "<?") - 1 + (QByteArrayView(_document).startsWith("\xEF\xBB\xBF") ? 3 : 0))
            fail(offset, "XML declaration not at start of document.");
        // pugixml replaces references in its values, which XML gives only as written. A value that runs past the
        // first "?>" is refused below anyway.
        const qsizetype end = _document.indexOf("?>", offset);
        if (QByteArrayView(_document).sliced(offset, (end < 0 ? _document.size() : end) - offset).contains('&'))
            fail(offset, "A reference is not allowed in the XML declaration.");
        pugi::xml_attribute attribute = node.first_attribute();
        if (std::string_view(attribute.name()) != "version" || std::string_view(attribute.value()) != "1.0")
            fail(offset, "Unsupported XML version.");
        attribute = attribute.next_attribute();
        if (attribute && std::string_view(attribute.name()) == "encoding") {
            if (!isEncodingName(attribute.value()))
                fail(offset, "Invalid encoding name.");
            // Only UTF-8 is decoded; sheet packers declare other encodings for their lists, which are in ASCII.
            if (!readsAsDeclared(attribute.value()))
                fail(offset, "Only UTF-8, or ASCII in an encoding that keeps it, is read.");
            attribute = attribute.next_attribute();
        }
        if (attribute && std::string_view(attribute.name()) == "standalone") {
            if (std::string_view(attribute.value()) != "yes" && std::string_view(attribute.value()) != "no")
                fail(offset, "Standalone accepts only yes or no.");
            attribute = attribute.next_attribute();
        }
        if (attribute)
            fail(offset, "Invalid attribute in XML declaration.");
    }

    /// Whether `name` (what lies between "&" and ";") is one of the five named entities or a reference to a character
    /// that XML allows.
    static bool isReference(std::string_view name) {
        if (name == "lt" || name == "gt" || name == "amp" || name == "quot" || name == "apos")
            return true;
        if (!name.starts_with('#'))
            return false;
        const bool hex = name.starts_with("#x");
        const std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty())
            return false;
        // Any number of digits may give it, leading zeros and all; past U+10FFFF none is a character.
        char32_t code = 0;
        for (const char digit : digits) {
            const int value = digit >= '0' && digit <= '9'          ? digit - '0'
                              : hex && digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                              : hex && digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                                    : -1;
            if (value < 0)
                return false;
            code = code * (hex ? 16 : 10) + char32_t(value);
            if (code > 0x10ffff)
                return false;
        }
        return code == 0x9 || code == 0xa || code == 0xd || (code >= 0x20 && code <= 0xd7ff) ||
               (code >= 0xe000 && code <= 0xfffd) || (code >= 0x10000 && code <= 0x10ffff);
    }

    /// Refuses what pugixml lets through in text or an attribute's value, as the document has it at `made`: a
    /// reference that is none of those, which it keeps as it stands, or one to a character that XML does not allow,
    /// whose result it does not check, '<' in a value, and "]]>" in text. `element` is where the element that holds
    /// it starts, which a fault names.
    void checkAsWritten(const char* made, bool attribute, qsizetype element) const {
        const char* const bytes = _document.constData();
        const qsizetype size = _document.size();
        const qsizetype offset = offsetOf(made);
        if (offset < 0 || (attribute && offset == 0))
            return;
        const void* found =
            std::memchr(bytes + offset, attribute ? bytes[offset - 1] : '<', std::size_t(size - offset));
        const std::string_view text(bytes + offset,
                                    std::size_t((found ? static_cast<const char*>(found) : bytes + size) - bytes) -
                                        std::size_t(offset));
        if (attribute && text.find('<') != std::string_view::npos)
            fail(element, "'<' is not allowed in an attribute value.");
        if (!attribute && text.find("]]>") != std::string_view::npos)
            fail(element, "Sequence ']]>' not allowed in content.");
        for (std::size_t reference = text.find('&'); reference != std::string_view::npos;
             reference = text.find('&', reference + 1)) {
            const std::size_t close = text.find(';', reference + 1);
            if (close == std::string_view::npos)
                fail(element, "Invalid entity reference.");
            if (!isReference(text.substr(reference + 1, close - reference - 1)))
                fail(element, "Entity not declared or not a character that XML allows.");
        }
    }

    /// A value or text as pugixml made it, references replaced and line ends and blanks made plain, once it is
    /// checked as it was written.
    QString value(const char* made, bool attribute, qsizetype element) const {
        checkAsWritten(made, attribute, element);
        return fromUtf8(made);
    }

    /// A few attributes are compared in turn, and many through `names`, so that no element costs the square of
    /// their number.
    static bool isRedefined(const XmlElement& element, const QString& name, QSet<QString>& names) {
        constexpr std::size_t Many = 16;
        if (element.attributes.size() < Many)
            return std::ranges::any_of(element.attributes, [&](const auto& each) { return each.first == name; });
        if (element.attributes.size() == Many) {
            for (const auto& each : element.attributes)
                names.insert(each.first);
        }
        const qsizetype before = names.size();
        names.insert(name);
        return names.size() == before;
    }

    XmlElement element(const pugi::xml_node node, int depth) {
        const qsizetype offset = std::max<qsizetype>(offsetOf(node.name()), 0);
        if (depth > MaxDepth)
            fail(offset, "nested too deeply");
        XmlElement element{.tag = name(node.name(), offset)};
        element.attributes.reserve(std::size_t(std::ranges::distance(node.attributes())));
        element.children.reserve(std::size_t(std::ranges::count_if(
            node.children(), [](const pugi::xml_node child) { return child.type() == pugi::node_element; })));
        QSet<QString> names;
        const char* lastValue = nullptr;
        for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
             attribute = attribute.next_attribute()) {
            QString attributeName = name(attribute.name(), offset);
            if (isRedefined(element, attributeName, names))
                fail(offset, "Attribute redefined.");
            lastValue = attribute.value();
            element.attributes.emplace_back(std::move(attributeName), value(lastValue, true, offset));
        }
        element.line = lineOfStartTag(offset, lastValue);
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            switch (child.type()) {
            case pugi::node_element: element.children.push_back(this->element(child, depth + 1)); break;
            case pugi::node_pcdata: element.text.append(value(child.value(), false, offset)); break;
            case pugi::node_cdata: element.text.append(fromUtf8(child.value())); break;
            case pugi::node_doctype:
            case pugi::node_declaration: fail(child.offset_debug(), "Unexpected declaration.");
            default: checkAside(child); break;
            }
        }
        return element;
    }

    const QByteArray& _document;
    std::unique_ptr<char[]> _copy;
    qsizetype _counted = 0;
    int _line = 1;
    /// Keyed by views into the copy.
    QHash<QByteArrayView, QString> _names;
};

/// Where the document first breaks UTF-8 or holds a character that XML does not allow anywhere (a control character
/// other than a blank, U+FFFE or U+FFFF), and why; `fault` is null if nowhere.
struct BadByte {
    qsizetype at = -1;
    const char* fault = nullptr;
};

/// Whether the `PlainBlock` bytes at `bytes` are all ASCII characters that XML allows. Without a way out of the loop
/// before its end, the compiler compares many bytes at a time.
constexpr qsizetype PlainBlock = 64;

bool isPlain(const unsigned char* bytes) {
    unsigned char unusual = 0;
    for (qsizetype i = 0; i < PlainBlock; ++i) {
        const unsigned char c = bytes[i];
        unusual |= (c >= 0x80) | ((c < 0x20) & (c != '\t') & (c != '\n') & (c != '\r'));
    }
    return unusual == 0;
}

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
    for (qsizetype at = 0; at < size;) {
        if (at + PlainBlock <= size && isPlain(bytes + at)) {
            at += PlainBlock;
            continue;
        }
        // A block that is not plain is read a character at a time, up to the first that ends past it.
        for (const qsizetype end = std::min(at + PlainBlock, size); at < end;) {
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

    // Text outside the root is kept, as a fragment's, and so are comments, the declaration and processing
    // instructions, so that the builder can refuse what pugixml lets through in them.
    constexpr unsigned options = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_fragment |
                                 pugi::parse_doctype | pugi::parse_comments | pugi::parse_declaration | pugi::parse_pi;
    pugi::xml_document tree;
    const pugi::xml_parse_result result =
        tree.load_buffer_inplace(builder.copy(), builder.copySize(), options, pugi::encoding_utf8);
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
