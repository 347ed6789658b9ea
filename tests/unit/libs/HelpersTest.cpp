/*
 * Checks text formatting, validation and JSON reading against tables of inputs, a shuffle by the
 * orders it produces, and a cache by what survives trimming. The cache test moves the event loop's
 * clock by hand, and its steps build on each other, since each trim starts from what the one
 * before left.
 */
#include "libs/helpers/ZDOtherHelper.h"
#include "libs/helpers/ZDStringHelper.h"
#include "libs/utils/BudgetCache.h"
#include "platform/Strings.h"
#include "support/Testing.h"

namespace kestu {
namespace {

using Text = ZDStringHelper;

TEST(ZDStringHelper, BuildsAndTrimsTexts) {
    // 3725 seconds are 1 h 2 min 5 s, or 62 min 5 s. One second less blanks the colon of
    // formatTime(). Padding counts the minus sign, so -5 at width 3 gives "0-5", and longer
    // numbers are not cut. In to(), a missing argument becomes empty, and a "%s" brought in by an
    // argument is not filled again. byteLength() counts two for each Chinese character: 2 + 3 * 2
    // = 8.
    const std::pair<QString, QString> cases[] = {
        {Text::formatTime(3725), "1 : 02"},
        {Text::formatTime(3724), "1   02"},
        {Text::formatTime2(3725), "62:05"},
        {Text::formatTimeFull(3725), "01:02:05"},
        {Text::formatInt(-5, 3), "0-5"},
        {Text::formatInt(1234, 2), "1234"},
        {Text::formatDate(1'750'179'600), "2025年6月18日"}, // Still the 17th in UTC.
        {Text::to("%s of %s!", {"3"}), "3 of !"},
        {Text::to("%s", {"%s", "surplus"}), "%s"},
        {Text::trimAll(" a b\t甲　乙\n"), "ab甲乙"},
        {Text::trimLeft(" \ta "), "a "},
        {Text::trimRight(" a \n"), " a"},
        {Text::trimRight("  "), ""},
        {Text::byteToString(hex("efbbbf e794b2")), "甲"},
        {toText(Text::byteLength("ab悟空，")), "8"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(ZDStringHelper, ValidatorsTellGoodTextsFromBad) {
    const struct {
        bool (*accepts)(const QString&);
        QStringList good;
        QStringList bad;
    } cases[] = {
        {Text::isEmail, {"a.b@c-d.example", "写给 a@b.cn 吧"}, {"", "a@b", "@b.cn", "甲@b.cn"}},
        {Text::isNormalString, {"甲a", "-"}, {"", "  ", "甲乙"}},
        {Text::isInteger, {" -12 ", "+0"}, {"", "1.5", "1 2"}},
        {Text::isNumber, {" 1.5e3 ", ".5", " "}, {"", ".", "1x"}},
        {Text::isEnglish, {" Abc "}, {" ", "a b", "a1"}},
        {Text::isChinese, {" 悟空 "}, {" ", "悟空a"}},
        {Text::isURL, {" HTTP://a.example/b?c=1"}, {"ftp://a.example", "http://a", "http://a.example/<b>"}},
    };
    for (const auto& [accepts, good, bad] : cases) {
        // The good list alone decides what is expected, so a text entered in both lists would
        // count as good.
        for (const QString& text : good + bad)
            EXPECT_EQ(accepts(text), good.contains(text)) << text.toStdString();
    }
}

TEST(ZDStringHelper, ReadsExactlyOneJsonValue) {
    EXPECT_EQ(Text::toJSON(R"({"甲": [1, 2]})")[u"甲"][1].toInt(), 2);
    EXPECT_EQ(Text::toJSON("7").toInt(), 7);
    // Put between brackets, "1, 2" and "1] [2" would parse as [1, 2] and begin as [1], so they
    // catch a reader that wraps its input that way.
    for (const char* text : {"", "1, 2", "1] [2", "{\"a\":", "<html>"})
        EXPECT_THROW(Text::toJSON(text), Error) << text;
}

TEST(ZDOtherHelper, AShuffleReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    // With six equally likely orders, the chance that 100 shuffles miss one is below one in ten
    // million.
    for (int i = 0; i < 100; ++i)
        orders.insert(ZDOtherHelper::randomArray(std::vector{1, 2, 3}));
    EXPECT_EQ(orders.size(), 6U);
}

TEST(BudgetCache, LetsGoOfWhatWasUsedLongestAgoButNeverOfWhatIsOnScreenOrKept) {
    BudgetCache<QString, int> cache;
    cache.add("a", 1, 40);
    cache.add("b", 2, 40);
    cache.add("c", 3, 40);
    cache.trim(50);
    EXPECT_EQ(cache.size(), 3) << "all were used just now";

    EventLoop::getInstance().advance(BudgetCache<QString, int>::ShownLately + 1);
    EXPECT_EQ(cache.get("a"), 1);
    cache.add("b", 20, 30);
    cache.add("d", 4, 40);
    // Held are a 40, b 30 (its new size replaces the old 40), c 40 and d 40, 150 in all. Only c
    // was not used since the clock moved, so it goes and 110 remain.
    cache.trim(100);
    EXPECT_EQ(cache.keys(), (std::vector<QString>{"a", "b", "d"}));
    EXPECT_EQ(cache.bytes(), 110) << "what is on screen stays beyond the budget";

    EventLoop::getInstance().advance(BudgetCache<QString, int>::ShownLately + 1);
    // Now none counts as just shown: a goes first, leaving 70, then b, leaving exactly 40.
    cache.trim(40);
    EXPECT_EQ(cache.keys(), std::vector<QString>{"d"});
    EXPECT_EQ(cache.get("c"), 0);
    EXPECT_EQ(cache.bytes(), 40);

    cache.add("kept", 5, 10, true);
    cache.add("e", 6, 10);
    EventLoop::getInstance().advance(BudgetCache<QString, int>::ShownLately + 1);
    cache.trim(0);
    EXPECT_EQ(cache.keys(), std::vector<QString>{"kept"}) << "one added to be kept stays whatever the budget";
    EXPECT_TRUE(cache.keeps("kept"));
    EXPECT_EQ(cache.bytes(), 10);
}

} // namespace
} // namespace kestu
