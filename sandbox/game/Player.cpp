/*
 * Carries out the changes to one player: an operation checks, refuses by throwing, changes the
 * saved state and pushes the result to the client's line. Several operations change things step by
 * step and rely on `attempt`, which holds back the messages and restores the state if a later step
 * refuses. Items made by the world pass through `store`, which merges stacks, and currencies are
 * items too. Deeds are counted here and passed on to the features.
 */
#include "sandbox/game/Player.h"

#include "sandbox/game/Feature.h"
#include "utils/GameUtils.h"

namespace kestu::sandbox {
namespace {

constexpr int MailboxSize = 100;

/// Counts travel as 32 bits, so they stop at the limit instead of wrapping.
int capped(std::int64_t count) {
    return cut(static_cast<double>(count));
}

// The map is ordered by id, so the entry with the lowest id is found first. Gives null if there is
// none.
auto* findTemplate(auto& bag, int tpl) {
    const auto found = std::ranges::find_if(bag, [tpl](const auto& entry) { return entry.second.tpl == tpl; });
    return found == bag.end() ? nullptr : &found->second;
}

// A piece that joins a stack loses its own id: 3 pieces with id 40 added to 5 with id 12 leave 8
// under id 12. The sum is made in 64 bits, so it cannot overflow before it is capped. The result
// refers to the entry in the bag.
SocketItemVO& addTo(std::map<int, SocketItemVO>& bag, SocketItemVO piece, const Row& row) {
    if (SocketItemVO* stack = stacks(row) ? findTemplate(bag, piece.tpl) : nullptr) {
        stack->count = capped(std::int64_t{stack->count} + piece.count);
        return *stack;
    }
    const int id = piece.id;
    return bag[id] = std::move(piece);
}

} // namespace

Player::Player(World& world, int playerId) : PlayerState{.id = playerId}, _world(world) {}

int Player::level() const {
    return GameUtils::getLevel(exp());
}

int Player::vip() const {
    return GameUtils::getVIPLevel(recharge, _world.tables());
}

// Reserve partners have position 0 and do not count: 300 and 200 deployed with 400 in reserve give
// 500.
int Player::combat() const {
    int sum = 0;
    for (const auto& [partnerId, member] : partners)
        sum += member.stat != 0 ? member.capacity : 0;
    return sum;
}

// `count` includes the recharge for gold, so it is taken off again here. With a recharge of 100
// and a gold item at -30, 70 can be spent, and the record carries gold -30 beside recharge 100.
SocketPlayerVO Player::record() const {
    return {.id = id,
            .name = name,
            .ava = ava,
            .scene_tpl = reachedStage(),
            .combat = combat(),
            .recharge = recharge,
            .gold = capped(count(Currency::Gold) - recharge),
            .money = capped(count(Currency::Silver)),
            .exp = exp(),
            .reputation = capped(count(Currency::Reputation)),
            .faction = faction,
            .luck = luck,
            .itemLimit = itemLimit,
            .tempLimit = tempLimit};
}

// The present digest is taken as already sent, so `pushRecord` reports only later changes. An
// empty line makes the player offline.
void Player::connect(Line line) {
    _line = std::move(line);
    _recordSent = recordDigest();
}

void Player::pushBody(const QByteArray& body) {
    if (_line)
        _line(body);
}

void Player::tell(const QString& message, SocketRecive250::Code code) {
    push(SocketRecive250{code, message});
}

void Player::announce(const std::vector<Goods>& goods) {
    for (const auto& [tpl, amount] : goods)
        tell(concat("获得 ", _world.tables().getItem(tpl)["djmc"], " x", amount), SocketRecive250::ItemGet);
}

/// The client reads these currencies from their items, so a change in them alone is no news.
QByteArray Player::recordDigest() const {
    SocketPlayerVO news = record();
    news.gold = news.money = news.reputation = 0;
    return encode(SocketRecive20{news});
}

void Player::pushRecord() {
    if (!online())
        return;
    const QByteArray digest = recordDigest();
    // The digest only decides whether to send; the packet carries the full record with the real
    // currencies.
    if (std::exchange(_recordSent, digest) != digest)
        push(SocketRecive20{record()});
}

void Player::attempt(const std::function<void()>& request) {
    // Copies the saved part of the player, the features' states and the last digest. Undoing
    // replaces the maps, so references to items or partners taken earlier do not survive it.
    auto before = std::tuple(PlayerState(*this), _states, _recordSent);
    std::vector<QByteArray> replies;
    // Replies are collected until the outcome is known. Meanwhile `online` is true even for an
    // offline player, whose replies are dropped at the end.
    Line line = std::exchange(_line, [&replies](const QByteArray& body) { replies.push_back(body); });
    const auto undo = [&] {
        std::tie(static_cast<PlayerState&>(*this), _states, _recordSent) = std::move(before);
        replies.clear();
    };

    try {
        request();
        // Inside the block, so the record follows the request's own replies and is dropped with
        // them.
        pushRecord();
    } catch (const Refusal& refusal) {
        // Undoing clears the replies first; the refusal is then collected as the only one.
        undo();
        tell(refusal.what());
    } catch (...) {
        // Any other exception also restores the state, but the client hears nothing and the caller
        // gets the exception.
        undo();
        _line = std::move(line);
        throw;
    }
    // The real line must be back before the loop, or `pushBody` would append to the list being
    // walked.
    _line = std::move(line);
    for (const QByteArray& body : replies)
        pushBody(body);
}

std::int64_t Player::count(int tpl) const {
    std::int64_t sum = tpl == Currency::Gold ? recharge : 0;
    for (const auto& [itemId, each] : items)
        sum += each.tpl == tpl ? each.count : 0;
    return sum;
}

// The check comes first because `[]` would create an empty item for an unknown id.
SocketItemVO& Player::item(int itemId) {
    require(items.contains(itemId), "道具不存在");
    return items[itemId];
}

SocketItemVO* Player::stackOf(int tpl) {
    return findTemplate(items, tpl);
}

// Amounts of 0 or less are ignored, which `topUp` relies on: with 120 in hand and a target of 100
// it passes -20.
void Player::grant(int tpl, std::int64_t amount) {
    if (amount <= 0)
        return;
    for (SocketItemVO& piece : _world.makeItems(tpl, capped(amount)))
        store(std::move(piece));
    if (tpl == Currency::Silver)
        did(Deed::EarnedSilver, amount);
}

void Player::grant(const std::vector<Goods>& goods) {
    for (const auto& [tpl, amount] : goods)
        grant(tpl, amount);
}

void Player::topUp(int tpl, std::int64_t amount) {
    grant(tpl, amount - count(tpl));
}

// The row is read before the piece is moved away. The client gets the whole stack with its new
// total, not the part added.
SocketItemVO& Player::store(SocketItemVO piece) {
    const Row row = _world.tables().getItem(piece.tpl);
    SocketItemVO& stored = addTo(items, std::move(piece), row);
    update(stored);
    return stored;
}

// Paying 0 succeeds even with nothing in hand, and a negative amount is refused. Currencies are
// reduced in place and stay in the warehouse at 0, while other items go through `take`, which
// refuses worn ones and erases an empty stack. With a recharge of 100 and a gold item at 20,
// paying 50 leaves the item at -30.
void Player::pay(int tpl, std::int64_t amount) {
    if (amount == 0)
        return;
    const Row row = _world.tables().getItem(tpl);
    SocketItemVO* stack = stackOf(tpl);
    require(amount > 0, "数量不正确");
    require(stack && count(tpl) >= amount, row["djmc"], "不足");
    if (row["djlx"].number() != ItemType::Currency)
        return take(stack->id, capped(amount));

    // Gold may fall below 0, by as much as was recharged.
    stack->count = capped(stack->count - amount);
    update(*stack);
    if (tpl == Currency::Gold)
        did(Deed::SpentGold, amount);
}

// Pays one after another, so if the third is refused, the first two are already gone unless
// `attempt` brings them back.
void Player::pay(const std::vector<Goods>& goods) {
    for (const auto& [tpl, amount] : goods)
        pay(tpl, amount);
}

// The update goes out before the erase, while the reference is still valid, so the client sees the
// count 0.
void Player::take(int itemId, int amount) {
    SocketItemVO& stack = item(itemId);
    const Row row = _world.tables().getItem(stack.tpl);
    require(row["djlx"].number() != ItemType::Currency, "道具不存在");
    require(stack.stat == 0, "该道具正被伙伴使用");
    require(amount > 0, "数量不正确");
    require(amount <= stack.count, row["djmc"], "不足");
    stack.count -= amount;
    update(stack);
    if (stack.count == 0)
        items.erase(itemId);
}

// Items go one by one, so a refusal midway needs `attempt` to restore the earlier ones. An id
// listed twice is refused the second time, as the item is gone by then.
void Player::discard(const std::vector<int>& itemIds) {
    for (const int itemId : itemIds) {
        require(_world.tables().getItem(item(itemId).tpl)["djlx"].number() != ItemType::Currency, "道具不存在");
        require(item(itemId).stat == 0, "该道具正被伙伴使用");
        items.erase(itemId);
    }
    if (!itemIds.empty())
        push(SocketRecive200{SocketRecive200::Items, itemIds});
}

void Player::update(const SocketItemVO& changed) {
    if (online())
        push(SocketRecive8{changed});
}

// Currencies skip the hook bag and go straight to the warehouse.
void Player::grantLoot(int tpl, int amount) {
    const Row row = _world.tables().getItem(tpl);
    if (row["djlx"].number() == ItemType::Currency)
        return grant(tpl, amount);
    for (SocketItemVO& piece : _world.makeItems(tpl, amount))
        push(SocketRecive18{addTo(loot, std::move(piece), row)});
}

// Taking 4 of 10 leaves 6 under the old id and gives the 4 a new one, so no two items share an id;
// taking all keeps the id. The result is in no bag, so the caller has to store it.
SocketItemVO Player::takeLoot(int itemId, std::optional<int> amount) {
    require(loot.contains(itemId), "道具不存在");
    SocketItemVO& stack = loot[itemId];
    SocketItemVO taken = stack;
    taken.count = amount.value_or(stack.count);
    require(taken.count > 0 && taken.count <= stack.count, "数量不正确");
    stack.count -= taken.count;
    push(SocketRecive18{stack});
    if (stack.count == 0)
        loot.erase(itemId);
    else
        taken.id = _world.newId();
    return taken;
}

SocketPartnerVO& Player::partner(int partnerId) {
    require(partners.contains(partnerId), "伙伴不存在");
    return partners[partnerId];
}

// Position 1 goes to index 0 and position 5 to index 4. The seats are copies, so changing them
// does not change the partners.
Player::Team Player::team() const {
    Team seats;
    for (const auto& [partnerId, member] : partners) {
        if (member.stat != 0)
            seats.at(member.stat - 1) = member;
    }
    return seats;
}

// An item's `stat` is the id of the partner who wears it, or 0. The test for 0 keeps unworn items
// out if the id passed is 0. The pointers hold only while the items stay in the map.
std::vector<const SocketItemVO*> Player::wornBy(int partnerId) const {
    std::vector<const SocketItemVO*> worn;
    for (const auto& [itemId, each] : items) {
        if (each.stat != 0 && each.stat == partnerId)
            worn.push_back(&each);
    }
    return worn;
}

// Adds the avatar and the beasts, which `update` leaves out, so these stats may differ from the hp
// stored in the partner.
PartnerStats Player::statsOf(const SocketPartnerVO& member) const {
    PartnerCalculator calculator(_world.tables());
    calculator.playerAva(ava);
    calculator.factionInfo(beastLevels);
    return calculator.calculate(member, wornBy(member.id));
}

int Player::levelOf(const SocketPartnerVO& member) const {
    return FormulaHelper::Partner_level(member.exp, _world.tables().getCharacter(member.tpl)["hbjgwpz"].number());
}

// No level is stored: the partner gets the experience that `atLevel` needs, and `levelOf` derives
// the level from it. The client gets the partner before the features hear of the deed.
SocketPartnerVO& Player::recruit(int tpl, int atLevel) {
    const Row character = _world.tables().getCharacter(tpl);
    require(bool(character), "伙伴不存在");
    const int partnerId = _world.newId();
    const int startExp = capped(FormulaHelper::Partner_levelExp(character["hbjgwpz"].number(), atLevel));
    SocketPartnerVO& member = partners[partnerId] = {.id = partnerId, .tpl = tpl, .exp = startExp};
    update(member);
    did(Deed::GainedPartner, 1, tpl);
    return member;
}

// A partner moving from 2 to 4 sends the one on 4 to 2; coming from the reserve, it sends that one
// to the reserve. Its own position is set last because the swap needs the old one.
void Player::deploy(int partnerId, int position) {
    SocketPartnerVO& member = partner(partnerId);
    require(position >= 1 && position <= sizeOf(Team()), "阵位不正确");
    for (auto& [otherId, other] : partners) {
        if (other.stat == position && otherId != partnerId) {
            other.stat = member.stat;
            push(SocketRecive17{other});
        }
    }
    member.stat = position;
    push(SocketRecive17{member});
}

// Gear is found by its wearer being gone, so the partners must be erased before the items are
// searched.
void Player::dismiss(const std::vector<int>& partnerIds) {
    for (const int partnerId : partnerIds) {
        require(partner(partnerId).stat == 0, "该伙伴正在阵上");
        partners.erase(partnerId);
    }
    if (!partnerIds.empty())
        push(SocketRecive200{SocketRecive200::Partners, partnerIds});
    for (auto& [itemId, each] : items) {
        if (each.stat != 0 && !partners.contains(each.stat)) {
            each.stat = 0;
            update(each);
        }
    }
}

void Player::update(SocketPartnerVO& changed) {
    // Team bonuses are left out, so that a power holds until the partner itself changes.
    const std::vector<const SocketItemVO*> worn = wornBy(changed.id);
    const PartnerStats stats = PartnerCalculator(_world.tables()).calculate(changed, worn);
    changed.hp = changed.max_hp = stats.hp;
    changed.capacity = powerOf(_world.tables(), changed, stats, worn);
    push(SocketRecive17{changed});
}

void Player::learnFormation(int tpl) {
    formations.insert(tpl);
    push(SocketRecive23{{tpl, tpl == formation ? SocketFormationVO::InUse : 0}});
}

// The former formation is reported as unused only if there was a different one; choosing the same
// again just resends it.
void Player::useFormation(int tpl) {
    require(formations.contains(tpl), "尚未学会该阵法");
    if (const int former = std::exchange(formation, tpl); former != 0 && former != tpl)
        push(SocketRecive23{{former, 0}});
    push(SocketRecive23{{tpl, SocketFormationVO::InUse}});
}

void Player::clearStage(int stage) {
    clearedStages.insert(stage);
    push(SocketRecive3{{stage, World::now()}});
}

// Searches from the end of the road, so gaps do not matter: with stages 1 and 3 of 4 cleared, the
// result is 3.
int Player::reachedStage() const {
    const std::vector<int>& road = _world.normalStages();
    const auto furthest =
        std::find_if(road.rbegin(), road.rend(), [&](int each) { return clearedStages.contains(each); });
    return furthest == road.rend() ? elementAt(road, 0) : *furthest;
}

// Letters are appended, so the first is the oldest. It makes room before the new one is added,
// which keeps the box within its limit.
void Player::mail(SocketMailVO letter) {
    letter.id = _world.newId();
    if (letter.time == 0)
        letter.time = World::now();
    if (sizeOf(mails) >= MailboxSize)
        mails.erase(mails.begin());
    push(SocketRecive24{mails.emplace_back(std::move(letter))});
}

void Player::mail(const QString& systemMessage) {
    mail({.type = SocketMailVO::System, .content = systemMessage, .name = "系统"});
}

// The counts rise before the features are told, so they see totals that include this deed.
void Player::did(Deed deed, std::int64_t times, int subject) {
    deeds[deed] += times;
    deedsToday[deed] += times;
    _world.tellFeatures(&Feature::noticed, *this, Event{deed, times, subject});
}

} // namespace kestu::sandbox
