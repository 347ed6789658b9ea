#pragma once

#include "commonModule/models/packets/Packets.h"
#include "sandbox/game/World.h"

namespace kestu::sandbox {

/// The base of each file in features/: one part of the game's rules. Its constructor claims requests, and it
/// overrides the hooks that it needs. It keeps its data in `Player::state` and `World::state`, which are saved.
class Feature {
public:
    explicit Feature(World& world) : _world(world), _tables(world.tables()), _chance(world.chance()) {}
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;
    virtual ~Feature() = default;

    /// A new world has its seeded players and the veteran, `World::demo`.
    virtual void seed() {}

    /// A newcomer has a starter and a name, and is about to enter for the first time.
    virtual void welcome(Player&) {}

    /// The player is about to get the login packet, which will show what is changed here. Nothing can be pushed yet.
    virtual void entering(Player&) {}

    /// The player is online on another day than before, or for the first time.
    virtual void newDay(Player&) {}

    virtual void fillLogin(Player&, SocketRecive1&) {}
    virtual void fillBadges(Player&, SocketRecive0&) {}

    /// The tutorial is at this step, by advancing or at a login, and the client will hear of it next.
    virtual void reachedStep(Player&, int /*step*/) {}

    virtual void noticed(Player&, const Event&) {}

    /// Once a second for the world, and then for each player who is online.
    virtual void tick() {}
    virtual void tickOnline(Player&) {}

protected:
    /// Answers the requests of the method's packet type that no narrower claim takes.
    template <class Self, class Packet>
    void on(void (Self::*answer)(Player&, const Packet&)) {
        _world.addRoute(Packet::TYPE, {.answer = decoding(answer)});
    }

    /// Answers the requests for which `claims(request)` or `claims(player, request)` holds.
    template <class Self, class Packet, class Claims>
    void on(void (Self::*answer)(Player&, const Packet&), Claims claims) {
        const auto test = [claims]([[maybe_unused]] Player& player, const QByteArray& payload) -> bool {
            if constexpr (std::invocable<Claims, Packet>)
                return claims(decode<Packet>(payload));
            else
                return claims(player, decode<Packet>(payload));
        };
        _world.addRoute(Packet::TYPE, {test, decoding(answer)});
    }

    /// Says what using one of an item does, from the bag or by buying and using at once. By then it has been taken
    /// from the warehouse.
    template <class Self>
    void onUse(int tpl, void (Self::*effect)(Player&, int tpl)) {
        _world.addEffect(tpl, std::bind_front(effect, static_cast<Self*>(this)));
    }

    World& _world;
    const ConfigTables& _tables;
    Chance& _chance;

private:
    template <class Self, class Packet>
    auto decoding(void (Self::*answer)(Player&, const Packet&)) {
        return [this, answer](Player& player, const QByteArray& payload) {
            (static_cast<Self*>(this)->*answer)(player, decode<Packet>(payload));
        };
    }
};

} // namespace kestu::sandbox
