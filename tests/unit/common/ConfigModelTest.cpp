/*
 * Reads cells, rows and whole tables of configuration, and the asset paths built from them. Cells
 * convert without failing, and a miss yields a missing cell or an empty row that can be asked
 * further. Some misses are written to the console, which the tests read back.
 */
#include "commonModule/helpers/AssetPathHelper.h"
#include "support/Tables.h"
#include "support/Testing.h"

namespace kestu {
namespace {

using testing::ElementsAre;

TEST(Cell, ConvertsInThreeWays) {
    // The whole number accepts only a numeric cell without a fraction and is 0 otherwise. The
    // number also reads text and cuts towards zero, so -12.5 gives -12 and "12.9" gives 12.
    const struct {
        Cell cell;
        int whole, number;
        QString text;
    } cases[] = {{Cell(12), 12, 12, "12"},
                 {Cell(-12.5), 0, -12, "-12.5"},
                 {Cell(105002054), 105002054, 105002054, "105002054"},
                 {Cell(QString("12.9")), 0, 12, "12.9"},
                 {Cell(QString("1=2")), 0, 0, "1=2"},
                 {Cell(), 0, 0, ""}};
    for (const auto& each : cases) {
        EXPECT_EQ(each.cell.wholeNumber(), each.whole);
        EXPECT_EQ(each.cell.number(), each.number);
        EXPECT_EQ(each.cell.text(), each.text);
    }
}

TEST(Cell, SplitsIntoItemsAndFields) {
    const Cell prices(QString("2=10,1=25"));
    EXPECT_THAT(prices.entries().at(1).numbers(), ElementsAre(1, 25));
    // Index 2 is past the two entries, yet asking the result for its fields must still end in a
    // missing cell.
    EXPECT_TRUE(prices.list()[2].fields()[1].missing());
    EXPECT_THAT(Cell(7).fields().numbers(), ElementsAre(7));
    EXPECT_TRUE(Cell().list().empty());
}

TEST(Config, FindsCellsByNameOrPositionAndWalksInKeyOrder) {
    storeTable("items", R"({"define": ["djmc", "pz"], "10": ["丹", 3], "9": ["草"], "extra": [], "100": ["剑", 5]})");
    const Row pill = config().getItem(10);
    EXPECT_EQ(pill["djmc"].text(), "丹");
    EXPECT_EQ(ConfigModel::getItemInfo(pill, 1).number(), 3);
    // Names are case sensitive, positions run from 0 to 1 here, and row 9 is shorter than its
    // definition. None of these misses may reach the console.
    for (const Cell& cell : {pill["PZ"], pill[2], pill[-1], config().getItem("9")["pz"], Row()["pz"]})
        EXPECT_TRUE(cell.missing());
    EXPECT_TRUE(consoleLines().isEmpty());

    QStringList keys;
    for (const Row& row : config().table("items"))
        keys << row.key();
    // Numeric keys go by value, where text order would put "10" and "100" before "9". The "define"
    // entry is no row.
    EXPECT_THAT(keys, ElementsAre("9", "10", "100", "extra"));

    storeTable("items", R"({"define": ["djmc"], "10": ["新"]})");
    EXPECT_EQ(config().getItem(10)["djmc"].text(), "新");
    // A row handed out earlier keeps the old contents after its table is replaced.
    EXPECT_EQ(pill["djmc"].text(), "丹");
}

TEST(Config, ReportsEachKindOfMissOnce) {
    // A fresh set of tables is needed, as the first message appears only while nothing has been
    // set.
    ConfigTables tables;
    EXPECT_FALSE(tables.getItem(1));
    tables.setData("vip", QJsonValue());
    tables.setData("suit", QJsonObject());
    // Each lookup fails, so the || chain runs to its end. The misses of keys 7 and 8 in one table
    // leave a single line, naming the first.
    EXPECT_FALSE(tables.getItem(1) || tables.getVip(1) || tables.getSuit(7) || tables.table("suit").find(8));

    config().setLang(QJsonObject{{"POPUP_OK", "确定"}});
    EXPECT_EQ(config().getLang("POPUP_OK"), "确定");
    EXPECT_EQ(config().getLang("OTHER"), "OTHER");

    EXPECT_THAT(consoleLines(),
                ElementsAre(HasText("all config not set. !@!@!"), HasText("config not set, type:items"),
                            HasText("config empty, type:vip"), HasText("key not found, type:suit | key:7"),
                            HasText("not support lang key")));
}

TEST(AssetPaths, FollowTheTree) {
    using namespace AssetPathHelper;
    storeTable("characters", R"({"define": ["gwxx"], "5": [401]})");
    // A named sprite repeats its name and ignores the action, while a numbered one ends in the
    // action, even an empty one. The avatar goes through the character's row, from 5 to 401.
    EXPECT_EQ(spritePath("skill", "attack"), "/assets/textures/skill/skill");
    EXPECT_EQ(spritePath("font1"), "/assets/textures/font1/font1");
    EXPECT_EQ(spritePath(7, "stand"), "/assets/textures/7/stand");
    EXPECT_EQ(spritePath(7, ""), "/assets/textures/7/");
    EXPECT_EQ(teamAvatarPath(5), "/assets/icon/team_ava/401.png");
    EXPECT_EQ(uiPath("bag"), "/assets/ui/1.0.3/bag.movie");
    EXPECT_EQ(langPath(), "/assets/i18n/cn.json");
}

} // namespace
} // namespace kestu
