/*
 * Works the bag screen over the player's loot and warehouse: selling, depositing, filtering,
 * turning pages, using items and a tutorial run. Most tests empty the bags during login setup and
 * grant a known set, so cell positions, weights and counts can be worked out. Changes made while
 * the screen or a prompt is open go through game.act, and the tests then check that screen,
 * packets and sandbox records agree. Grants name a template, while packets that act on held items
 * name the entry's own id.
 */
#include "commonModule/models/packets/ItemPackets.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/models/PlayerModel.h"
#include "support/Tutorial.h"

namespace kestu {
namespace {

using sandbox::Player;
using testing::ElementsAre;

constexpr int Iron = 103'100'001;
constexpr int PeachStone = 103'200'001;
constexpr int RenameCard = 105'002'020;
constexpr int SilverPurse = 106'008'001;
constexpr int PartnerCard = 107'000'008;
constexpr int SuitHelmet = 201'040'026;
constexpr int TopSword = 203'120'107;

// Entries with a non-zero stat, and templates up to Currency::SoulEssence, stay in items, so a
// test that counts held items has to allow for them.
void emptyBags(Player& player) {
    player.loot.clear();
    std::erase_if(player.items,
                  [](const auto& entry) { return entry.second.stat == 0 && entry.second.tpl > Currency::SoulEssence; });
    player.farm = {};
}

void openBag(Game& game, BagTab tab) {
    game.open(inject<BagSignalBus>().doOpen, tab);
}

QString cell(int index) {
    return concat("bag/page_1/item_", index);
}

// Returns the first matching entry's id and reads the search result unchecked, so the template
// must be in the loot.
int lootId(Player& player, int tpl) {
    return std::ranges::find(player.loot, tpl, [](const auto& entry) { return entry.second.tpl; })->first;
}

TEST(Bag, SellsPartOfAStackAndBanksTheRestOfTheLoot) {
    Game game = Game::loggedIn("demo", [](Player& player) {
        emptyBags(player);
        player.grantLoot(Iron, 5);
        player.grantLoot(Item::TutorialLoot);
        player.grantLoot(PartnerCard);
    });
    const int iron = lootId(game.player(), Iron);
    const auto silver = game.player().count(Currency::Silver);
    openBag(game, BagTab::HookBag);
    EXPECT_EQ(game.text("bag/item_info/txt_name"), "无锋剑");
    EXPECT_EQ(game.text("txt_fuzhong"), "重量 ：10/1000");

    game.tap("bag/btn_allSell");
    EXPECT_EQ(game.toast(), "挂机行囊中有不可出售的道具!");
    game.tapText("5", "bag/page_1");
    game.tap("bag/btn_sell");
    game.pickQuantity(3);
    EXPECT_EQ(game.lastSent(), encode(SocketSend18{SocketSend18::SellPart, {iron, 3}}));
    EXPECT_EQ(game.text("bag/page_1"), "2");
    EXPECT_EQ(game.text("bag/item_info/txt_name"), "精铁");
    EXPECT_EQ(game.player().count(Currency::Silver), silver + 60);

    // The warehouse carries 1500, and the loot weighs 7.
    game.act([&] { game.player().grant(PeachStone, 1494); });
    // 1494 and 7 make 1501, one over the limit, so the deposit is refused. Taking one peach stone
    // away makes it exactly 1500, which is allowed.
    game.tap("bag/btn_allDeposit");
    EXPECT_EQ(game.text("popup_with_button/t_content"), "超过负重上限了哦~");
    game.confirm();
    game.act([&] { game.player().pay(PeachStone); });
    game.tap("bag/btn_allDeposit");
    EXPECT_EQ(game.text("txt_show"), "当前选中0件道具");
    EXPECT_EQ(game.text("bag/txt_page"), "1/1");
    game.wait(3000);
    game.screenshot("bag-empty");
    game.tap("bag/btn_deposit");
    EXPECT_EQ(game.toast(), "你还没选择道具哟，先选中再存仓吧 ~");

    game.tap("btn_warehouse");
    EXPECT_EQ(game.pictures("bag/page_1").size(), 4);
    EXPECT_EQ(game.text("txt_fuzhong"), "重量 ：1500/1500");
    game.tap("bag/btn_add");
    EXPECT_EQ(game.text("popup_with_button/t_content"), "使用乾坤袋可以增加100负重上限\n消耗：1个  价格：50元宝");
    game.confirm();
    EXPECT_EQ(game.lastSent(), encode(SocketSend6{SocketSend6::BuyAndUse, Item::WarehouseExtension, 1}));
    EXPECT_EQ(game.text("txt_fuzhong"), "重量 ：1500/1600");
}

TEST(Bag, PagesAndFiltersTheWarehouseAndDescribesEachKind) {
    Game game = Game::loggedIn();
    openBag(game, BagTab::Warehouse);
    game.screenshot("bag");
    const auto pageIs = [&](int page) { return game.text("bag/txt_page").startsWith(concat(page, "/")); };

    const QString first = game.text("bag/item_info/txt_name");
    // Page 1 has nothing before it, so a drag to the right stays there. A drag of 49 is one short
    // of turning the page and still chooses the cell it began on; 50 turns it, and the first cell
    // of the new page is chosen.
    game.drag(cell(3), {80, 0});
    EXPECT_TRUE(pageIs(1));
    game.drag(cell(3), {-49, 0});
    EXPECT_TRUE(pageIs(1));
    EXPECT_EQ(game.frame(cell(3) + "/item_frame"), 2);
    game.drag(cell(3), {-50, 0});
    EXPECT_TRUE(pageIs(2));
    EXPECT_EQ(game.frame(cell(0) + "/item_frame"), 2);
    EXPECT_NE(game.text("bag/item_info/txt_name"), first);

    const Point spot = game.spotOn(*game.node(cell(3)));
    // Press and release are separate calls so that the hold can fall between them. After a hold of
    // 1100, a move of just 2 to the right turns the page back.
    stage().pressPointer(spot);
    game.wait(1100);
    stage().movePointer(spot + Point{2, 0});
    stage().releasePointer(spot + Point{2, 0});
    game.wait(1200);
    EXPECT_TRUE(pageIs(1));

    game.tap("btn_type");
    game.screenshot("bag-filter");
    game.tap("type/filtrate_0");
    EXPECT_THAT(game.text("txt_info_dt"), HasText("未激活"));
    game.screenshot("bag-pet");
    game.tap("bag/btn_rein");
    EXPECT_EQ(game.toast(), "该道具不能在背包里强化!");
    game.tap("btn_quality");
    game.tap("quality/filtrate_5");
    EXPECT_EQ(game.text("txt_show"), "没有符合要求的道具");

    game.act([&] {
        SocketItemVO helmet = game.world().makeItems(SuitHelmet).front();
        // Set before the helmet is stored, so the open screen receives it complete. The values 55
        // and 100 are shown together as +155%.
        helmet.rein_att = {55, 100};
        game.player().store(helmet);
    });
    game.tap("btn_type");
    game.tap(cell(game.pictures("bag/page_1").size() - 1));
    EXPECT_THAT((std::array{game.frame("star_1"), game.frame("star_2"), game.frame("star_3"), game.frame("star_4")}),
                ElementsAre(9, 6, 8, 1));
    EXPECT_THAT(game.text("base_0"), HasText("  (+155%)"));
    EXPECT_THAT(game.text("txt_tz"), HasText("罗汉套装[1/8]\n罗汉冠\n"));
    game.drag(game.node("info_mask")->localToGlobal({100, 380}), {750, 20});
    EXPECT_EQ(game.frame("bag/btn_down"), 2);
    game.screenshot("bag-suit");
}

TEST(Bag, ActsOnlyOnWhatWasChosenWhenItAsked) {
    Game game = Game::loggedIn("demo", [](Player& player) {
        emptyBags(player);
        player.grant(Item::TutorialLoot, 27);
    });
    openBag(game, BagTab::Warehouse);
    // Cells follow the order of the model's keys. Entries with a non-zero stat take up no cell and
    // are dropped below, so ids[n] is the item in cell n.
    const std::vector<int> held = inject<ItemModel>().items().keys();
    std::vector<int> ids;
    std::ranges::copy_if(held, std::back_inserter(ids), [&](int id) { return game.player().item(id).stat == 0; });

    // The cell tapped last is no longer chosen, so it stays.
    game.tap("btn_duoxuan");
    // Cell 0 is chosen from the start; the taps add 2, add 1 and remove 1 again, which leaves 0
    // and 2.
    for (const int index : {2, 1, 1})
        game.tap(cell(index));
    EXPECT_EQ(game.text("txt_show"), "你当前选中了2件道具");
    game.screenshot("bag-multi");
    game.tap("bag/btn_resolve");
    game.confirm();
    EXPECT_EQ(game.lastSent(), encode(SocketSend21{.act = SocketSend21::Resolve, .args = {ids[0], ids[2]}}));
    EXPECT_TRUE(inject<ItemModel>().items().containsKey(ids[1]));
    EXPECT_GT(game.player().count(Iron), 0);

    // Under a filter, an arrival moves the selection to the first cell.
    game.tap("btn_danxuan");
    game.tap("btn_type");
    game.tap("type/filtrate_5");
    game.tap(cell(1));
    game.tap("bag/btn_sell");
    // With ids[0] and ids[2] gone, cell 1 holds ids[3]. The iron arrives while the prompt is open,
    // and the sale must still name ids[3].
    game.act([&] { game.player().grant(Iron); });
    game.confirm();
    EXPECT_EQ(game.lastSent(), encode(SocketSend21{.act = SocketSend21::Sell, .id = ids[3], .num = 1}));

    game.act([&] { game.player().grant(Item::TutorialLoot); });
    game.drag(cell(3), {-90, 0});
    game.tap("btn_selectAll");
    // 27 less two resolved and one sold, plus one granted, are 25: a full page of 24 and one more,
    // chosen across both pages.
    EXPECT_EQ(game.text("txt_show"), "你当前选中了25件道具");
    game.clearSent();
    game.tap("bag/btn_sell");
    // One chosen item vanishes under the open prompt, so confirming must send nothing and drop the
    // selection.
    game.act([&] { game.player().discard({ids[4]}); });
    game.confirm();
    EXPECT_EQ(game.text("bag/txt_page"), "1/1");
    EXPECT_EQ(game.pictures("bag/page_1").size(), 24);
    game.tap("bag/btn_sell");
    EXPECT_EQ(game.toast(), "你还没选择道具哟，先选中再出售吧 ~");
    EXPECT_TRUE(game.sent().isEmpty());
}

TEST(Bag, UsesEachKindOfItemInItsOwnWay) {
    Game game = Game::loggedIn("demo", [](Player& player) {
        emptyBags(player);
        for (const int tpl : {TopSword, SuitHelmet, SilverPurse, RenameCard, Item::ArenaTicket})
            player.grant(tpl);
    });
    openBag(game, BagTab::Warehouse);
    const auto use = [&](int index) {
        game.tap(cell(index));
        game.tap("bag/btn_use");
    };
    use(0);
    EXPECT_EQ(game.toast(), "你的伙伴等级还没有达到当前装备所需要的等级！");
    use(4);
    EXPECT_EQ(game.toast(), "该道具不能在背包里直接使用！");
    use(1);
    EXPECT_TRUE(game.has("changeEquip/equip_hat/mark"));
    game.tap("changeEquip/btn_back");

    // The rename card at 3 is used before the purse at 2, so its removal doesn't shift the purse
    // to another cell.
    use(3);
    game.screenshot("bag-rename");
    game.type("txt_team_name", "一二三四五六七");
    game.tap("t_btn_yes");
    EXPECT_EQ(game.toast(), "队伍名称不可超过六个汉字！");
    // The space and the @ are dropped, and the six characters left just fit the limit.
    game.type("txt_team_name", "花果山 大圣@队");
    EXPECT_EQ(game.text("txt_team_name"), "花果山大圣队");
    game.tap("t_btn_yes");
    EXPECT_EQ(inject<PlayerModel>().self()->name, "花果山大圣队");

    // Read first, because using the purse removes its stack.
    const int purse = game.player().stackOf(SilverPurse)->id;
    use(2);
    game.confirm();
    EXPECT_EQ(game.lastSent(), encode(SocketSend7{0, purse, 1, 0}));
    EXPECT_FALSE(inject<ItemModel>().items().containsKey(purse));
    EXPECT_EQ(game.pictures("bag/page_1").size(), 3);

    game.cutConnection();
    EXPECT_FALSE(game.has("bag"));
}

TEST(Bag, TeachesBankingTheFirstLoot) {
    Game game = Game::loggedIn("demo", [](Player& player) {
        emptyBags(player);
        player.grantLoot(Item::TutorialLoot);
    });
    Tutorial tutorial(game);
    // Starts at step 18, so the earlier steps needn't be played; by step 24 the loot is banked and
    // the bag is closed.
    tutorial.jumpTo(18);
    openBag(game, BagTab::HookBag);
    tutorial.follow();
    EXPECT_TRUE(tutorial.pointsAt(cell(0)));
    tutorial.followUntil(24);

    EXPECT_EQ(game.player().count(Item::TutorialLoot), 1);
    EXPECT_FALSE(game.has("bag"));
}

} // namespace
} // namespace kestu
