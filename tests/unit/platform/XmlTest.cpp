#include "platform/Strings.h"
#include "platform/XmlElement.h"
#include "support/XmlTrees.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace kestu {
namespace {

/// The tree that the client's reader makes of a document, written out, or "fault".
QString asReadHere(const QByteArray& document) {
    try {
        return written(XmlElement::parse(document));
    } catch (const Error&) {
        return "fault";
    }
}

/// Qt's tree with each element's text moved before its children, as the client keeps it.
QString gathered(const QByteArray& document) {
    QXmlStreamReader reader(document);
    std::function<QString()> element = [&] {
        QString head = concat("<", reader.name().toString());
        for (const QXmlStreamAttribute& attribute : reader.attributes())
            head += concat(" ", attribute.name().toString(), "=[", attribute.value().toString(), "]");
        head += concat("@", reader.lineNumber(), ">");
        QString text, children;
        while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
            if (reader.isStartElement())
                children += element();
            else if (reader.isCharacters())
                text += reader.text();
        }
        return head + text + children + "</>";
    };
    QString out = reader.readNextStartElement() ? element() : QString();
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? "fault" : out;
}

TEST(Xml, ReadsWhatAGeneralReaderReadsAndRefusesWhatItRefuses) {
    const char* documents[] = {
        "<movie/>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- made -->\n<movie a='1' b = \"two\"/>\n",
        "\xEF\xBB\xBF<m>t</m>",
        "<m x='&lt;&gt;&amp;&quot;&apos;&#65;&#x4e2d;'>a&lt;b&#10;c</m>",
        "<m x='&#0000000000065;&#x00000000000000004e2d;'>&#000000000000000000000000000000010;</m>",
        "<m v='one\ttwo\nthree\r\nfour'>x\r\ny\rz</m>",
        "<m v='&#10;&#9;'/>",
        "<m v='&#x1F600;&lt;'>&#128512;&lt;svg a=&quot;1&quot;&gt;&lt;/svg&gt;</m>",
        "<movie>\n  <clip name='a'>\n    <text>字\\n二</text>\n  </clip>\n  <rect\n w='5'\n/>\n</movie>",
        "<m>a<!-- c -->b<![CDATA[<not> & a tag]]>c<?pi x?>d</m>",
        "<m>]</m>",
        " \r\n\t<!-- c -->\r<a/>\n <?pi x?>\t\r\n",
        "<m>a]]b</m>",
        "<a><b><c/></b><b/></a>",
        "<a>x\r\ny<b/>\rz\n<c\r\n v='1\r\n2'/><![CDATA[\r\n\r]]>\r\n<d/></a>",
        "<m a=\"'\" b='\"'/>",
        // As sheet packers write their lists: in ASCII alone, declared in another encoding that keeps it.
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<TextureAtlas imagePath='a.png'><SubTexture n='b'/></TextureAtlas>",
        // Faults.
        "",
        "   ",
        "text",
        "<movie><clip>",
        "<a></b>",
        "<a><b></a></b>",
        "<a/><b/>",
        "<a/>tail",
        "<a/>x",
        "<a>b</a>z",
        // Outside the root XML allows blanks alone, as written: not a reference to one, nor a CDATA section.
        "&#32;<a/>",
        "&#x0;<a/>",
        "<a/>&#32;",
        "<a/>\n&#10;",
        "<![CDATA[]]><a/>",
        "<![CDATA[ ]]><a/>",
        "<a/><![CDATA[]]>",
        "<a x='1' x='2'/>",
        "<a x=1/>",
        "<a x='1'y='2'/>",
        "<a x='<'/>",
        "<a>&unknown;</a>",
        "<a>&#0;</a>",
        "<a>&#xD800;</a>",
        "<a>&#x0000000000110000;</a>",
        "<a>&#99999999999999999999999999999;</a>",
        "<a>&#x100000000000000000041;</a>",
        "<a>&amp</a>",
        "<a>]]></a>",
        "<a>\x01</a>",
        "<a>\xff\xfe</a>",
        "<a><!-- open</a>",
        "<a><![CDATA[open</a>",
        "<1a/>",
        "<a",
        "<a x='1'",
        "<?xml version=\"1.0\" encoding=\"utf 8\"?><a/>",
        "<?xml version=\"1.0\" encoding=\"unknown\"?><a/>",
        "<?xml version=\"&#49;.0\"?><a/>",
    };
    for (const char* document : documents)
        EXPECT_EQ(asReadHere(QByteArray(document)), gathered(QByteArray(document))) << document;

    // A list in ASCII declared in the other encodings that keep it, named in any case. In one that does not keep it,
    // or with other bytes, the document would read otherwise than in UTF-8.
    for (const char* encoding : {"US-ASCII", "windows-1252", "GBK", "gb2312", "Shift_JIS"}) {
        const QByteArray document = concat("<?xml version='1.0' encoding='", encoding,
                                           "'?>\n<TextureAtlas imagePath='a.png'><SubTexture n='~b\\'/></TextureAtlas>")
                                        .toUtf8();
        EXPECT_NE(asReadHere(document), "fault") << encoding;
        EXPECT_EQ(asReadHere(document), gathered(document)) << encoding;
    }
    for (const QByteArray document :
         {"<?xml version='1.0' encoding='GBK'?><a>\xe4\xb8\xad</a>",
          "<?xml version='1.0' encoding='UTF-7'?><a>+AGE-</a>", "<?xml version='1.0' encoding='UTF-16'?><a/>"})
        EXPECT_EQ(asReadHere(document), "fault") << document.toStdString();
    // XML gives the declaration's values as written; Qt's reader takes a reference in all but the version.
    EXPECT_EQ(asReadHere("<?xml version='1.0' encoding='&#x47;BK'?><a/>"), "fault");
    EXPECT_EQ(asReadHere("<?xml version='1.0' standalone='&#121;es'?><a/>"), "fault");

    // Long plain runs, which are passed over in blocks of 64 bytes, with a fault at each place in the first block and
    // across its end.
    const QByteArray plain = QByteArray("<a v='").append(80, 'x');
    for (const QByteArray fault : {"\x01", "\xff", "\xc3(", "\xef\xbf\xbe", "\xe4\xb8\xad"}) {
        for (int at = 6; at < 86; ++at) {
            const QByteArray document = QByteArray(plain).insert(at, fault) + "'>" + plain + "</a>";
            EXPECT_EQ(asReadHere(document), gathered(document)) << document.toStdString();
        }
    }
    // Names and values of every length up to 40, with what must be checked as written at each place in them.
    for (int length = 0; length <= 40; ++length) {
        const QByteArray text(length, 'n');
        const QByteArray plainValue = "<" + text + "a " + text + "b='" + text + "' c='" + text + "'/>";
        EXPECT_EQ(asReadHere(plainValue), gathered(plainValue)) << plainValue.toStdString();
        for (const QByteArray mark : {"<", "&amp;", "&lt;", "&bad;", "&"}) {
            const QByteArray marked = "<a v='" + QByteArray(text).insert(length / 2, mark) + "'/>";
            EXPECT_EQ(asReadHere(marked), gathered(marked)) << marked.toStdString();
        }
    }
    // Many elements whose names are made once and shared, with values some alike.
    QByteArray many = "<a>";
    for (int i = 0; i < 2000; ++i)
        many += concat("<b v='", i % 700, "' w='", i % 3, "'/>").toUtf8();
    EXPECT_EQ(asReadHere(many + "</a>"), gathered(many + "</a>"));
}

TEST(Xml, ByteOrderMarksThatBeginANameAValueOrATextAreKeptHoweverMany) {
    // 450 kB of marks in one name, value or text, as a layout or a sheet list may be.
    const QByteArray marks = QByteArray("\xEF\xBB\xBF").repeated(200'000);
    const XmlElement root =
        XmlElement::parse("<" + marks + "m " + marks + "n='" + marks + "v'>" + marks + "t</" + marks + "m>");
    const QString kept(200'000, QChar(0xfeff));
    EXPECT_EQ(root.tag, kept + "m");
    ASSERT_EQ(root.attributes.size(), 1u);
    EXPECT_EQ(root.attributes[0].first, kept + "n");
    EXPECT_EQ(root.attributes[0].second, kept + "v");
    EXPECT_EQ(root.text, kept + "t");
}

TEST(Xml, AnElementsLineCountsEachLineEndOnceWhereverItStands) {
    const auto linesOf = [](const QByteArray& document) {
        std::vector<int> lines;
        for (const XmlElement& child : XmlElement::parse(document).children)
            lines.push_back(child.line);
        return lines;
    };
    using Lines = std::vector<int>;
    EXPECT_EQ(linesOf("<a>x\r\ny<b/></a>"), Lines{2});
    EXPECT_EQ(linesOf("<a>\r<b/>\n<b/>\r\n<b/>\n\r<b/>\r\r<b/></a>"), (Lines{2, 3, 4, 6, 8}));
    EXPECT_EQ(linesOf("<a><![CDATA[\r\n\r]]><b/><!--\r\n--><b/><?pi \r\n?><b/></a>"), (Lines{3, 4, 5}));
    // An element's line is the one on which its start tag ends, past what its attributes hold.
    EXPECT_EQ(linesOf("<a><b v='\r\n>'\r\n w=\"'\r>\"\n/><b/></a>"), (Lines{5, 5}));
}

TEST(Xml, AFaultNamesItsLineAndDeepNestingOrADocumentTypeIsRefused) {
    const auto faultOf = [](const QByteArray& document) {
        try {
            XmlElement::parse(document);
        } catch (const Error& error) {
            return QString(error.what());
        }
        return QString();
    };
    EXPECT_EQ(faultOf("<movie>\n<clip>"), "line 2: Premature end of document.");
    EXPECT_EQ(faultOf("<a>\n\n<b></c></a>"), "line 3: Opening and ending tag mismatch.");
    EXPECT_EQ(faultOf("<a>\r\n<b>\r\n</a>\r\n"), "line 3: Opening and ending tag mismatch.");
    EXPECT_EQ(faultOf("<a>\r\n\r\n"), "line 3: Premature end of document.");
    EXPECT_EQ(faultOf(QByteArray("<a>").repeated(101) + QByteArray("</a>").repeated(101)), "");
    EXPECT_EQ(faultOf(QByteArray("<a>").repeated(102) + QByteArray("</a>").repeated(102)), "line 1: nested too deeply");
    // Its entities could grow a small file into a huge tree.
    EXPECT_EQ(faultOf("<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>"), "line 1: A document type is not allowed.");
}

TEST(Xml, AnElementOfManyAttributesReadsInOnePassAndRefusesOneGivenTwice) {
    QByteArray many = "<a";
    for (int i = 0; i < 100'000; ++i)
        many += " n" + QByteArray::number(i) + "='1'";
    const XmlElement element = XmlElement::parse(many + "/>");
    EXPECT_EQ(element.attributes.size(), 100'000u);
    EXPECT_EQ(element.attribute(u"n99999"), "1");
    EXPECT_THROW(XmlElement::parse(many + " n20='2'/>"), Error);
    EXPECT_THROW(XmlElement::parse("<a n='1' m='2' n='3'/>"), Error);
}

} // namespace
} // namespace kestu
