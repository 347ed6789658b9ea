#include "sandbox/game/Feature.h"

namespace kestu::sandbox {
namespace {

/// The limited sales. The sections between them are the realms' warehouses, and the last is the VIP packs.
const SocketRecive39 OpenSections{{1, 0, 0, 0, 0, 0, 0, 1, 1, 0}};

/// Tells which of the shop's sections are on sale. The buying itself is plain trade.
class Mall : public Feature {
public:
    explicit Mall(World& world) : Feature(world) { on(&Mall::tellSections); }

    /// The mall reads the purchase counts only when it hears of the sections.
    void noticed(Player& player, const Event& event) override {
        if (event.deed != Deed::Bought)
            return;
        const Row goods = _tables.table("shop").find(event.subject);
        const int section = goods["sshd"].number();
        if (goods["slxg"].number() > 0 && (section == 0 || elementAt(OpenSections.vec, section - 1) == 1))
            player.push(OpenSections);
    }

private:
    void tellSections(Player& player, const SocketSend39&) { player.push(OpenSections); }
};

} // namespace

std::unique_ptr<Feature> makeMall(World& world) {
    return std::make_unique<Mall>(world);
}

} // namespace kestu::sandbox
