/*
 * Checks the figures that PartnerCalculator draws from small hand-written tables. The fixture
 * fills ConfigTables with JSON, and with() turns a list of items into the pointers that
 * calculate() takes. A test may first change the partner, the calculator or a table. An attribute
 * is packed into one number as id × 10,000,000 + value, so 20'000'100 is attribute 2 with the
 * value 100.
 */
#include "utils/PartnerStats.h"

#include "support/Testing.h"

namespace kestu {
namespace {

/// A berserker of level 3 with 120 strength and 12 of each other statistic.
class PartnerStatistics : public testing::Test {
protected:
    // The calculator is built before this body fills the tables, so it has to look rows up when it
    // calculates, not when it is constructed.
    PartnerStatistics() {
        store("characters", R"({"define": ["hbjgwpz", "hbzylx", "csll", "czll", "csgg", "csmj", "cszl", "cswx"],
                                "1": [3, 1, 100, 10, 12, 12, 12, 12]})");
        store("specifications", R"({"define": ["sxms", "bfb"], "2": ["力量", 0], "6": ["全属性提升", 1],
                                    "21": ["暴击等级", 0]})");
        store("items", R"({"define": ["djlx", "sstzID"], "1": [10, 0], "2": [2, 7], "3": [3, 8], "4": [11, 8]})");
        store("suit", R"({"define": ["sxjh"], "7": ["1=21=50,2=6=50"], "8": ["2=2=1000"]})");
        store("skills", R"({"define": ["jnszxg"], "5": ["2=30"]})");
        store("huashen", R"({"define": ["txid", "fjsx"], "105010001": [405000008, "2=5"]})");
    }

    void store(const QString& name, const char* json) { tables.setData(name, QJsonDocument::fromJson(json).object()); }

    PartnerStats with(const std::vector<SocketItemVO>& items) const {
        // These point into the caller's vector, which outlives the call to calculate().
        std::vector<const SocketItemVO*> pointers;
        for (const SocketItemVO& item : items)
            pointers.push_back(&item);
        return calculator.calculate(partner, pointers);
    }

    ConfigTables tables;
    PartnerCalculator calculator{tables};
    SocketPartnerVO partner{.id = 9, .tpl = 1, .exp = 120};
};

TEST_F(PartnerStatistics, ScaleOnlyBaseAttributesByStrengtheningAndCutTheResult) {
    const SocketItemVO sword{
        .tpl = 1, .stat = 9, .base_att = {20'000'100}, .extra_att = {20'000'020}, .rein_att = {10, 5}};
    // 120 is the partner's own strength, 114 the base value of 100 after strengthening, and 20 the
    // extra attribute, left unscaled.
    EXPECT_EQ(with({sword}).power, 120 + 114 + 20);
}

// The two tpl 2 items reach both steps of suit 7: attribute 21 by 50, and attribute 6 by 50
// percent, so 120 × 1.5 = 180. Suit 8 would add 1000 strength at two pieces but has one here: the
// second tpl 3 carries stat 8, not the partner's id 9, and tpl 4 is the pet, whose own 100 is left
// out too.
TEST_F(PartnerStatistics, CountSuitPiecesButNeitherPetsNorWhatOthersWear) {
    const PartnerStats stats = with({{.tpl = 2, .stat = 9},
                                     {.tpl = 2, .stat = 9},
                                     {.tpl = 3, .stat = 9},
                                     {.tpl = 3, .stat = 8},
                                     {.tpl = 4, .stat = 9, .base_att = {20'000'100}}});
    EXPECT_EQ(stats.power, 180);
    EXPECT_EQ(stats.hp, 180);
    EXPECT_EQ(stats.crit, 10.5);
}

TEST_F(PartnerStatistics, TakePassiveSkillsTheFormAndEachBeast) {
    partner.skills = {{5, 1}, {5, 3}, {5, 0}, {404, 2}};
    calculator.playerAva(405000008);
    calculator.factionInfo({0, 50, 100, 0});
    const PartnerStats stats = with({});
    // 120 + 30 + 5: the three entries for skill 5 add their 30 once, skill 404 has no row, and the
    // form adds 5.
    EXPECT_EQ(stats.power, 155);
    // 2 × 155 + 12 = 322, and half as much again is 483.
    EXPECT_EQ(stats.physicalAttack, (AttackRange{483, 483}));
    EXPECT_EQ(stats.magicAttack, (AttackRange{12, 12}));
    EXPECT_EQ(stats.magicDefence, 24);
    EXPECT_EQ(stats.physicalDefence, 24);
}

TEST_F(PartnerStatistics, DeriveAttackAndDefenceByProfession) {
    const struct {
        int profession, physical, magic, physicalDefence, magicDefence;
        double dodge;
    } cases[] = {{1, 50, 41, 60, 51, 0},   {2, 80, 41, 90, 51, 0},  {3, 20, 143, 30, 127, 0},
                 {4, 20, 133, 30, 153, 0}, {5, 80, 41, 90, 51, 35}, {6, 20, 41, 0, 0, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.profession);
        store("characters",
              concat(R"({"define": ["hbjgwpz", "hbzylx", "csgg", "csll", "csmj", "cszl", "cswx"], "1": [3, )",
                     each.profession, ", 10, 20, 30, 41, 51]}")
                  .toUtf8());
        // Item 404 has no row and attribute 99 no specification, so neither may disturb the
        // figures derived from the partner.
        const PartnerStats stats = with({{.tpl = 404, .stat = 9, .base_att = {990'000'100}}});
        EXPECT_EQ(stats.physicalAttack.max, each.physical);
        EXPECT_EQ(stats.magicAttack.min, each.magic);
        EXPECT_EQ(stats.physicalDefence, each.physicalDefence);
        EXPECT_EQ(stats.magicDefence, each.magicDefence);
        EXPECT_EQ(stats.dodge, each.dodge);
        EXPECT_EQ(stats.crit, 10 + each.dodge);
    }
}

} // namespace
} // namespace kestu
