#pragma once

#include "commonModule/models/packets/SessionPackets.h"
#include "sandbox/common/Saved.h"
#include "sandbox/game/Rules.h"
#include "utils/PartnerStats.h"

#include <functional>
#include <set>

namespace kestu::sandbox {

class World;

/// What more than one feature knows of a player. What only one needs is in that feature's own state.
struct PlayerState {
    int id = 0;
    QString name;
    int ava = 0; ///< The character template that the player shows as.
    int recharge = 0;
    int luck = 0;
    int itemLimit = 0;
    int tempLimit = 0;
    int tutorialStep = 0;
    int lastSeen = 0; ///< The server time at which the player was last online.
    int day = 0;      ///< The day that the daily counts belong to.

    std::map<int, SocketItemVO> items; ///< The warehouse, worn items and currencies, by id.
    std::map<int, SocketItemVO> loot;  ///< The hook bag, by id.
    std::map<int, SocketPartnerVO> partners;
    std::set<int> formations;
    int formation = 0; ///< The one in use.
    std::set<int> clearedStages;
    SocketFarmVO farm;
    SocketRecive50 settings;
    std::vector<SocketMailVO> mails;
    std::map<int, int> bought; ///< Purchases of limited goods, by template.

    QString faction;
    PartnerCalculator::BeastLevels beastLevels{};
    std::set<int> friends;
    int arenaRank = 0;
    int plunderPoints = 0;

    std::map<Deed, std::int64_t> deeds;
    std::map<Deed, std::int64_t> deedsToday;

    SAVED_FIELDS(id, name, ava, recharge, luck, itemLimit, tempLimit, tutorialStep, lastSeen, day, items, loot,
                 partners, formations, formation, clearedStages, farm, settings, mails, bought, faction, beastLevels,
                 friends, arenaRank, plunderPoints, deeds, deedsToday)
};

/// A player, seeded or real, online or not. Each operation that changes something also tells the player's client, and
/// each that cannot be done refuses.
class Player : public PlayerState {
public:
    /// Where the bodies for the player's client go.
    using Line = std::function<void(const QByteArray&)>;

    /// The partners on positions 1 to 5; an empty seat has id 0.
    using Team = std::array<SocketPartnerVO, 5>;

    Player(World& world, int playerId);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    World& world() const { return _world; }

    /// A feature's own `SAVED_STATE` struct for this player.
    template <class T>
    T& state() {
        return _states.get<T>();
    }

    int level() const;
    int vip() const;
    int combat() const;
    SocketPlayerVO record() const;

    // The client

    bool online() const { return bool(_line); }

    /// Does nothing while the player is offline.
    template <IZDSocketRecivePackage Packet>
    void push(Packet packet) {
        pushBody(encode(std::move(packet)));
    }

    void pushBody(const QByteArray& body);
    void tell(const QString& message, SocketRecive250::Code code = SocketRecive250::Info);

    /// Shows "获得 name x count" for each.
    void announce(const std::vector<Goods>& goods);

    /// Sends the record if it has changed. This happens by itself after each request and each tick.
    void pushRecord();

    /// Runs a request. If it refuses, this player is left as before, with all features' states, and hears nothing but
    /// the refusal. The world and other players are not restored: check first, then change them.
    void attempt(const std::function<void()>& request);

    // Items

    /// How many are in the warehouse, worn or not; for gold, what can be spent.
    std::int64_t count(int tpl) const;
    int exp() const { return static_cast<int>(count(Currency::Experience)); }

    SocketItemVO& item(int itemId);

    /// The first item of a template, or null.
    SocketItemVO* stackOf(int tpl);

    void grant(int tpl, std::int64_t amount = 1);
    void grant(const std::vector<Goods>& goods);

    /// Grants what is lacking to `amount`.
    void topUp(int tpl, std::int64_t amount);

    /// Puts an item into the warehouse, onto its template's stack if there is one.
    SocketItemVO& store(SocketItemVO piece);

    /// Takes currencies or stacked items by template.
    void pay(int tpl, std::int64_t amount = 1);
    void pay(const std::vector<Goods>& goods);

    /// Takes from one item that nobody wears. The last of it leaves as an update with the count 0.
    void take(int itemId, int amount);

    /// Takes whole items that nobody wears, as one deletion.
    void discard(const std::vector<int>& itemIds);

    /// Sends an item that was changed in place.
    void update(const SocketItemVO& changed);

    void grantLoot(int tpl, int amount = 1);

    /// Takes some, by default all, of an item out of the hook bag and gives what was taken.
    SocketItemVO takeLoot(int itemId, std::optional<int> amount = {});

    // Partners

    SocketPartnerVO& partner(int partnerId);
    Team team() const;
    std::vector<const SocketItemVO*> wornBy(int partnerId) const;

    /// With equipment, skills, the avatar form and the guild's beasts.
    PartnerStats statsOf(const SocketPartnerVO& member) const;
    int levelOf(const SocketPartnerVO& member) const;

    /// Adds a partner of a character template to the reserve.
    SocketPartnerVO& recruit(int tpl, int atLevel = 1);

    /// Puts a partner on position 1 to 5; whoever stood there takes the partner's former place.
    void deploy(int partnerId, int position);

    /// Deletes reserve partners; what they wore returns to the warehouse.
    void dismiss(const std::vector<int>& partnerIds);

    /// Recomputes the hp and power of a partner that was changed in place, or whose gear was, and sends it.
    void update(SocketPartnerVO& changed);

    // Progress

    void learnFormation(int tpl);
    void useFormation(int tpl);
    void clearStage(int stage);

    /// The furthest normal stage cleared, or else the first.
    int reachedStage() const;

    /// Delivers a mail, giving it its id and, unless it has one, the present time.
    void mail(SocketMailVO letter);
    void mail(const QString& systemMessage);

    /// Counts a deed and tells every feature of it.
    void did(Deed deed, std::int64_t times = 1, int subject = 0);

private:
    friend class World;

    void connect(Line line);
    QByteArray recordDigest() const;

    World& _world;
    States _states;
    Line _line;
    QByteArray _recordSent;
};

} // namespace kestu::sandbox
