#include "platform/XmlElement.h"

#include "platform/Numbers.h"
#include "platform/Strings.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <string>
#include <string_view>

namespace kestu {
namespace {

/// Reads the XML that layouts, drawings and sheets are written in: elements, attributes in either quote, text,
/// character references and the five named entities, CDATA sections, comments, and a declaration or processing
/// instructions, which it skips. A document type, which could define entities of its own, is refused. It reads a
/// layout of half a megabyte in a few milliseconds, several times faster than a general reader.
class Reader {
public:
    explicit Reader(const QString& text) : _at(text.constData()), _end(_at + text.size()) {}

    XmlElement readDocument() {
        skipProlog();
        if (_at == _end)
            fail("Premature end of document.");
        if (*_at != u'<')
            fail("Start tag expected.");
        XmlElement root = readElement(0);
        skipMisc();
        if (_at != _end)
            fail("Extra content at end of document.");
        return root;
    }

    [[noreturn]] void fail(const char* fault) const { throw Error("line ", _line, ": ", fault); }

private:
    static constexpr int MaxDepth = 100;

    static bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

    static bool isNameStart(QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u':' || c.unicode() >= 0xc0;
    }

    static bool isNameChar(QChar c) {
        return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.' || c.unicode() == 0xb7;
    }

    /// Control characters other than blanks are not XML.
    void checkCharacter(QChar c) const {
        if (c.unicode() < 0x20 && !isBlank(c))
            fail("Invalid XML character.");
        if (c.unicode() == 0xfffe || c.unicode() == 0xffff)
            fail("Invalid XML character.");
    }

    bool startsWith(QLatin1StringView word) const {
        return _end - _at >= word.size() && QStringView(_at, word.size()) == word;
    }

    /// Moves past one character, counting lines. A line ends at "\n", "\r\n" or "\r".
    void step() {
        if (*_at == u'\n' || (*_at == u'\r' && (_at + 1 == _end || _at[1] != u'\n')))
            ++_line;
        ++_at;
    }

    void skipBlanks() {
        while (_at != _end && isBlank(*_at))
            step();
    }

    /// Moves past `until`, or fails at the end.
    void skipPast(QLatin1StringView until) {
        while (!startsWith(until)) {
            if (_at == _end)
                fail("Premature end of document.");
            checkCharacter(*_at);
            step();
        }
        _at += until.size();
    }

    void skipProlog() {
        if (_at != _end && *_at == QChar(0xfeff))
            ++_at;
        skipMisc();
        if (startsWith(QLatin1StringView("<!DOCTYPE")))
            fail("A document type is not allowed.");
    }

    /// Blanks, comments and processing instructions, between the elements of the top level.
    void skipMisc() {
        for (;;) {
            skipBlanks();
            if (startsWith(QLatin1StringView("<!--")))
                skipPast(QLatin1StringView("-->"));
            else if (startsWith(QLatin1StringView("<?")))
                skipPast(QLatin1StringView("?>"));
            else
                return;
        }
    }

    /// A document names the same few tags and attributes over and over, so each name is made once and shared.
    QString readName() {
        const QChar* start = _at;
        if (_at == _end || !isNameStart(*_at))
            fail("Invalid name.");
        while (_at != _end && isNameChar(*_at))
            ++_at;
        const QStringView name(start, _at - start);
        const auto known = _names.constFind(name);
        return known != _names.cend() ? *known : *_names.insert(name, name.toString());
    }

    /// Whether `name` is `word`, which is plain ASCII; compared here, since most references are one of five.
    static bool is(QStringView name, std::string_view word) {
        return name.size() == sizeOf(word) &&
               std::ranges::equal(name, word, [](QChar c, char w) { return c.unicode() == char16_t(w); });
    }

    /// Reads "&...;" into `into`.
    void readReference(std::u16string& into) {
        ++_at;
        const QChar* start = _at;
        while (_at != _end && *_at != u';' && _at - start < 12)
            ++_at;
        if (_at == _end || *_at != u';')
            fail("Invalid entity reference.");
        const QStringView name(start, _at - start);
        ++_at;
        if (is(name, "lt"))
            into += u'<';
        else if (is(name, "gt"))
            into += u'>';
        else if (is(name, "amp"))
            into += u'&';
        else if (is(name, "quot"))
            into += u'"';
        else if (is(name, "apos"))
            into += u'\'';
        else if (name.startsWith(u'#'))
            readCharacterReference(name.sliced(1), into);
        else
            fail("Entity not declared.");
    }

    void readCharacterReference(QStringView digits, std::u16string& into) {
        const bool hex = digits.startsWith(u'x');
        bool ok = false;
        const uint code = (hex ? digits.sliced(1) : digits).toUInt(&ok, hex ? 16 : 10);
        const bool allowed = code == 0x9 || code == 0xa || code == 0xd || (code >= 0x20 && code <= 0xd7ff) ||
                             (code >= 0xe000 && code <= 0xfffd) || (code >= 0x10000 && code <= 0x10ffff);
        if (!ok || !allowed)
            fail("Invalid character reference.");
        if (QChar::requiresSurrogates(code)) {
            into += QChar::highSurrogate(code);
            into += QChar::lowSurrogate(code);
        } else {
            into += char16_t(code);
        }
    }

    /// Text gathers in `_buffer`, which keeps its room from one run to the next, and becomes a string at once.
    QString takeBuffer() const { return QString(reinterpret_cast<const QChar*>(_buffer.data()), sizeOf(_buffer)); }

    /// Up to the closing quote. Blanks become spaces, as XML wants of attributes.
    QString readValue() {
        if (_at == _end || (*_at != u'"' && *_at != u'\''))
            fail("Expected a quoted attribute value.");
        const QChar quote = *_at++;
        _buffer.clear();
        for (;;) {
            const QChar* start = _at;
            while (_at != _end && *_at != quote && *_at != u'&' && *_at != u'<' && !isBlank(*_at)) {
                checkCharacter(*_at);
                ++_at;
            }
            _buffer.append(reinterpret_cast<const char16_t*>(start), _at - start);
            if (_at == _end)
                fail("Premature end of document.");
            if (*_at == quote) {
                ++_at;
                return takeBuffer();
            }
            if (*_at == u'<')
                fail("'<' is not allowed in an attribute value.");
            if (*_at == u'&') {
                readReference(_buffer);
            } else {
                // "\r\n" is one line end, hence one space.
                if (*_at == u'\r' && _at + 1 != _end && _at[1] == u'\n')
                    ++_at;
                step();
                _buffer += u' ';
            }
        }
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

    XmlElement readElement(int depth) {
        if (depth > MaxDepth)
            fail("nested too deeply");
        ++_at;
        XmlElement element{.tag = readName()};
        QSet<QString> names;
        for (;;) {
            const bool spaced = _at != _end && isBlank(*_at);
            skipBlanks();
            if (_at == _end)
                fail("Premature end of document.");
            if (*_at == u'>' || *_at == u'/')
                break;
            if (!spaced)
                fail("Expected a blank before an attribute.");
            QString name = readName();
            skipBlanks();
            if (_at == _end || *_at != u'=')
                fail("Expected '=' after an attribute's name.");
            ++_at;
            skipBlanks();
            QString value = readValue();
            if (isRedefined(element, name, names))
                fail("Attribute redefined.");
            element.attributes.emplace_back(std::move(name), std::move(value));
        }
        if (*_at == u'/') {
            ++_at;
            if (_at == _end || *_at != u'>')
                fail("Expected '>' after '/'.");
            ++_at;
            element.line = _line;
            return element;
        }
        ++_at;
        element.line = _line;
        readContent(element, depth);
        return element;
    }

    /// Text up to the next markup or the end, into `into`. References are replaced, and line ends become "\n".
    void readCharacters(QString& into) {
        _buffer.clear();
        while (_at != _end && *_at != u'<') {
            const QChar* start = _at;
            while (_at != _end && *_at != u'<' && *_at != u'&' && *_at != u'\r' && *_at != u']') {
                checkCharacter(*_at);
                if (*_at == u'\n')
                    ++_line;
                ++_at;
            }
            _buffer.append(reinterpret_cast<const char16_t*>(start), _at - start);
            if (_at == _end || *_at == u'<')
                break;
            if (*_at == u'&') {
                readReference(_buffer);
            } else if (*_at == u'\r') {
                step();
                if (_at != _end && *_at == u'\n')
                    ++_at;
                _buffer += u'\n';
            } else {
                if (startsWith(QLatin1StringView("]]>")))
                    fail("Sequence ']]>' not allowed in content.");
                _buffer += u']';
                ++_at;
            }
        }
        if (!_buffer.empty())
            into.append(takeBuffer());
    }

    /// The text and the children, and the end tag.
    void readContent(XmlElement& element, int depth) {
        for (;;) {
            readCharacters(element.text);
            if (_at == _end)
                fail("Premature end of document.");
            if (startsWith(QLatin1StringView("</"))) {
                _at += 2;
                if (readName() != element.tag)
                    fail("Opening and ending tag mismatch.");
                skipBlanks();
                if (_at == _end || *_at != u'>')
                    fail("Expected '>' to end the tag.");
                ++_at;
                return;
            } else if (startsWith(QLatin1StringView("<!--"))) {
                skipPast(QLatin1StringView("-->"));
            } else if (startsWith(QLatin1StringView("<![CDATA["))) {
                _at += 9;
                readCdata(element.text);
            } else if (startsWith(QLatin1StringView("<?"))) {
                skipPast(QLatin1StringView("?>"));
            } else if (startsWith(QLatin1StringView("<!"))) {
                fail("Unexpected declaration.");
            } else {
                element.children.push_back(readElement(depth + 1));
            }
        }
    }

    void readCdata(QString& into) {
        for (;;) {
            if (_at == _end)
                fail("Premature end of document.");
            if (startsWith(QLatin1StringView("]]>"))) {
                _at += 3;
                return;
            }
            checkCharacter(*_at);
            if (*_at == u'\r') {
                step();
                if (_at != _end && *_at == u'\n')
                    ++_at;
                into += u'\n';
                continue;
            }
            if (*_at == u'\n')
                ++_line;
            into += *_at++;
        }
    }

    const QChar* _at;
    const QChar* _end;
    int _line = 1;

    /// Views into the document, which outlives the reader.
    QHash<QStringView, QString> _names;
    std::u16string _buffer;
};

} // namespace

XmlElement XmlElement::parse(const QByteArray& document) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(document);
    if (decoder.hasError())
        throw Error("line 1: Encountered incorrectly encoded content.");
    return Reader(text).readDocument();
}

QString XmlElement::attribute(QStringView name) const {
    const auto found = std::ranges::find_if(
        attributes, [name](const auto& each) { return each.first.size() == name.size() && each.first == name; });
    return found == attributes.end() ? QString() : found->second;
}

} // namespace kestu
