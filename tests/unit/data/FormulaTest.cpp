/*
 * Pins the numeric rules for levels, partner attributes, item power and VIP steps, along with text
 * formatting and the centring of a narrow screen. Level rules are checked by walking the
 * thresholds and looking at the value on either side of each one. Where a formula reads a table,
 * the test stores a small one first.
 */
#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/models/AssetsCacheModel.h"
#include "core/AppSettings.h"
#include "platform/display/Container.h"
#include "support/Tables.h"
#include "support/Testing.h"
#include "utils/FormulaHelper.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

using namespace FormulaHelper;
using namespace GameUtils;

TEST(Formulas, EveryPlayerLevelStartsExactlyOnItsThreshold) {
    EXPECT_EQ(getLevel(99), 1);
    // Level 2 starts at 102, so 50 lacks 52. Level 3 starts at 132, which leaves 8 of the 140
    // below.
    EXPECT_EQ(levelup_need(50), 52);
    EXPECT_EQ(level_exp_acquired(101), 101);
    EXPECT_EQ(level_exp_acquired(140), 8);

    std::int64_t start = 102;
    // At a threshold nothing has been gained yet, so what is still needed is the whole gap to the
    // next one. The start must move on before the level is raised, or the two would no longer
    // belong together.
    for (int level = 2; level <= 180; start += levelup_need(start), ++level) {
        ASSERT_EQ(getLevel(start - 1), level - 1);
        ASSERT_EQ(getLevel(start), level);
        ASSERT_EQ(level_exp_acquired(start), 0);
    }
}

TEST(Formulas, EveryPartnerLevelStartsExactlyOnItsThreshold) {
    EXPECT_EQ(Partner_levelExp(1, 5), 320);
    EXPECT_EQ(Partner_currentExp(2, 3), 190);
    EXPECT_EQ(Partner_level(0, 4), 1);
    for (int pz = 1; pz <= 7; ++pz) {
        for (int level = 2; level <= 300; ++level) {
            // The arguments are ordered differently: levelExp takes pz first, while level takes
            // the experience first and pz second.
            ASSERT_EQ(Partner_level(Partner_levelExp(pz, level) - 1, pz), level - 1);
            ASSERT_EQ(Partner_level(Partner_levelExp(pz, level), pz), level);
        }
    }
}

TEST(Formulas, BonusesAddToTheBaseAndToTheMultiplier) {
    storeTable("characters", R"({"define": ["csgg", "czgg", "csll", "czll"], "1": [20, 3, 10, 2.5]})");
    const Row row = config().getCharacter(1);
    // The base is 20 + 3 * 10 = 50 at level 11. The flat bonuses make it 61 and the rates add up
    // to a factor of 1.5, so 91.5 is cut to 91.
    EXPECT_EQ(Partner_con(row, 11, {4, 0.25}, {5, 0.125}, {2, 0.125}), 91);
    EXPECT_EQ(Partner_power(row, 11), 10) << "a fractional growth counts as none";
    // Each point of con is worth 10: (10 * 10 + 20 + 1) * 1.5 = 181.5, cut to 181.
    EXPECT_EQ(Partner_hp(10, {20, 0.5}, {1, 0}), 181);
    EXPECT_EQ(Partner_magic_ack(100, 0, {10, 0}, {20, 0.5}, {5, 0}, {}, 1, 50), (AttackRange{172, 250}));
    EXPECT_EQ(EquipCombat({.hp = 100, .wlMin = 10, .sxgj = {0, 0, 0, 0, 15}, .sxfy = {50}, .bj = 100, .bs = 300}), 53);
}

TEST(Formulas, TheProfessionWeighsAttackAndDefence) {
    const struct {
        int profession, attack, magic, defence, magicDefence;
    } cases[] = {{1, 210, 100, 200, 100}, {2, 400, 100, 300, 100}, {3, 100, 350, 100, 250},
                 {4, 100, 207, 100, 300}, {5, 102, 100, 300, 100}, {6, 100, 100, 0, 0}};
    for (const auto& each : cases) {
        EXPECT_EQ(Partner_phy_ack(100, 10, 1, {}, {}, {}, {}, each.profession, 0).max, each.attack);
        EXPECT_EQ(Partner_magic_ack(100, 7, {}, {}, {}, {}, each.profession, 0).min, each.magic);
        EXPECT_EQ(Partner_phy_def(100, {}, {}, each.profession, 0), each.defence);
        EXPECT_EQ(Partner_magic_def(100, {}, {}, each.profession, 0), each.magicDefence);
    }
}

TEST(Formulas, TheVipLevelRunsFromNoneToTwelve) {
    QByteArray json = R"({"define": ["czyb"])";
    for (int level = 0; level <= 12; ++level)
        json += QString(R"(, "%1": [%2])").arg(level).arg(10 + 100 * level).toUtf8();
    storeTable("vip", json + "}");
    // Row n holds 10 + 100 * n, so level 3 starts at 310 and 309 is still level 2. A recharge of 0
    // is below even row 0 and still gives level 0, and sums past the last row stay at 12.
    for (const auto& [recharge, level] : {std::pair{0, 0}, {309, 2}, {310, 3}, {1209, 11}, {99'999, 12}})
        EXPECT_EQ(getVIPLevel(recharge), level);
}

TEST(Formulas, TextsAreShortenedPaddedAndWrapped) {
    // Shortened numbers are cut, not rounded: 999'999'999 stays at 99999万. Hours do not wrap at a
    // day, so 363'600 seconds are 101 hours.
    const std::pair<QString, const char*> cases[] = {
        {setNumberText(99'999), "99999"},
        {setNumberText(100'000), "10万"},
        {setNumberText(999'999'999), "99999万"},
        {setNumberText(1'000'000'000), "10亿"},
        {formToTimeString(59.9), "00:00:59"},
        {formToTimeString(3725, "时", "分"), "01时02分05"},
        {formToTimeString(363'600), "101:00:00"},
        {calculatePzString(7) + calculatePzString(8), "传说"},
        {addHtmlfont("剑", getNameColor(2), true), "<font color='#0ded22' size='20'><u>剑</u></font>"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(Formulas, ANarrowScreenIsCentredBetweenTheSideBackdrops) {
    AssetsCacheModel& cache = AssetsCacheModel::getInstance();
    // The two backdrops differ in width, so a mix-up of left and right would show in the positions
    // below.
    cache.setAsset(AssetPathHelper::ui_left(), Asset(Image::filled({30, 640}, 0x112233)));
    cache.setAsset(AssetPathHelper::ui_right(), Asset(Image::filled({40, 640}, 0x445566)));
    const int screen = AppSettings::SCREEN_WIDTH;
    for (const int width : {screen, screen - 200}) {
        Container item;
        item.setX(7);
        item.add<Bitmap>(Image::filled({double(width), 640}, 0xFFFFFF))->setName("size");
        centerIt(item);
        // At full width nothing is touched, so x keeps its 7. A screen 200 narrower moves to 200 /
        // 2 = 100, whatever x was before.
        if (width == screen) {
            EXPECT_EQ(item.x(), 7);
            EXPECT_EQ(item.numChildren(), 1);
            continue;
        }
        EXPECT_EQ(item.x(), 100);
        ASSERT_EQ(item.numChildren(), 3);
        EXPECT_EQ(item.getChildAt(0)->name(), "bg_right");
        EXPECT_EQ(item.getChildAt(0)->x(), width);
        EXPECT_EQ(item.getChildAt(1)->name(), "bg_left");
        // The left backdrop sits its own width, 30, outside the item, so that its right edge meets
        // the item's left one.
        EXPECT_EQ(item.getChildAt(1)->x(), -30);
        remove_center_background(item);
        EXPECT_EQ(item.numChildren(), 1);
    }
    // The cache is shared by the whole process, so images left here would be seen by later tests.
    cache.delAsset(AssetPathHelper::ui_left());
    cache.delAsset(AssetPathHelper::ui_right());
}

} // namespace
} // namespace kestu
