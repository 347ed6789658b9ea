#include "sandbox/features/Trade.h"
#include "sandbox/game/Feature.h"

namespace kestu::sandbox {
namespace {

/// The figures that a player can show as: each is exchanged once for beads, and using it does not use it up.
class AvatarForms : public Feature {
public:
    explicit AvatarForms(World& world) : Feature(world) {
        on(&AvatarForms::exchange, [this](const SocketSend6& request) { return bool(formOf(request.tpl)); });
        on(&AvatarForms::assume, [this](const Player& player, const SocketSend7& request) {
            return player.items.contains(request.tpl) && formOf(player.items.at(request.tpl).tpl);
        });
    }

private:
    Row formOf(int tpl) const { return _tables.table("huashen").find(tpl); }

    void exchange(Player& player, const SocketSend6& request) {
        require(request.count == 1, "数量不正确");
        require(player.count(request.tpl) == 0, "你已经拥有这个化身");
        buy(player, request);
    }

    void assume(Player& player, const SocketSend7& request) {
        player.ava = formOf(player.item(request.tpl).tpl)["txid"].number();
    }
};

} // namespace

std::unique_ptr<Feature> makeAvatarForms(World& world) {
    return std::make_unique<AvatarForms>(world);
}

} // namespace kestu::sandbox
