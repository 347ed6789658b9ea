/*
 * Expands template sources from a real file to XML text, or to the fault's message, and checks how
 * verbatim text is written and read back.
 */
#include "bake/Template.h"

#include "platform/XmlElement.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace kestu::bake {
namespace {

/// The expansion of a source, or its fault.
QString expand(const QByteArray& source) {
    const QTemporaryDir folder;
    QFile file(folder.filePath("a.xml"));
    // The flush matters: the file is still open when the bakery reads it, and buffered bytes would
    // be absent.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write("<m>" + source + "</m>") > 0 && file.flush());
    const Bakery bakery(folder.path(), {}, {});
    try {
        Template language(bakery);
        // Cuts off the "<m>" and "</m>" that were put round the source.
        return language.expand(language.load("a.xml")).toXml().sliced(3).chopped(4);
    } catch (const Error& error) {
        return error.what();
    }
}

TEST(Template, ExpandsSymbolsRepeatsAndExpressionsAndPlacesItsFaults) {
    // A constant may use a later one: b is 3, so a is 6, and 1 + (6 * -2) % 5 is 1 - 2 = -1. With
    // two columns, r is at index 2, row 1 and column 0, hence 10. Box is given w 6, so h is 3, and
    // its extra name goes to the symbol's root element.
    const std::pair<const char*, const char*> cases[] = {
        {"<const a='{b * 2}' b='3'/>{1 + a * -2 % 5},{a > 5 &amp;&amp; !0 ? 'y' : 'n'}", "-1,y"},
        {"<repeat values='p|q|r' columns='2'><let n='{row * 10 + column}'/><c if='{i != 1}'>{value}{n}</c></repeat>",
         "<c>p0</c><c>r10</c>"},
        {"<symbol id='Box' w='4' h='{w / 2}'><c h='{h}'><slot/></c></symbol><Box w='6' name='n'>{mix('#000000', '#ff0000', 0.2)}</Box>",
         R"(<c h="3" name="n">#330000</c>)"},
        {"\n<c x='{gap}'/>", "a.xml:2: unknown name 'gap'"},
        {"\n\n<Buton/>", "a.xml:3: unknown symbol 'Buton'"},
        {"<symbol id='A'><A/></symbol><A/>", "a.xml:1: A contains itself"},
    };
    for (const auto& [source, result] : cases)
        EXPECT_EQ(expand(source), result);
}

TEST(Template, WritesVerbatimTextAsCdataUnlessItHoldsItsEnd) {
    // Text holding "]]>" would close its own section early, so it is escaped instead; empty text
    // still gets a section.
    const std::pair<QString, const char*> cases[] = {
        {R"(<svg a="1">&amp;<g/></svg>)", R"(<p><![CDATA[<svg a="1">&amp;<g/></svg>]]></p>)"},
        {"a]]>b", "<p>a]]&gt;b</p>"},
        {"", "<p><![CDATA[]]></p>"},
    };
    for (const auto& [text, written] : cases) {
        const QByteArray xml = Element{.tag = "p", .children = {{.text = text, .verbatim = true}}}.toXml();
        EXPECT_EQ(xml, written);
        EXPECT_EQ(XmlElement::parse(xml).text, text);
    }
}

} // namespace
} // namespace kestu::bake
