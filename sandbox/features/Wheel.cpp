#include "sandbox/game/Feature.h"

namespace kestu::sandbox {
namespace {

constexpr int Sets = 6;
constexpr int LevelsPerSet = 20;

/// How far each of the eight prizes lies below the best quality of its set.
constexpr std::array Shortfalls{0, 1, 1, 2, 2, 2, 3, 3};

struct WheelPrizes {
    std::array<int, 8> prizes{};
    int swapsToday = 0;
    SAVED_STATE("wheel", prizes, swapsToday)
};

/// The equipment wheel: one piece for each part of the body, the finer the rarer, at a dragon scale a spin.
class Wheel : public Feature {
public:
    explicit Wheel(World& world) : Feature(world) { on(&Wheel::answer); }

    void newDay(Player& player) override { player.state<WheelPrizes>().swapsToday = 0; }

private:
    void answer(Player& player, const SocketSend66& request) {
        WheelPrizes& wheel = player.state<WheelPrizes>();
        if (wheel.prizes[0] == 0)
            stock(wheel, std::clamp(player.level() / LevelsPerSet - 1, 0, Sets - 1));

        switch (request.stype) {
        case SocketSend66::Show: break;
        case SocketSend66::SwitchLevel:
            require(request.value >= 0 && request.value < Sets, "没有这一等级的装备");
            player.pay(Item::DragonScale, ++wheel.swapsToday);
            stock(wheel, request.value);
            break;
        case SocketSend66::Spin: return spin(player, wheel);
        default: refuse("宝轮不能这样转动");
        }
        player.push(SocketRecive66{wheel.prizes, wheel.swapsToday});
    }

    void stock(WheelPrizes& wheel, int set) {
        std::array shortfalls = Shortfalls;
        _chance.shuffle(shortfalls);
        for (int slot = 0; slot < sizeOf(wheel.prizes); ++slot) {
            std::vector<Row> pieces;
            std::ranges::copy_if(_tables.table("items"), std::back_inserter(pieces), [=](const Row& item) {
                return item["djlx"].number() == ItemType::Hat + slot &&
                       item["sydj"].number() == (set + 1) * LevelsPerSet;
            });
            std::ranges::stable_sort(pieces, std::greater(), [](const Row& item) { return item["pz"].number(); });
            wheel.prizes[slot] = elementAt(pieces, std::min(shortfalls[slot], sizeOf(pieces) - 1)).id();
        }
    }

    /// The prize is not announced, and the wheel is left as it is: the client reads it there when it has stopped.
    void spin(Player& player, const WheelPrizes& wheel) {
        player.pay(Item::DragonScale);
        const auto quality = [&](int slot) { return _tables.getItem(wheel.prizes[slot])["pz"].number(); };
        const int slots = sizeOf(wheel.prizes);
        const int slot = std::ranges::min({_chance.below(slots), _chance.below(slots)}, {}, quality);
        player.grant(wheel.prizes[slot]);
        player.push(SocketRecive58{SocketRecive58::Wheel, {slot}});
        player.did(Deed::SpunWheel);
    }
};

} // namespace

std::unique_ptr<Feature> makeWheel(World& world) {
    return std::make_unique<Wheel>(world);
}

} // namespace kestu::sandbox
