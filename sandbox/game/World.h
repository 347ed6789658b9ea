#pragma once

#include "commonModule/models/packets/CombatPackets.h"
#include "sandbox/game/Chance.h"
#include "sandbox/game/Player.h"

namespace kestu::sandbox {

class Feature;

/// The game as the server knows it: tables, players, clock and chance, and the features that make its rules.
class World {
public:
    /// Resumes a saved world, or seeds a new one if `saved` is empty.
    World(const QString& contentFolder, const QJsonObject& saved, std::uint32_t seed);
    ~World();

    QJsonObject save() const;

    const ConfigTables& tables() const { return _tables; }
    Chance& chance() { return _chance; }

    /// The server time, in seconds.
    static int now();

    /// A number that grows by one at local midnight.
    static int today();

    /// The server time at which tomorrow begins.
    static int midnight();

    /// A feature's own `SAVED_STATE` struct for the whole world.
    template <class T>
    T& state() {
        return _states.get<T>();
    }

    /// An id that no item, partner, mail, fight or player has.
    int newId() { return ++_ledger.lastId; }

    /// One stack, or that many pieces of equipment or pets, each with attributes rolled from its template.
    std::vector<SocketItemVO> makeItems(int tpl, int count = 1);

    /// The normal stages of all areas, in the order of the road.
    const std::vector<int>& normalStages() const { return _normalStages; }

    /// Keeps a fight for replays and gives its id. The oldest are forgotten in time.
    int keepFight(const SocketCombatRecordVO& record);

    /// The body that replays a kept fight; refuses if there is none.
    QByteArray replayOf(int fightId) const;

    // Players

    /// Everyone who has a name, by id.
    std::vector<Player*> players();
    Player* find(int playerId);
    Player* find(const QString& name);

    /// As `find`, but these refuse if there is nobody.
    Player& player(int playerId);
    Player& player(const QString& name);

    Player& demo();

    /// The player of a user id, made nameless and empty-handed on first use.
    Player& account(int userId);

    /// Gives a player a name that is valid and free, or refuses.
    void rename(Player& player, const QString& name);

    /// Sends a packet to everyone who is online.
    void broadcast(const IZDSocketRecivePackage auto& packet) {
        for (Player* each : players())
            each->push(packet);
    }

    // What the server and the features drive

    /// Sends the player's state down a line, which stays the player's until `leave`.
    void enter(Player& player, Player::Line line);
    void leave(Player& player);

    /// Answers a request of a player who has entered. Throws `MalformedPacket`.
    void handle(Player& player, const QByteArray& payload);
    void tick();

    /// Moves a player's tutorial to a step and tells the client.
    void setTutorialStep(Player& player, int step);

    /// Calls a hook of every feature.
    void tellFeatures(auto hook, auto&&... arguments) {
        for (const std::unique_ptr<Feature>& feature : _features)
            std::invoke(hook, feature, arguments...);
    }

    /// A feature's claim on requests of one type; without `claims`, on those that no other route takes.
    struct Route {
        std::function<bool(Player&, const QByteArray&)> claims;
        std::function<void(Player&, const QByteArray&)> answer;
    };
    using Effect = std::function<void(Player&, int tpl)>;

    void addRoute(int packetType, Route route);
    void addEffect(int tpl, Effect effect) { _effects[tpl] = std::move(effect); }

    /// What using an item does; empty if no feature has said.
    Effect effectOf(int tpl) const { return _effects.contains(tpl) ? _effects.at(tpl) : Effect(); }

private:
    struct Ledger {
        int lastId = 1'000'000;
        std::map<int, QByteArray> fights;
        SAVED_FIELDS(lastId, fights)
    };

    void loadTables(const QString& contentFolder);
    void load(const QJsonObject& saved);
    void turnDay(Player& player);
    SocketRecive1 loginPacket(Player& player);

    ConfigTables _tables;
    std::vector<int> _normalStages;
    Chance _chance;
    Ledger _ledger;
    States _states;
    std::map<int, Player> _players;
    std::map<int, std::vector<Route>> _routes;
    std::map<int, Effect> _effects;
    std::vector<std::unique_ptr<Feature>> _features;
};

} // namespace kestu::sandbox
