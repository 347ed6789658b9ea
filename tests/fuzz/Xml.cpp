// A document read by the client's XML reader and by Qt's, which must agree on whether it is well-formed and, where it
// is, on every element's name, attributes, text and line. The few documents that the client's reader refuses and
// Qt's reads are known, each with its reason (`refusedHereOnly`), and so are the names that only Qt's refuses.

#include "fuzz/Fuzzing.h"
#include "platform/Strings.h"
#include "platform/XmlElement.h"
#include "support/XmlTrees.h"

#include <QRegularExpression>
#include <QStringConverter>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>

using namespace kestu;

namespace {

/// The deepest nesting that the client reads: the root and a hundred elements within one another.
constexpr int DeepestRead = 101;

/// The longest name, in UTF-16 units, that Qt's reader scans as one, though XML allows longer.
constexpr qsizetype LongestNameForQt = 4096;

/// Whether `name` holds only what XML allows in a name among ASCII characters: a letter, '_' or ':' first, and those,
/// digits, '-' and '.' after. Qt's reader lets others through, such as "{".
bool isAsciiName(QStringView name) {
    const auto isStart = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u':';
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.unicode() < 0x80 && !isStart(c) && (i == 0 || !((c >= u'0' && c <= u'9') || c == u'-' || c == u'.')))
            return false;
    }
    return !name.isEmpty();
}

/// Whether `document` holds a name longer than Qt's reader scans, which it then refuses or reads as another: a run
/// of over `LongestNameForQt` UTF-16 units, none of them a blank or a character that ends a name there, after '<',
/// "</", "<?" or '&', or after a blank and before '=', as an attribute's.
bool holdsNameTooLongForQt(QStringView document) {
    const auto ends = [](QChar c) { return QStringView(u" \t\r\n<>&;='\"/?").contains(c); };
    for (qsizetype at = 0; at < document.size();) {
        qsizetype end = at;
        while (end < document.size() && !ends(document[end]))
            ++end;
        if (end - at > LongestNameForQt && at > 0) {
            const QChar before = document[at - 1];
            const bool opens = before == u'<' || before == u'&' ||
                               ((before == u'/' || before == u'?') && at > 1 && document[at - 2] == u'<');
            qsizetype after = end;
            while (after < document.size() && QStringView(u" \t\r\n").contains(document[after]))
                ++after;
            if (opens ||
                (QStringView(u" \t\r\n").contains(before) && after < document.size() && document[after] == u'='))
                return true;
        }
        at = end + 1;
    }
    return false;
}

/// The declaration that opens `document`, up to its "?>", or "".
QString declarationOf(const QString& document) {
    const QStringView opened = QStringView(document).sliced(document.startsWith(QChar(0xfeff)) ? 1 : 0);
    if (!opened.startsWith(u"<?xml") || opened.size() == 5 || !QStringView(u" \t\r\n").contains(opened[5]))
        return {};
    const qsizetype end = opened.indexOf(u"?>");
    return opened.first(end < 0 ? opened.size() : end).toString();
}

/// Whether `declaration` gives `standalone` or `encoding` more than once, which XML does not allow. Where Qt's reader
/// reads the declaration, its values are numbers, encodings' names, "yes" and "no", so a name followed by '=' is one
/// of its attributes.
bool repeatsInDeclaration(const QString& declaration) {
    static const QRegularExpression Named(R"([ \t\r\n](standalone|encoding)[ \t\r\n]*=)");
    QStringList names;
    for (const QRegularExpressionMatch& match : Named.globalMatch(declaration))
        names << match.captured(1);
    return names.count(u"standalone") > 1 || names.count(u"encoding") > 1;
}

/// Whether the bytes of `document`, all ASCII, decode in `encoding` to the same characters, as UTF-8 decodes them.
bool keepsAscii(const QByteArray& document, const QString& encoding) {
    if (std::ranges::any_of(document, [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return false;
    QStringDecoder decoder(encoding.toLatin1().constData());
    return decoder.isValid() && QString(decoder(document)) == QLatin1StringView(document);
}

/// Whether a name in `element` holds a character past ASCII.
bool namesBeyondAscii(const XmlElement& element) {
    const auto beyond = [](const QString& name) {
        return std::ranges::any_of(name, [](QChar c) { return c.unicode() >= 0x80; });
    };
    return beyond(element.tag) ||
           std::ranges::any_of(element.attributes, [&](const auto& attribute) { return beyond(attribute.first); }) ||
           std::ranges::any_of(element.children, namesBeyondAscii);
}

struct ReadByQt {
    bool refused = false;
    QString tree;
    QString fault;
    bool documentType = false;
    int deepest = 0;
    bool otherEncoding = false;
    bool oddName = false;
    bool nameBeyondAscii = false;
    bool cutShort = false;
    bool controlCharacter = false;
    bool repeatsInDeclaration = false;
    bool referenceInDeclaration = false;
    bool nameTooLong = false;
};

/// Names are read as written, prefixes and all, since the client's reader knows no namespaces.
ReadByQt readByQt(const QByteArray& document) {
    QXmlStreamReader reader(document);
    reader.setNamespaceProcessing(false);
    ReadByQt read;
    // Qt's reader lets a processing instruction's target hold what no name may, as it does an element's.
    const auto beyondAscii = [](QStringView name) {
        return std::ranges::any_of(name, [](QChar c) { return c.unicode() >= 0x80; });
    };
    const auto named = [&](QStringView name) {
        read.oddName = read.oddName || !isAsciiName(name);
        read.nameBeyondAscii = read.nameBeyondAscii || beyondAscii(name);
    };
    const auto instruction = [&] { named(reader.processingInstructionTarget()); };
    const std::function<QString(int)> element = [&](int depth) {
        read.deepest = std::max(read.deepest, depth);
        named(reader.qualifiedName());
        QString head = concat("<", reader.qualifiedName().toString());
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            // Qt's reader lets an attribute's local name begin as only its later characters may.
            const QStringView name = attribute.qualifiedName();
            const qsizetype colon = name.indexOf(u':');
            named(name);
            read.oddName = read.oddName ||
                           (colon >= 0 && colon + 1 < name.size() && !isAsciiName(name.sliced(colon + 1).first(1)));
            head += concat(" ", attribute.qualifiedName().toString(), "=[", attribute.value().toString(), "]");
        }
        head += concat("@", reader.lineNumber(), ">");
        QString text, children;
        while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
            if (reader.isStartElement())
                children += element(depth + 1);
            else if (reader.isCharacters())
                text += reader.text();
            else if (reader.isProcessingInstruction())
                instruction();
        }
        return head + text + children + "</>";
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            if (const QString declared = reader.documentEncoding().toString(); !declared.isEmpty()) {
                const auto encoding = QStringConverter::encodingForName(declared.toLatin1());
                read.otherEncoding = read.otherEncoding || ((!encoding || *encoding != QStringConverter::Utf8) &&
                                                            !keepsAscii(document, declared));
            }
            break;
        case QXmlStreamReader::DTD: read.documentType = true; break;
        case QXmlStreamReader::ProcessingInstruction: instruction(); break;
        case QXmlStreamReader::StartElement: read.tree = element(1); break;
        default: break;
        }
    }
    read.refused = reader.hasError();
    read.fault = concat("line ", reader.lineNumber(), ": ", reader.errorString());
    return read;
}

/// Whether the document's last bytes begin a character of UTF-8 but end before it does.
bool endsWithinACharacter(const QByteArray& document) {
    for (qsizetype back = 1; back <= std::min<qsizetype>(3, document.size()); ++back) {
        const auto c = static_cast<unsigned char>(document[document.size() - back]);
        if ((c & 0xc0) != 0x80)
            return c >= 0xc0 && back < (c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : 2);
    }
    return false;
}

/// Why the client's reader refuses what Qt's reads, if it is one of the known cases.
const char* refusedHereOnly(const ReadByQt& qt) {
    if (qt.documentType)
        return "a document type could define entities that grow a small file into a huge tree";
    if (qt.deepest > DeepestRead)
        return "the tree is built by recursion, which deeper nesting could take past the stack";
    if (qt.oddName)
        return "a name holds or begins with an ASCII character that XML does not allow there, which Qt's reader lets "
               "through";
    if (qt.controlCharacter)
        return "XML allows no control character but the blanks, which Qt's reader lets pass where a processing "
               "instruction stands";
    if (qt.cutShort)
        return "a document that ends within a character is not UTF-8, which Qt's reader, waiting for more, lets pass";
    if (qt.otherEncoding)
        return "only UTF-8 is decoded, the one encoding that the bake writes, so another is read only in a document "
               "of ASCII alone that it keeps as UTF-8 does";
    if (qt.repeatsInDeclaration)
        return "XML gives the declaration's standalone and encoding once each, which Qt's reader lets repeat";
    if (qt.nameTooLong)
        return "Qt's reader scans no name over 4096 UTF-16 units, which XML allows, and reads one otherwise";
    if (qt.referenceInDeclaration)
        return "XML gives the declaration's values as written, and Qt's reader takes a reference in its encoding "
               "or standalone";
    return nullptr;
}

QString shown(const QString& text) {
    constexpr qsizetype Longest = 2000;
    return text.size() > Longest ? text.left(Longest) + "..." : text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startOffscreen(argc, argv);
    fuzz::limit(argc, argv, {.lengths = fuzz::lengthsOf("xml")});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Input input(size);
    const QByteArray document = fuzz::bytesOf(data, size);
    // The encoding that the bytes themselves announce, by a byte order mark or the zeros of a wider form.
    const auto announced = QStringConverter::encodingForData(document, u'<');
    ReadByQt qt = readByQt(document);
    qt.otherEncoding = qt.otherEncoding || (announced && *announced != QStringConverter::Utf8);
    qt.cutShort = endsWithinACharacter(document);
    qt.controlCharacter = std::ranges::any_of(
        document, [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r'; });
    const QString decoded = QString::fromUtf8(document);
    const QString declaration = declarationOf(decoded);
    qt.repeatsInDeclaration = repeatsInDeclaration(declaration);
    qt.referenceInDeclaration = declaration.contains(u'&');
    qt.nameTooLong = holdsNameTooLongForQt(decoded);

    XmlElement tree;
    QString here, fault;
    bool refused = false;
    fuzz::handle([&] {
        try {
            tree = XmlElement::parse(document);
            here = written(tree);
        } catch (const Error& error) {
            refused = true;
            fault = QString::fromUtf8(error.what());
        }
    });
    if (refused && !qt.refused && refusedHereOnly(qt))
        return 0;
    // Past ASCII, a name may hold what the present edition of XML allows, which is more than the tables of its first
    // editions that Qt's reader keeps; Qt's names a processing instruction's in its fault.
    constexpr QStringView NotAnInstruction = u" is an invalid processing instruction name.";
    const auto beyondAscii = [](QStringView text) {
        return std::ranges::any_of(text, [](QChar c) { return c.unicode() >= 0x80; });
    };
    if (!refused && qt.refused &&
        ((qt.fault.endsWith(u"Invalid XML name.") && namesBeyondAscii(tree)) ||
         (qt.fault.endsWith(NotAnInstruction) && beyondAscii(qt.fault.chopped(NotAnInstruction.size())))))
        return 0;
    // And the other way: Qt's tables take some characters past ASCII in a name that XML's do not, U+FFFF among them.
    if (refused && !qt.refused && qt.nameBeyondAscii &&
        (fault.endsWith(u"Invalid XML name.") || fault.endsWith(u"Invalid XML character.") ||
         fault.endsWith(u"Invalid processing instruction name.")))
        return 0;
    // Qt's reader takes an instruction whose target begins with "xm" for a declaration and refuses the rest of it.
    if (!refused && qt.refused && qt.fault.endsWith(u"Expected ' ' or '?', but got '[a-zA-Z]'.") &&
        decoded.contains(u"<?xm", Qt::CaseInsensitive))
        return 0;
    // Qt's reader refuses a document whose name is longer than it scans, which XML allows and the client reads, or
    // reads that name as another (below).
    if (!refused && qt.refused && qt.nameTooLong)
        return 0;
    if (refused != qt.refused)
        fuzz::fail(refused ? concat("refused only here (", fault, "), read by Qt as ", shown(qt.tree))
                           : concat("refused only by Qt (", qt.fault, "), read here as ", shown(here)));
    if (!refused && here != qt.tree && !qt.nameTooLong)
        fuzz::fail(concat("read differently: here ", shown(here), "\nby Qt ", shown(qt.tree)));
    return 0;
}
