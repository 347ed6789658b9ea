/*
 * Holds all players, the config tables, the ledger of fights and the features, and leads requests
 * and time through them. A world loads its tables, then seeds or restores its players, and only
 * then creates the features. After that, handle finds the route for each packet and tick drives
 * whatever happens by itself. Both turn a player's day before anything else is done for that
 * player, and push changed records at the end.
 */
#include "sandbox/game/World.h"

#include "platform/EventLoop.h"
#include "platform/Log.h"
#include "sandbox/features/Features.h"
#include "sandbox/game/Seeding.h"
#include "sandbox/web/Accounts.h"

#include <QDir>

namespace kestu::sandbox {
namespace {

constexpr int FightsKept = 500;
// Compared with QString::size, which counts UTF-16 units, so a rare character outside the basic
// plane counts as two.
constexpr int LongestName = 6;

/// Attribute words from a cell of "attribute=least=most" entries.
std::vector<int> rollAttributes(const Cell& ranges, Chance& chance) {
    std::vector<int> words;
    for (const Cells& range : ranges.entries()) {
        // Entries with attribute 0 are skipped, so an empty result is possible. An entry 3=10=20
        // becomes attribute 3 with a value between 10 and 20.
        if (const int attribute = range[0].number())
            words.push_back(Attribute{attribute, chance.between(range[1].number(), range[2].number())}.word());
    }
    return words;
}

template <class Map>
auto valuesOf(const Map& map) {
    const auto values = std::views::values(map);
    return std::vector(values.begin(), values.end());
}

} // namespace

World::World(const QString& contentFolder, const QJsonObject& saved, std::uint32_t seed) : _chance(seed) {
    // Tables come first because both seeding and account read them. The features are made once the
    // players exist, and their own seeding runs only for a new world, since a restored one brings
    // their states along.
    loadTables(contentFolder);
    if (saved.isEmpty())
        seedPlayers(*this);
    else
        load(saved);
    _features = makeFeatures(*this);
    if (saved.isEmpty())
        tellFeatures(&Feature::seed);
}

World::~World() = default;

void World::loadTables(const QString& contentFolder) {
    const QDir folder(contentFolder + "/assets/configs");
    // The file's base name becomes the table's name. A file that can't be read counts as an empty
    // table.
    for (const QFileInfo& file : folder.entryInfoList({"*.json"}))
        _tables.setData(file.baseName(), QJsonDocument::fromJson(readFile(file.filePath()).value_or("")).object());
    // Map 0 lists the areas. Their stages are appended area by area, and this order is the road
    // along which seedTeam marks stages as cleared.
    for (const Cell& area : _tables.getMap(0))
        std::ranges::copy(_tables.getMap(area)["bhfb"].fields().numbers(), std::back_inserter(_normalStages));
    if (_normalStages.empty())
        throw Error("the game's tables are not in ", folder.path());
}

void World::load(const QJsonObject& saved) {
    fromJson(saved["ledger"], _ledger);
    _states.load(saved["features"].toObject());
    for (const QJsonValue each : saved["players"].toArray()) {
        const int id = each["id"].toInt();
        // The player is constructed with its world and id first, and the saved state is then read
        // over it. The features' states are kept apart from PlayerState, so they need a step of
        // their own, here and in save.
        Player& loaded = _players.try_emplace(id, *this, id).first->second;
        fromJson<PlayerState>(each, loaded);
        loaded._states.load(each["features"].toObject());
    }
}

QJsonObject World::save() const {
    QJsonArray players;
    for (const auto& [id, each] : _players) {
        QJsonObject saved = toJson<PlayerState>(each).toObject();
        saved["features"] = each._states.save();
        players.append(saved);
    }
    return {{"ledger", toJson(_ledger)}, {"features", _states.save()}, {"players", players}};
}

int World::now() {
    return static_cast<int>(EventLoop::getInstance().wallClock() / 1000);
}

// A Julian day number in local time, so that two days can be compared as plain integers.
int World::today() {
    return static_cast<int>(QDateTime::fromSecsSinceEpoch(now()).date().toJulianDay());
}

int World::midnight() {
    // The start of the coming local day, in seconds. Asking the calendar instead of adding 24
    // hours stays right when the clocks change.
    return static_cast<int>(QDate::fromJulianDay(today() + 1).startOfDay().toSecsSinceEpoch());
}

std::vector<SocketItemVO> World::makeItems(int tpl, int count) {
    const Row row = _tables.getItem(tpl);
    require(bool(row), "道具不存在");
    // A count of 3 gives one stack of 3 here, but three separate pieces below, each with its own
    // id and its own rolls.
    if (stacks(row))
        return {{.id = newId(), .tpl = tpl, .count = count}};

    std::vector<SocketItemVO> pieces;
    while (sizeOf(pieces) < count) {
        pieces.push_back({.id = newId(),
                          .tpl = tpl,
                          .count = 1,
                          .base_att = rollAttributes(row["zbjcss"], _chance),
                          .extra_att = rollAttributes(row["sbfjss"], _chance)});
    }
    return pieces;
}

int World::keepFight(const SocketCombatRecordVO& record) {
    // Makes room before inserting, so that the ledger never grows past the limit through this
    // method. A mail may outlast its replay, in which case replayOf refuses.
    if (sizeOf(_ledger.fights) >= FightsKept)
        _ledger.fights.erase(_ledger.fights.begin());
    const int id = newId();
    _ledger.fights[id] = encode(SocketRecive14{record});
    return id;
}

QByteArray World::replayOf(int fightId) const {
    require(_ledger.fights.contains(fightId), "战报已过期");
    return _ledger.fights.at(fightId);
}

// Accounts without a name are left out, so until they have one they are neither found, ranked nor
// reached by tick. The pointers lead into the world's own map.
std::vector<Player*> World::players() {
    std::vector<Player*> named;
    for (auto& [id, each] : _players) {
        if (!each.name.isEmpty())
            named.push_back(&each);
    }
    return named;
}

Player* World::find(int playerId) {
    const auto found = _players.find(playerId);
    return found == _players.end() || found->second.name.isEmpty() ? nullptr : &found->second;
}

Player* World::find(const QString& name) {
    const std::vector<Player*> named = players();
    const auto found = std::ranges::find(named, name, &Player::name);
    return found == named.end() ? nullptr : *found;
}

Player& World::player(int playerId) {
    require(find(playerId), "该玩家不存在");
    return *find(playerId);
}

Player& World::player(const QString& name) {
    require(find(name), "该玩家不存在");
    return *find(name);
}

Player& World::demo() {
    return account(Accounts::DemoId);
}

Player& World::account(int userId) {
    // Creates the player on first use. A new one gets an entry for each currency, and the break
    // relies on the currencies standing at the top of the item table.
    const auto [entry, isNew] = _players.try_emplace(userId, *this, userId);
    if (isNew) {
        for (const Row& item : _tables.table("items")) {
            if (item["djlx"].number() != ItemType::Currency)
                break;
            entry->second.store({.id = newId(), .tpl = item.id()});
        }
    }
    return entry->second;
}

void World::rename(Player& player, const QString& name) {
    require(!name.isEmpty(), "队伍名称不可为空");
    require(name.size() <= LongestName, "队伍名称不可超过六个汉字！");

    // A private chat line ends the name at the first blank.
    require(std::ranges::none_of(name, [](QChar each) { return each.isSpace(); }), "队伍名称不可包含空格");
    // The search includes the player itself, so its present name is refused too. The name is set
    // only after all checks have passed.
    require(!find(name), "该名称已被使用");
    player.name = name;
}

void World::enter(Player& player, Player::Line line) {
    // The line stays disconnected while the day turns and the features prepare the player, so that
    // the login packet is the first thing sent over the new one. lastSeen is renewed after the
    // features have run, which lets them still see the previous visit.
    player.connect({});
    turnDay(player);
    tellFeatures(&Feature::entering, player);
    tellFeatures(&Feature::reachedStep, player, player.tutorialStep);
    player.lastSeen = now();
    player.connect(std::move(line));
    player.push(loginPacket(player));
}

void World::leave(Player& player) {
    player.lastSeen = now();
    player.connect({});
}

SocketRecive1 World::loginPacket(Player& player) {
    SocketRecive1 login{.login_flag = SocketRecive1::LoggedIn,
                        .socketPlayerVO = player.record(),
                        .socketFarmVO = player.farm,
                        .socketItems = valuesOf(player.items),
                        .socketTempItems = valuesOf(player.loot),
                        .socketPartners = valuesOf(player.partners),
                        .socketMails = player.mails};
    for (const int stage : player.clearedStages)
        login.socketScenes.push_back({.tpl = stage});
    for (const int tpl : player.formations)
        login.socketFormations.push_back({tpl, tpl == player.formation ? SocketFormationVO::InUse : 0});
    // The features come last, so they find the packet already filled with the player's basic data.
    tellFeatures(&Feature::fillLogin, player, login);
    return login;
}

void World::turnDay(Player& player) {
    // Stores the new day while comparing the old one, so a second call on the same day does
    // nothing. The deeds are cleared before LoggedIn is counted, which makes the login belong to
    // the new day.
    if (std::exchange(player.day, today()) == today())
        return;
    player.deedsToday.clear();
    tellFeatures(&Feature::newDay, player);
    player.did(Deed::LoggedIn);
}

void World::addRoute(int packetType, Route route) {
    std::vector<Route>& routes = _routes[packetType];
    if (!route.claims && !routes.empty() && !routes.back().claims)
        throw Error("two features answer all of packet ", packetType);
    // Routes with a condition go to the front and the one without stays at the end, so handle
    // tries it last. The check above allows just one such route per packet type.
    routes.insert(route.claims ? routes.begin() : routes.end(), std::move(route));
}

void World::handle(Player& player, const QByteArray& payload) {
    const std::vector<Route>& routes = _routes[packetType(payload)];
    const auto route =
        std::ranges::find_if(routes, [&](const Route& each) { return !each.claims || each.claims(player, payload); });
    if (route == routes.end())
        return Log::warn("the sandbox has no answer to packet ", packetType(payload));
    turnDay(player);
    player.attempt([&] { route->answer(player, payload); });
    // An answer can change other players as well, so records are pushed for everyone and not just
    // for the sender.
    for (Player* each : players())
        each->pushRecord();
}

void World::tick() {
    tellFeatures(&Feature::tick);
    for (Player* each : players()) {
        // Offline players are skipped; their day turns when they enter again.
        if (!each->online())
            continue;
        each->lastSeen = now();
        turnDay(*each);
        tellFeatures(&Feature::tickOnline, *each);
        each->pushRecord();
    }
}

void World::setTutorialStep(Player& player, int step) {
    player.tutorialStep = step;
    // The features hear of the step first, so that what they change is already in the record,
    // which goes out ahead of the step itself.
    tellFeatures(&Feature::reachedStep, player, step);
    player.pushRecord();
    player.push(SocketRecive47{step});
}

} // namespace kestu::sandbox
