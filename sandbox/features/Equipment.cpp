/*
 * Turns requests about gear into changes of the player's items: wearing a piece or taking it off,
 * adding random attribute rows, keeping chosen rows while dropping the rest, and melting pieces
 * into materials. The constructor routes requests to handlers by their act. A piece's stat holds
 * the id of the partner who wears it, and its rein_att holds the rows gained. Strengthening also
 * draws on the player's luck, which blessings fill.
 */
#include "sandbox/game/Feature.h"
#include "utils/EquipmentRules.h"

namespace kestu::sandbox {
namespace {

/// What one blessing adds to the luck. A new row spends that much to be the better of two draws.
constexpr int LuckPerBlessing = 1000;

/// The cells of a row of the table "reinforcement".
enum Column { Materials, Price, UndoMaterials, UndoPrice };

// Captures the act by value, since the returned guard is kept after this call has ended.
auto acting(SocketSend21::Act act) {
    return [act](const SocketSend21& request) { return request.act == act; };
}

/// Wearing, strengthening and resolving equipment.
class Equipment : public Feature {
public:
    explicit Equipment(World& world) : Feature(world) {
        on(&Equipment::toggle,
           [](Player& player, const SocketSend7& request) { return player.partners.contains(request.target); });
        on(&Equipment::strengthen, acting(SocketSend21::Strengthen));
        on(&Equipment::rollBack, acting(SocketSend21::RollBack));
        on(&Equipment::resolve, acting(SocketSend21::Resolve));
        onUse(Item::Blessing, &Equipment::bless);
    }

private:
    // One request serves both ways: a piece that this partner already wears comes off, any other
    // goes on.
    void toggle(Player& player, const SocketSend7& request) {
        SocketPartnerVO& partner = player.partner(request.target);
        SocketItemVO& piece = player.item(request.tpl);
        if (piece.stat == partner.id)
            setWearer(player, piece, 0);
        else
            putOn(player, partner, piece);
        player.update(partner);
    }

    // A piece worn by someone else is refused rather than moved, so its stat must be 0 first.
    // Pieces of the same type come off before the new one goes on, which keeps one piece per type
    // on a partner.
    void putOn(Player& player, const SocketPartnerVO& partner, SocketItemVO& piece) {
        const Row row = _tables.getItem(piece.tpl);
        require(!stacks(row), "该道具不能装备");
        require(piece.stat == 0, "该道具正被伙伴使用");
        require(fits(row, _tables.getCharacter(partner.tpl), player.levelOf(partner)), "伙伴的等级或职业不符");
        for (const SocketItemVO* worn : player.wornBy(partner.id)) {
            if (typeOf(*worn) == typeOf(piece))
                setWearer(player, player.item(worn->id), 0);
        }
        setWearer(player, piece, partner.id);
    }

    static void setWearer(Player& player, SocketItemVO& piece, int partnerId) {
        piece.stat = partnerId;
        player.update(piece);
    }

    // The number asked for is one less than the rows wanted, so 0 adds one row. With a limit of 10
    // and 7 rows present, room is 3 and num may be 0 to 2.
    void strengthen(Player& player, const SocketSend21& request) {
        SocketItemVO& piece = equipment(player, request.id);
        const int room = strengtheningLimit(_tables.getItem(piece.tpl)) - sizeOf(piece.rein_att);
        require(request.num >= 0 && request.num < room, "装备已经强化至上限");
        for (int row = 0; row <= request.num; ++row) {
            // Read again in each turn because the price follows the row being added: a piece with
            // 7 rows pays row 8, then row 9.
            const Row cost = _tables.getReinforcement(sizeOf(piece.rein_att) + 1);
            player.pay(goodsIn(cost[Materials]));
            player.pay(goodsIn(cost[Price]));
            piece.rein_att.push_back(drawRow(player));
        }
        showChanged(player, piece);
        player.did(Deed::Strengthened, request.num + 1, piece.tpl);
    }

    /// A percentage from 1 to 100; low ones are the likelier.
    int drawRow(Player& player) {
        // Squaring the share pulls results down: 0.5 gives 1 + 25 = 26 instead of 51.
        double share = _chance.next();
        // Spent per row, not per request: a luck of 2000 improves the first two rows of a longer
        // run, and the others draw once.
        if (player.luck >= LuckPerBlessing) {
            player.luck -= LuckPerBlessing;
            share = std::max(share, _chance.next());
        }
        return 1 + cut(100 * share * share);
    }

    // The arguments number the rows to keep, counted from 1. Rows {12, 40, 7} with argument 2
    // leave {40}. Walking the piece rather than the arguments keeps the rows in order and ignores
    // repeated or unknown numbers.
    void rollBack(Player& player, const SocketSend21& request) {
        SocketItemVO& piece = equipment(player, request.id);
        std::vector<int> kept;
        for (int row = 0; row < sizeOf(piece.rein_att); ++row) {
            if (std::ranges::count(request.args, row + 1) > 0)
                kept.push_back(piece.rein_att[row]);
        }
        // Equal lists mean that nothing would be dropped, which also covers a piece without rows;
        // the player is then not charged.
        require(sizeOf(kept) <= EquipmentRules::MaxLocks && kept != piece.rein_att, "没有可以回退的属性");

        // The price depends on how many rows are kept, not on how many are lost; keeping none
        // reads row 0.
        const Row cost = _tables.getReinforcement(sizeOf(kept));
        player.pay(goodsIn(cost[UndoMaterials]));
        player.pay(goodsIn(cost[UndoPrice]));
        piece.rein_att = kept;
        showChanged(player, piece);
    }

    /// The item goes out after its costs, since the screen counts the materials when it arrives.
    static void showChanged(Player& player, const SocketItemVO& piece) {
        player.update(piece);
        if (piece.stat != 0)
            player.update(player.partner(piece.stat));
    }

    /// A piece yields the materials of the strengthening row that its quality numbers.
    void resolve(Player& player, const SocketSend21& request) {
        player.attempt([&] {
            // Sums the materials over the pieces, so that a material shared by several is granted
            // and announced once.
            std::map<int, std::int64_t> ores;
            for (const int id : request.args) {
                const Row row = _tables.getItem(equipment(player, id).tpl);
                for (const auto& [tpl, count] : goodsIn(_tables.getReinforcement(row["pz"])[Materials]))
                    ores[tpl] += count;
            }
            // Comes after the loop above, which still needs the pieces to look up their quality.
            player.discard(request.args);
            for (const auto& [tpl, count] : ores) {
                player.grant(tpl, count);
                player.announce({{tpl, count}});
            }
            player.did(Deed::Resolved, sizeOf(request.args));
        });

        // The bag drops the piece before it asks, so a refusal must bring back what is still there.
        for (const int id : request.args) {
            if (player.items.contains(id))
                player.update(player.items.at(id));
        }
    }

    // Blessings add up without a cap here; three of them cover the next three rows.
    void bless(Player& player, int) { player.luck += LuckPerBlessing; }

    int typeOf(const SocketItemVO& item) const { return _tables.getItem(item.tpl)["djlx"].number(); }

    // Lets handlers take an id straight from a request: anything that is not equipment is refused
    // before its rows are touched.
    SocketItemVO& equipment(Player& player, int id) const {
        require(ItemType::isEquipment(typeOf(player.item(id))), "该道具不是装备");
        return player.item(id);
    }
};

} // namespace

std::unique_ptr<Feature> makeEquipment(World& world) {
    return std::make_unique<Equipment>(world);
}

} // namespace kestu::sandbox
