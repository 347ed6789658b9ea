/*
 * Covers the equipment screen and the strengthening screen, from single taps to the one-key
 * buttons and the tutorial. Tests place pieces in the sandbox's player through give, which also
 * lets the client learn of them, then work the screens and compare the packets sent with the
 * player's record. An item's stat holds the id of the partner who wears it, with 0 for a piece in
 * the bag, and rein_att holds its strengthened rows. Several tests change an item while a question
 * is open, because a confirmation must act on what was asked and only if that still holds.
 */
#include "commonModule/models/packets/ItemPackets.h"
#include "commonModule/models/packets/SessionPackets.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/models/PartnerModel.h"
#include "support/Tutorial.h"

namespace kestu {
namespace {

using sandbox::Player;
using testing::ElementsAre;

constexpr int Staff = 204'000'102;
constexpr int Ring = 201'000'072;
constexpr int SuitHelmet = 201'020'025;
constexpr int SuitArmour = 201'020'034;
constexpr int FineSword = 203'020'105;

/// The partner that the screen opens on.
int leaderId() {
    return inject<PartnerModel>().self().at(0)->id;
}

// Removes the items with templates above 200'000'000, the range of the pieces defined above, and
// resets the farm, so that a test's own pieces are the only gear.
void dropGear(Player& player) {
    std::erase_if(player.items, [](const auto& entry) { return entry.second.tpl > 200'000'000; });
    player.farm = {};
}

// Stores one new piece and returns its id, by which it can be looked up later. Without a wearer it
// lands in the bag.
int give(Game& game, int tpl, std::vector<int> rows = {}, int wearer = 0) {
    SocketItemVO piece = game.world().makeItems(tpl).front();
    piece.rein_att = std::move(rows);
    piece.stat = wearer;
    game.act([&] { game.player().store(piece); });
    return piece.id;
}

void openEquipment(Game& game) {
    game.open(inject<ChangeEquipSignalBus>().doOpen, {});
}

// The item is looked up in the client's model, so it must have been given to the player before.
void openStrengthening(Game& game, int itemId) {
    game.open(inject<ReinforcementSignalBus>().doOpen, inject<ItemModel>().items().get(itemId));
}

QString spare(int index) {
    return concat("storageMC/page1/storage", index);
}

QString row(int index) {
    return concat("reinList/page_1/info_", index);
}

TEST(Equipment, PutsOnTakesOffAndResolves) {
    Game game = Game::loggedIn("demo", dropGear);
    game.act([&] { game.player().grant(Item::TutorialLoot, 11); });
    const int helmet = give(game, SuitHelmet, {12, 85});
    give(game, SuitArmour, {}, leaderId());
    openEquipment(game);
    EXPECT_EQ(game.text("null_text"), "这个部位没有装备");
    EXPECT_TRUE(game.has("equip_hat/tx"));
    EXPECT_FALSE(game.has("equip_ring/tx") || game.has("btn_equip") || game.has("attributeList"));

    game.takeSounds();
    game.drag(spare(3), {40, 0});
    EXPECT_THAT(game.takeSounds(), ElementsAre("qiehuanfenye"));
    game.drag(spare(3), {-40, 0});
    EXPECT_EQ(game.text("changeEquip/txt_page"), "2/2");
    game.tap(spare(1));
    EXPECT_FALSE(game.has("btn_equip"));

    game.tap("equip_hat");
    game.tap(spare(0));
    // The leader already wears the armour of the same suit, so the count is 1 while the helmet is
    // only selected and 2 once it is put on.
    EXPECT_THAT(game.text("txt_suit"), HasText("天兵套装[1/8]"));
    // The sum of the helmet's two rows, 12 + 85.
    EXPECT_THAT(game.text("txt_base0_num"), HasText("(+97%)"));
    EXPECT_THAT((std::array{game.frame("I_star3"), game.frame("I_star4"), game.frame("I_star5")}),
                ElementsAre(1, 8, 3));
    game.tap("btn_equip");
    EXPECT_EQ(game.lastSent(), encode(SocketSend7{leaderId(), helmet, 1, 0}));
    EXPECT_THAT(game.text("txt_suit"), HasText("天兵套装[2/8]"));
    game.drag("attributeList", {0, -300});
    game.screenshot("changeEquip-suit");

    game.tap("equip_hat");
    game.tap("equip_hat");
    EXPECT_EQ(game.player().item(helmet).stat, 0);

    // An update selects the worn armour while the question is open.
    const int armour = give(game, SuitArmour);
    game.tap("equip_clothes");
    game.tap(spare(0));
    game.tap("changeEquip/btn_resolve");
    give(game, Ring);
    game.confirm();
    // The packet has to name the armour that the question was about, although the selection has
    // moved to the worn one in the meantime.
    EXPECT_EQ(game.lastSent(), encode(SocketSend21{SocketSend21::Resolve, 0, {armour}, 1}));
    EXPECT_TRUE(game.pictures("storageMC").isEmpty());

    game.tap("equip_hat");
    game.tap(spare(0));
    game.tap("changeEquip/btn_resolve");
    // The helmet becomes worn while the question is open, so the confirmation no longer applies
    // and nothing may be sent.
    game.act([&] {
        game.player().item(helmet).stat = leaderId();
        game.player().update(game.player().item(helmet));
    });
    game.clearSent();
    game.confirm();
    EXPECT_TRUE(game.sent().isEmpty());
}

TEST(Equipment, ADoubleTapPutsOnOrTakesOffOnceAndOnlyAnAnswerFreesTheSpot) {
    Game game = Game::loggedIn("demo", dropGear);
    const int helmet = give(game, SuitHelmet);
    // Putting on and taking off use the very same packet, so one count covers both, and a packet
    // too many would undo the one before.
    const QByteArray toggle = encode(SocketSend7{leaderId(), helmet, 1, 0});
    openEquipment(game);
    game.tap("equip_hat");
    game.tap(spare(0));
    // Were both taps sent, the helmet would end up in the bag again.
    game.doubleTap("btn_equip");
    EXPECT_EQ(game.sent().count(toggle), 1);
    EXPECT_EQ(game.player().item(helmet).stat, leaderId());
    game.wait(400);
    game.tap("btn_discharge");
    EXPECT_EQ(game.player().item(helmet).stat, 0);

    // Answered before the second tap, as a server nearby answers, which then lands on 卸下.
    game.wait(400);
    game.tap(spare(0));
    game.tap("btn_equip");
    // The button has changed its meaning by now, but the tap comes too soon after the first. The
    // count stands at 3 for on, off and on.
    game.tap("btn_discharge");
    EXPECT_EQ(game.sent().count(toggle), 3);
    EXPECT_EQ(game.player().item(helmet).stat, leaderId());

    game.wait(400);
    // Without an answer the pause alone frees nothing: the tap after 400 ms is swallowed and the
    // count stays at 4.
    game.sandbox().game().ignored = {SocketSend7::TYPE};
    game.tap("btn_discharge");
    game.wait(400);
    game.tap("btn_discharge");
    EXPECT_EQ(game.sent().count(toggle), 4);
    // Any word from the server that settles the request will do, even a plain notice, and the next
    // tap goes out as the fifth.
    game.push(SocketRecive250{SocketRecive250::Info, "请稍后再试"});
    game.wait(400);
    game.tap("btn_discharge");
    EXPECT_EQ(game.sent().count(toggle), 5);
}

TEST(Equipment, ListsWhatFitsEachPartnerOfTheColumn) {
    Game game = Game::loggedIn();
    openEquipment(game);
    game.screenshot("changeEquip");
    game.tap("equip_pet");
    game.tap(spare(0));
    EXPECT_EQ(game.frame("btn_strengthen"), 3);
    game.screenshot("changeEquip-pet");

    const PartnerMap& roster = inject<PartnerModel>().self();
    const auto topName = [&] { return game.text("partnerMC/page1/partner0"); };
    // The drag moves the column on by two partners, so the third of the roster stands on top.
    game.drag("partnerMC/page1/partner3", {0, -170});
    EXPECT_EQ(topName(), roster.at(2)->hbmc());
    game.tap("partnerList/btn_down");
    // At its end the column shows the last four: with 10 partners the top one has index 6.
    EXPECT_EQ(topName(), roster.at(roster.size() - 4)->hbmc());
    EXPECT_FALSE(game.has("partnerList/btn_down"));

    game.act([&] {
        // Runs over a copy, because discarding changes the player's own map during the loop.
        for (const auto& [id, item] : std::map(game.player().items)) {
            if (item.tpl > 200'000'000 && item.stat == 0)
                game.player().discard({id});
        }
        game.player().grant({{Staff, 1}, {203'120'107, 1}});
    });
    for (int place = 0; place < 4; ++place) {
        game.tap(concat("partnerMC/page1/partner", place));
        // Place and roster index differ by the scroll offset. Professions 3 and 4 each find one of
        // the two granted pieces, and the others none.
        const int profession = roster.at(roster.size() - 4 + place)->hbzylx();
        EXPECT_TRUE(game.has("equip_arm/mark"));
        EXPECT_EQ(game.pictures("storageMC").size(), profession == 3 || profession == 4 ? 1 : 0);
    }
}

TEST(Equipment, AShortColumnEndsItsPageWithTheLastPartner) {
    Game game = Game::loggedIn("demo", [](Player& player) {
        dropGear(player);
        // Erasing from the end keeps the first two partners, the leader among them.
        while (player.partners.size() > 2)
            player.partners.erase(std::prev(player.partners.end()));
    });
    openEquipment(game);
    game.screenshot("changeEquip-short");
    EXPECT_FALSE(game.has("partnerMC/page1/partner1"));
    // With two partners for four places the column is filled from the bottom: the leader takes
    // place 2, the other place 3, and places 0 and 1 stay empty.
    EXPECT_EQ(game.text("partnerMC/page1/partner2"), inject<PartnerModel>().self().at(0)->hbmc());
    EXPECT_EQ(game.frame("partnerMC/page1/partner2/partner"), 2);
    EXPECT_TRUE(game.has("partnerList/btn_up"));
    EXPECT_FALSE(game.has("partnerList/btn_down"));

    game.tap("partnerList/btn_up");
    const int second = inject<PartnerModel>().self().at(1)->id;
    const int ring = give(game, Ring, {}, second);
    game.tap("partnerMC/page1/partner3");
    EXPECT_EQ(game.frame("partnerMC/page1/partner3/partner"), 2);
    game.tap("equip_ring");
    game.tap("btn_discharge");
    // The packet carries the id of the partner chosen in the column, not that of the leader.
    EXPECT_EQ(game.lastSent(), encode(SocketSend7{second, ring, 1, 0}));
}

TEST(Equipment, OneKeyImprovesOneSlotEveryHalfSecond) {
    Game game = Game::loggedIn("demo", [](Player& player) {
        dropGear(player);
        std::erase_if(player.items, [](const auto& entry) { return entry.second.tpl / 1'000'000 == 102; });
    });
    // The leader wears a piece just below the one in the bag, so the weapon slot has something to
    // improve, while the ring goes into an empty slot.
    give(game, Item::TutorialLoot - 1, {}, leaderId());
    const int sword = give(game, Item::TutorialLoot);
    const int ring = give(game, Ring);
    openEquipment(game);

    game.tap("btn_all_equip");
    game.waitUntil([&] { return !game.sent().isEmpty(); });
    EXPECT_EQ(game.toast(), "武器更换成功");
    // The screen cannot be closed while the run is under way, so the tap finds nothing to press
    // and throws.
    EXPECT_THROW(game.tap("changeEquip/btn_close"), Error);
    // Long enough for the next half-second step, in which the ring follows the sword.
    game.wait(600);
    EXPECT_THAT(game.sent(),
                ElementsAre(encode(SocketSend7{leaderId(), sword, 1, 1}), encode(SocketSend7{leaderId(), ring, 1, 1})));
    EXPECT_EQ(game.toast(), "一键换装完成");

    game.tap("btn_all_equip");
    game.wait(600);
    EXPECT_EQ(game.toast(), "没有装备可以更换");
}

TEST(Strengthening, AddsRowsAndRollsBackAllButTheLockedOnes) {
    Game game = Game::loggedIn();
    const int sword = give(game, FineSword);
    const auto rows = [&] { return game.player().item(sword).rein_att; };
    openStrengthening(game, sword);
    EXPECT_EQ(game.text("t_explian1"), "装备未强化无法回退！");

    game.doubleTap("reinforcement/btn_rein");
    EXPECT_THAT(game.sent(), ElementsAre(encode(SocketSend21{.id = sword, .num = 0})));
    game.screenshot("reinforcement-flash");
    // Still during the flash of the first row, so this tap must add nothing.
    game.tap("reinforcement/btn_rein");
    EXPECT_EQ(rows().size(), 1);
    game.wait(700);
    game.tap("btn_all_rein");
    EXPECT_EQ(game.lastSent(), encode(SocketSend21{.id = sword, .num = 4}));
    EXPECT_EQ(game.text("t_explian0"), "装备已经强化至上限！");
    game.wait(700);

    // The index counts the places in view, not the rows. The list stands at its end, so these taps
    // lock rows 2 to 5. Dragged down it shows rows 0 to 3: row 1 is refused as a fifth, unlocking
    // row 2 makes room, and then row 1 is locked, which leaves 1, 3, 4 and 5.
    for (const int index : {0, 1, 2, 3})
        game.tap(row(index));
    game.drag(row(0), {0, 160});
    game.tap(row(1));
    EXPECT_EQ(game.toast(), "只能锁住你需要的4条属性");
    game.tap(row(2));
    game.tap(row(1));
    EXPECT_EQ(game.text("txt_money1"), "5000");

    // An update unlocks every row while the question is open.
    const std::vector<int> before = rows();
    game.tap("btn_return");
    game.act([&] { game.player().update(game.player().item(sword)); });
    game.confirm();
    // The locks as they were when the question opened decide, not the state after the update.
    EXPECT_THAT(rows(), ElementsAre(before[1], before[3], before[4], before[5]));
    game.tap(row(1));
    game.wait(2000);
    game.screenshot("reinforcement");

    game.tap("btn_return");
    // The piece loses a row while the question is open, so the rollback that was asked about no
    // longer fits and must not be sent.
    game.act([&] {
        game.player().item(sword).rein_att.pop_back();
        game.player().update(game.player().item(sword));
    });
    game.clearSent();
    game.confirm();
    EXPECT_TRUE(game.sent().isEmpty());

    // Rows 4 and 5 cost 8000 and 12500.
    game.act([&] { game.player().pay(Currency::Silver, game.player().count(Currency::Silver) - 20'500); });
    // Three rows are left and the silver covers exactly two more, 8000 + 12'500 = 20'500, so the
    // run stops at five rows with nothing left.
    game.tap("btn_all_rein");
    game.wait(200);
    EXPECT_EQ(game.toast(), "银两不足，无法继续强化");
    EXPECT_EQ(rows().size(), 5);
    EXPECT_EQ(game.text("txt_money2"), "0");

    EXPECT_EQ(game.text("txt_luck"), "50000");
    game.tap("reinforcement/b_up");
    game.confirm();
    EXPECT_EQ(game.text("txt_luck"), "51000");
}

TEST(Strengthening, AtItsCapOneKeyAnswersThatThereIsNoMoreAndSendsNothing) {
    Game game = Game::loggedIn();
    // Six rows are the cap, so the screen opens with nothing left to add.
    const int sword = give(game, FineSword, {50, 50, 50, 50, 50, 50});
    openStrengthening(game, sword);
    EXPECT_EQ(game.text("t_explian0"), "装备已经强化至上限！");
    EXPECT_EQ(game.frame("reinforcement/btn_rein"), 3);
    // The one-key button still looks usable here and changes only after the tap has been answered
    // with the toast.
    EXPECT_EQ(game.frame("btn_all_rein"), 1);

    game.clearSent();
    game.tap("btn_all_rein");
    EXPECT_EQ(game.toast(), "当前装备以强化至上限");
    EXPECT_EQ(game.frame("btn_all_rein"), 3);
    EXPECT_TRUE(game.sent().isEmpty());
}

TEST(Equipment, TeachesEquippingAndStrengthening) {
    Game game = Game::loggedIn("demo", dropGear);
    const int sword = give(game, Item::TutorialLoot);
    Tutorial tutorial(game);
    tutorial.jumpTo(25);
    openEquipment(game);
    tutorial.followUntil(30);
    EXPECT_EQ(game.player().item(sword).stat, leaderId());
    EXPECT_FALSE(game.has("changeEquip"));

    tutorial.jumpTo(76);
    openEquipment(game);
    // A single step leads from the equipment screen to the strengthening one, where the pointer
    // must find the button.
    tutorial.follow();
    EXPECT_TRUE(tutorial.pointsAt("reinforcement/btn_rein"));
    tutorial.followUntil(80);
    // Following the steps to the end must strengthen the sword exactly once and close both
    // screens.
    EXPECT_EQ(game.player().item(sword).rein_att.size(), 1);
    EXPECT_FALSE(game.has("changeEquip") || game.has("reinforcement"));
}

} // namespace
} // namespace kestu
