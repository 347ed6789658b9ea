/*
 * Checks how the item, partner and player models take in records from the server and what they
 * derive from them: power, sort keys, bag order, signals and whether souls can compose a partner.
 * The fixture stores small tables before the tests fill the models, and the enums name the rows of
 * those tables. Item flags depend on the roster as well, so several tests change both models in
 * turn. The last test bounds how processor time grows with the number of items.
 */
#include "gameModule/models/ItemModel.h"

#include "commonModule/models/packets/SessionPackets.h"
#include "gameModule/models/GuideModel.h"
#include "gameModule/models/LoginState.h"
#include "gameModule/models/PartnerModel.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/signals/ChallengeSignalBuses.h"
#include "gameModule/signals/SocialSignalBuses.h"
#include "platform/Random.h"
#include "support/GameData.h"

#include <ctime>

namespace kestu {
namespace {

using testing::ElementsAre;

// The names count up from 20 to 27 and must match the row keys of the items table below. Inserting
// one in the middle would shift those after it onto other rows.
enum Template { Sword = 20, RareSword, Herb, Cat, MonkSoul, MonkCard, ApeSoul, ApeCard, Form = 105'010'001 };
enum Character { Monk = 1, RareMonk, Ape, GreatApe };
// Other is 4, for which the specifications table below has no row.
enum Spec { Hp = 1, Defence, Critical, Other };

Ref<ItemVO> stack(int id, int tpl, int count = 1) {
    return make<ItemVO>(SocketItemVO{.id = id, .tpl = tpl, .count = count});
}

// The position is sent in the stat field, where 0 means that the partner has no place in the
// line-up.
Ref<PartnerVO> partner(int id, int tpl, int position = 0) {
    return make<PartnerVO>(SocketPartnerVO{.id = id, .tpl = tpl, .stat = position});
}

// Attributes travel as one int that packs the id with its value, so the tests build them the same
// way.
constexpr int word(int id, int value) {
    return Attribute{id, value}.word();
}

struct Belongings : GameDataTest {
    Belongings() {
        // Cells follow the order of the define row, and a row may end early. A soul's fifth cell,
        // jnsxxID, names its card: 24 leads to 25 and 26 to 27. The card's name is the one that
        // the characters table gives to the partners.
        storeTable("items", R"({"define": ["djlx", "pz", "bgpxgz", "djmc", "jnsxxID", "sydj", "sxfy", "sxgj"],
            "1": [1], "2": [1], "3": [1], "4": [1], "7": [1], "11": [1], "12": [1], "13": [1], "14": [1], "15": [1],
            "20": [10, 2, 10, "剑", 0, 5], "21": [10, 4, 10], "22": [14, 1, 9],
            "23": [11, 1, 30, "猫", 0, 1, "10=10=10=10=10", "63=1=9,61=2=8"],
            "24": [12, 2, 40, "", 25], "25": [13, 2, 0, "僧"], "26": [12, 5, 40, "", 27], "27": [13, 5, 0, "猿"],
            "105002049": [20], "105002050": [20], "105010001": [20], "203000102": [3, 1, 50]})");
        storeTable("characters", R"({"define": ["hbmc", "hbjgwpz"],
            "1": ["僧", 2], "2": ["僧", 3], "3": ["猿", 4], "4": ["猿", 7]})");
        storeTable("specifications", R"({"define": ["sxms"], "1": ["生命"], "2": ["物理防御"], "3": ["暴击等级"]})");
        // The first row links the form's item to the avatar that the player test expects.
        storeTable("huashen", R"({"define": ["wpid", "txid"], "105010001": [105010001, 405000007], "2": [22, 0]})");
    }

    ItemModel& items = inject<ItemModel>();
    PartnerModel& roster = inject<PartnerModel>();
};

TEST_F(Belongings, PowerCountsStrengtheningExtrasAndPetElements) {
    const std::pair<SocketItemVO, int> cases[] = {
        {{.tpl = Sword, .base_att = {word(Hp, 1000), word(Defence, 200)}, .rein_att = {10, 5}}, 390},
        {{.tpl = Sword, .base_att = {word(Hp, 1000), word(Hp, 100), word(Other, 999)}}, 30},
        {{.tpl = Sword, .extra_att = {word(Hp, 100), word(Hp, 100), word(Defence, 999)}, .rein_att = {50}}, 60},
        {{.tpl = Sword, .extra_att = {word(Critical, 5000), word(Critical, 100)}}, 2},
        {{.tpl = Cat, .base_att = {word(63, 50)}, .rein_att = {0, 0, 0}}, 60},
        {{.tpl = Herb, .base_att = {word(Hp, 1000)}}, 0},
        {{.tpl = 999, .base_att = {word(Hp, 1000)}}, 0}};
    for (const auto& [record, power] : cases)
        EXPECT_EQ(ItemVO(record).zl, power);

    // The sort key puts sydj, pz and power in separate decimal places: 5 and 2 give 52'000'000,
    // and the power of 390 follows.
    EXPECT_EQ(ItemVO(cases[0].first).equipPrice, 52'000'390);
    // For a soul pz 5 leads and the template number 26 trails. The result does not fit in 32 bits.
    EXPECT_EQ(stack(1, ApeSoul)->soulPrice, 5'000'000'000 + ApeSoul);
    // The pet's elements keep the order in which the cell lists them, not that of their numbers.
    EXPECT_THAT(ItemVO::ofTemplate(Cat)->pet_atks_order(), ElementsAre(63, 61));
}

TEST_F(Belongings, EachItemUpdateReachesItsOwnListeners) {
    listen(inject<ItemSignalBus>().updata, "item");
    listen(inject<PetSignalBus>().updata, "pet");
    listen(inject<PlayerSignalBus>().currency_updata, "currency");
    listen(inject<PlayerSignalBus>().exp_updata, "exp");
    listen(inject<PlayerSignalBus>().sw_updata, "reputation");
    listen(inject<CampSignalBus>().refresh, "realm");
    listen(inject<CampSignalBus>().upDateJp, "essence");
    listen(inject<SocializeSignalBus>().upData, "social");
    listen(inject<GameInfoSignalBus>().upData, "info");

    // The cat comes three times to show the code in its signals: 0 when new, 1 when already held,
    // 2 when a count of 0 takes it away. A herb with a count of 0 behaves differently: it is
    // announced as new and stays among the items.
    const std::pair<Ref<ItemVO>, const char*> updates[] = {{stack(2, Currency::Silver, 5000), "currency"},
                                                           {stack(3, Currency::Experience, 132), "exp"},
                                                           {stack(4, Currency::Reputation), "reputation"},
                                                           {stack(7, Currency::Renjian), "realm 7"},
                                                           {stack(11, 11), ""},
                                                           {stack(12, Currency::Contribution), "item 2 3 12"},
                                                           {stack(13, Currency::Goodwill), "social"},
                                                           {stack(14, Currency::SoulEssence), "essence"},
                                                           {stack(15, 15), ""},
                                                           {stack(50, Cat), "pet 0 50, item 1 0 50"},
                                                           {stack(50, Cat), "pet 1 50, item 1 1 50"},
                                                           {stack(50, Cat, 0), "pet 2 50, item 1 2 50"},
                                                           {stack(51, Form, 0), ""},
                                                           {stack(52, Item::FormBead), "item 1 0 52, info"},
                                                           {stack(53, Item::Flower), "item 1 0 53, social"},
                                                           {stack(54, Herb, 0), "item 1 0 54"}};
    for (const auto& [item, signals] : updates) {
        items.recive(item);
        // Each comparison covers the signals of one update, so an extra signal fails as surely as
        // a missing one. An empty text means that the update must pass in silence.
        EXPECT_EQ(heard(), signals);
    }
    EXPECT_EQ(items.money(), 5000);
    // Level 3 starts at exactly 132 experience, the count received above.
    EXPECT_EQ(items.level(), 3);
    // Currencies, the form and the realm's item are kept outside this list, and the cat has been
    // removed again.
    EXPECT_THAT(items.items().keys(), ElementsAre(52, 53, 54));
    EXPECT_THAT(items.hsItem().keys(), ElementsAre(51));
    EXPECT_THAT(items.prests().keys(), ElementsAre(7));
    EXPECT_TRUE(items.pets().isEmpty());

    // The reputation must be there first, or its absence after clear would prove nothing.
    ASSERT_TRUE(items.swVO());
    items.clear();
    EXPECT_FALSE(items.swVO());
    EXPECT_EQ(items.money(), 0);
}

TEST_F(Belongings, SoulsComposeOnlyAPartnerWhoIsNotOwned) {
    const struct {
        int soul, count, owned;
        bool compound;
    } cases[] = {{MonkSoul, 39, Ape, false},     {MonkSoul, 40, Ape, true}, {MonkSoul, 40, Monk, false},
                 {MonkSoul, 40, RareMonk, true}, {ApeSoul, 70, Monk, true}, {ApeSoul, 70, Ape, false},
                 {ApeSoul, 70, GreatApe, false}};
    for (const auto& each : cases) {
        // The roster is filled together with the stack, as the flag depends on who is owned as
        // much as on the count.
        fillModels({.socketItems = {{.id = 1, .tpl = each.soul, .count = each.count}},
                    .socketPartners = {{.id = 1, .tpl = each.owned}}});
        EXPECT_EQ(items.items().get(1)->compound, each.compound);
    }

    // The answer follows the roster as it changes.
    roster.remove({1});
    // The stack is received again after each change of the roster, and its flag is read only then.
    items.recive(stack(1, ApeSoul, 70));
    EXPECT_TRUE(items.items().get(1)->compound);
    roster.recive(partner(2, GreatApe));
    items.recive(stack(1, ApeSoul, 70));
    EXPECT_FALSE(items.items().get(1)->compound);
}

TEST_F(Belongings, BagOrderPinsTheTutorialsLootUntilItIsBanked) {
    for (const auto& item : {stack(1, Sword), stack(2, Item::TutorialLoot), stack(3, RareSword), stack(4, Herb),
                             stack(5, Herb, 0), stack(6, Sword, 2)}) {
        // Both bags get the same stacks, so the different orders below come from the sorting
        // alone.
        items.setTemp(item);
        items.setItem(item);
    }
    inject<GuideModel>().recive(13);
    items.sortData(BagTab::HookBag);
    items.sortData(BagTab::Warehouse);
    // At guide step 13 the tutorial's loot, 2, leads the hook bag. Then come the herb, whose
    // bgpxgz of 9 is below the swords' 10, and the swords with the higher pz in front; 1 and 6 are
    // equal and keep their order. Stack 5 has a count of 0 and is dropped by the sort.
    EXPECT_THAT(items.temps().keys(), ElementsAre(2, 4, 3, 1, 6));
    // The warehouse does not pin the loot, which therefore falls to the end.
    EXPECT_THAT(items.items().keys(), ElementsAre(4, 3, 1, 6, 2));
    // The count adds up the stacks, 1 + 2, while getId answers with the first one.
    EXPECT_EQ(items.get_count_by_tpl(Sword), 3);
    EXPECT_EQ(items.getId(Sword), 1);

    inject<GuideModel>().recive(14);
    // The deletion reaches both bags, and the unknown id 99 is passed over.
    items.batch_delete({3, 99});
    items.sortData(BagTab::HookBag);
    EXPECT_THAT(items.temps().keys(), ElementsAre(4, 1, 6, 2));
    EXPECT_FALSE(items.items().containsKey(3));
}

TEST_F(Belongings, CellsAtTheEndsOfWhatANumberCanBeKeepTheBagsInOrder) {
    // Souls and swords whose quality and order are as large or as small as a cell can say, or are no number at all.
    enum Hostile { HighSoul = 30, LowSoul, HighSword, NoNumberSword };
    // Rows 32 and 33 write some cells as texts, so parsing is tested along with range.
    storeTable("items", R"({"define": ["djlx", "pz", "bgpxgz", "djmc", "jnsxxID", "sydj"],
        "20": [10, 2, 10, "剑", 0, 5], "25": [13, 2, 0, "僧"],
        "30": [12, 2147483647, 2147483647, "", 25, 2147483647], "31": [12, -1e308, -1e308, "", 25, -1e308],
        "32": [10, 1e308, "-2147483648", "", 0, 1e308], "33": [10, "-1e999", "nan", "", 0, "1e999"]})");
    fillModels({.socketItems = {{.id = HighSoul, .tpl = HighSoul, .count = 2'147'483'647},
                                {.id = LowSoul, .tpl = LowSoul, .count = 1},
                                {.id = HighSword, .tpl = HighSword, .count = 1},
                                {.id = NoNumberSword, .tpl = NoNumberSword, .count = 1},
                                {.id = 1, .tpl = Sword, .count = 1},
                                {.id = 2, .tpl = HighSoul, .count = 2'147'483'647}}});

    // The bgpxgz cells of HighSword and LowSoul both end at the lowest int, so the higher pz
    // decides and the sword leads. "nan" sorts between those two and the sword's 10, as a zero
    // would. The equal souls at the end keep the order in which they came.
    EXPECT_THAT(items.items().keys(), ElementsAre(HighSword, LowSoul, NoNumberSword, 1, HighSoul, 2));
    // With its cells at the top of the range, even 2'147'483'647 pieces are too few; at the bottom
    // a single piece is enough. A required amount that overflowed could turn either answer round.
    EXPECT_FALSE(items.items().get(HighSoul)->compound);
    EXPECT_TRUE(items.items().get(LowSoul)->compound);
    // Two stacks of 2'147'483'647 add up to more than an int holds, so the sum must be kept in a
    // wider type.
    EXPECT_EQ(items.get_count_by_tpl(HighSoul), 4'294'967'294);

    // This is the lowest int, written as a difference because 2'147'483'648 is itself no int. The
    // sort must drop a negative count just as it drops 0.
    items.recive(stack(LowSoul, LowSoul, -2'147'483'647 - 1));
    items.sortData(BagTab::Warehouse);
    EXPECT_FALSE(items.items().containsKey(LowSoul));
}

TEST_F(Belongings, TheRosterIsReorderedOnlyWhenSomeoneChangesPosition) {
    fillModels({.socketPartners = {*partner(1, RareMonk, 1), *partner(2, GreatApe), *partner(3, Ape, 2)}});
    // Partners with a position come first, whichever it is, and within each group the higher
    // hbjgwpz leads: the ape's 4 stands before the rare monk's 3.
    EXPECT_THAT(roster.self().keys(), ElementsAre(3, 1, 2));
    roster.recive(partner(4, GreatApe, 3));
    roster.recive(partner(1, GreatApe, 1));
    // A new partner goes to the end even with a position, and a known one who changes template but
    // not position keeps its place.
    EXPECT_THAT(roster.self().keys(), ElementsAre(3, 1, 2, 4));
    roster.recive(partner(3, Ape));
    // Partner 3 giving up its position sorts the whole roster. Partners 1 and 4 share the same
    // template and keep their order, although 4 holds the higher position.
    EXPECT_THAT(roster.self().keys(), ElementsAre(1, 4, 2, 3));
}

TEST_F(Belongings, ThePlayerWearsTheFormsAvatarAndIgnoresOthersRecords) {
    PlayerModel& player = inject<PlayerModel>();
    listen(inject<PlayerSignalBus>().updata, "player");
    fillModels({.socketPlayerVO = {.id = 5, .ava = Form, .recharge = 600},
                .socketItems = {{.id = 1, .tpl = Currency::Gold, .count = -250}}});
    player.recive(make<PlayerVO>(SocketPlayerVO{.id = 6}));

    // Filling the models raises no player signal, and neither does the record with id 6, since the
    // player's own id is 5.
    EXPECT_EQ(heard(), "");
    EXPECT_EQ(player.self()->ava, 405'000'007);
    // The gold stack is negative and comes off the recharge: 600 - 250 = 350.
    EXPECT_EQ(items.spendableGold(), 350);
}

TEST_F(Belongings, FillingTheModelsGrowsLikeASort) {
    // Returns the processor time for filling the models with this many items and partners, which
    // other programs' load disturbs less than elapsed time.
    const auto processorTimeFor = [this](int size) {
        SocketRecive1 login;
        for (int id = 1; id <= size; ++id) {
            // Every tenth is a stack of souls that would compose a partner whom nobody in the roster resembles.
            const int tpl = id % 10 == 0 ? ApeSoul : Sword + Random::below(4);
            login.socketItems.push_back({.id = id, .tpl = tpl, .count = 100});
            // Random capacities keep the roster from arriving already in order.
            login.socketPartners.push_back({.id = id, .tpl = Monk, .capacity = Random::below(100'000)});
        }
        login.socketTempItems = login.socketItems;
        // Clearing the previous round happens before the clock starts, so it is not charged to
        // this one.
        items.clear();
        roster.clear();
        const std::clock_t start = std::clock();
        fillModels(login);
        EXPECT_EQ(items.items().size(), size);
        return std::clock() - start;
    };
    // Thirty-two times the size costs about 40 times as much with a sort, and 1000 times with a pass for each item.
    const std::clock_t few = processorTimeFor(250);
    // The factor of 120 leaves a sort about threefold room for noise and still lies far below the
    // 1000 of a pass for each item.
    EXPECT_LT(processorTimeFor(8000), few * 120);
}

} // namespace
} // namespace kestu
