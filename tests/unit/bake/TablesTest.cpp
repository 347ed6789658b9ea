/*
 * Builds tables from one schema and a test's own rows, then checks the JSON they bake to and the
 * message each faulty row gives. References are resolved against a bakery that holds one icon and
 * one font sheet.
 */
#include "bake/tables/CrossChecks.h"
#include "bake/tables/TableFiles.h"
#include "support/Testing.h"

#include <QJsonDocument>

namespace kestu::bake {
namespace {

Tables tablesWith(const QByteArray& rows) {
    const QByteArray schema = R"(<tables>
        <asset name="icon" paths="/assets/icon/*.png"/> <asset name="glyph" sheet="/assets/font.xml"/>
        <table name="items" row="item" index="texts">
            <column name="name"/> <column name="icon" like="id" refers="icon"/>
            <column name="holds" default="0" refers="items -"/> <column name="_glyphs" default="0" refers="glyph"/>
        </table>
    )";
    return Tables(Element::parse(schema + rows + "</tables>", "t.xml").children);
}

QString faultOf(const QByteArray& rows) {
    Bakery bakery({}, {}, {});
    bakery.put(Content + "/assets/icon/1.png", {});
    bakery.put(Content + "/assets/font.xml", "<TextureAtlas><SubTexture name='金'/></TextureAtlas>");
    try {
        checkReferences(bakery, tablesWith(rows));
    } catch (const Error& error) {
        return error.what();
    }
    // An empty text means that the references held.
    return {};
}

TEST(Tables, BakeToRowsOfNumbersAndTextsWithoutTheSourceOnlyColumns) {
    const Tables tables = tablesWith(R"(<item id="2" name="007" holds="1=5"/>
                                        <item id="1" icon="9"><cell name="name">
                                            上
                                            下
                                        </cell></item>)");

    // Row "0" lists the ids in the order written, while the keys are sorted. The missing icon of
    // item 2 takes its id, "007" stays text to keep its zeros, and the column with an underscore
    // is left out.
    EXPECT_EQ(QJsonDocument(toJson(tables.all()[0])).toJson(QJsonDocument::Compact),
              QByteArray(R"({"0":["2","1"],"1":["上\n下",9,0],"2":["007",2,"1=5"],"define":["name","icon","holds"]})"));
}

TEST(Tables, FailTheBakeWithThePlaceOfAFault) {
    // In "1=8,1=8=3=8" a comma parts entries and "=" parts fields. The pattern "items -" repeats
    // over the fields, so 1 and 3 are looked up as rows while each 8 is passed over.
    const std::pair<const char*, const char*> cases[]{
        {R"(<item id="1" nmae="a"/>)", "t.xml:7: items 1 has no column 'nmae'"},
        {R"(<item id="1"/>)", "t.xml:7: items 1 needs 'name'"},
        {R"(<item id="1" name="a"/><item id="1" name="b"/>)", "t.xml:7: items 1 is written twice"},
        {R"(<itme id="1"/>)", "t.xml:7: no table has rows called 'itme'"},
        {R"(<item id="1" name="a" holds="1=8,1=8=3=8"/>)", "t.xml:7: items 1, holds: there is no row '3' in items"},
        {R"(<item id="2" name="a"/>)", "t.xml:7: items 2, icon: there is no /assets/icon/2.png"},
        {R"(<item id="1" name="a" _glyphs="金,木"/>)",
         "t.xml:7: items 1, _glyphs: there is no frame '木' in /assets/font.xml"},
        {R"(<item id="1" name="a" holds="1=8" _glyphs="金"/>)", ""},
    };
    for (const auto& [rows, fault] : cases)
        EXPECT_EQ(faultOf(rows), fault) << rows;
}

} // namespace
} // namespace kestu::bake
