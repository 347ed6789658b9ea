/*
 * Turns players' teams and table rows into the sides that a `Fight` takes. Both kinds of side pass
 * through `fighterOf`, which looks up the moves of a partner; players' seats then gain from their
 * formation, and enemies are first made up from a template and a level. A stage match lines up its
 * waves, scales each by the stage's might and then weakens them together if they exceed the
 * recommended power. A duel takes two players' sides as they are.
 */
#include "sandbox/game/FightSides.h"

#include "sandbox/game/Seeding.h"
#include "sandbox/game/World.h"

namespace kestu::sandbox {
namespace {

constexpr double BossFactor = 1.5;

// Code 0 means no condition and is not looked up. A kind missing from the map still keeps its code
// and rounds, so the fight shows it on the figure without any effect.
Condition conditionOf(const ConfigTables& tables, int code) {
    static const std::map<QString, Condition::Effect> Effects = {
        {"skip", Condition::Stunned},     {"seal", Condition::Sealed},    {"hurt", Condition::Hurting},
        {"weaken", Condition::Weakened},  {"guard", Condition::Shielded}, {"boost", Condition::Strengthened},
        {"heal", Condition::Regenerating}};
    if (code == 0)
        return {};
    const Row state = tables.getCombatEffect(code);
    const auto effect = Effects.find(state["kind"].text());
    return {code, effect == Effects.end() ? Condition::None : effect->second, state["rounds"].number()};
}

/// Nothing for a passive skill.
std::optional<Move> moveOf(const ConfigTables& tables, int skillId) {
    static const std::map<QString, Move::Aim> Aims = {{"one", Move::One},      {"front", Move::FrontRow},
                                                      {"back", Move::BackRow}, {"all", Move::All},
                                                      {"ally", Move::Ally},    {"team", Move::Team}};
    const Row skill = tables.table("skills").find(skillId);
    const auto aim = Aims.find(skill["aim"].text());
    if (aim == Aims.end())
        return std::nullopt;
    // The table gives power in percent of a plain blow, so 150 becomes a might of 1.5.
    return Move{skillId, aim->second, skill["power"].real() / 100, conditionOf(tables, skill["state"].number()),
                skill["chance"].number()};
}

/// An enemy's skills follow from its template, so that the player learns what to expect of it.
Fighter enemy(const ConfigTables& tables, int tpl, int seat, int level, bool isBoss) {
    constexpr int SkillsToChooseFrom = 8;
    const Row character = tables.getCharacter(tpl);
    const int quality = character["hbjgwpz"].number();
    const int choice = tpl % SkillsToChooseFrom;

    SocketPartnerVO partner{
        .id = seat + 1, .tpl = tpl, .exp = cut(static_cast<double>(FormulaHelper::Partner_levelExp(quality, level)))};
    // The same choice picks the skill here and the awakened one below. Template 1003 gives choice
    // 3, and with an "hbzylx" of 2 the id is 301200101 + 20000 + 300 = 301220401.
    partner.skills = {{301'200'101 + character["hbzylx"].number() * 10'000 + choice * 100, 1}};
    if (isBoss && quality >= 3)
        partner.awaken = character["jxjn"].fields()[choice].number();

    const PartnerStats stats = PartnerCalculator(tables).calculate(partner, {});
    const double factor = isBoss ? BossFactor : 1;
    partner.hp = partner.max_hp = cut(stats.hp * factor);
    // A fight measures strength by capacity, so this factor is what makes a boss tougher: it hits
    // 1.5 times as hard and loses two thirds of the usual share to each blow. The hp above only
    // set the scale shown.
    partner.capacity = cut(powerOf(tables, partner, stats, {}) * factor);
    return fighterOf(tables, partner);
}

// True for the stages at positions 0 to 3 of the road while the tutorial lasts; `stageMatch` then
// makes the fight one that must be won.
bool isTutorialFight(const Player& player, int stage) {
    constexpr int TutorialStages = 4;
    const std::vector<int>& road = player.world().normalStages();
    return player.tutorialStep < TutorialOver && std::ranges::find(road, stage) - road.begin() < TutorialStages;
}

/// Weakens waves that a team of the recommended power would not be likely to beat.
void keepWithin(std::vector<Side>& waves, double recommended) {
    // Waves that come one after another add up as the squares of their powers.
    constexpr double Margin = 0.75;
    double total = 0;
    for (const Side& wave : waves)
        total = std::hypot(total, wave.header.combat);
    // Waves of 300 and 400 total 500. With 600 recommended, the factor is 450 / 500 = 0.9 and they
    // become 270 and 360; with 800 it would be 1.2, which is capped at 1 so that waves are never
    // strengthened.
    for (Side& wave : waves)
        wave.scale(std::min(recommended * Margin / total, 1.0));
}

} // namespace

Fighter fighterOf(const ConfigTables& tables, const SocketPartnerVO& partner) {
    Fighter fighter{.partner = partner, .superMove = moveOf(tables, partner.awaken)};
    for (const SocketSkillVO& skill : partner.skills) {
        // Passive skills and those in slot 0 are left out. A fighter may end up with no moves, and
        // then makes plain attacks unless it has a super move.
        if (const std::optional<Move> move = moveOf(tables, skill.id); move && skill.slot != 0)
            fighter.moves.push_back(*move);
    }
    return fighter;
}

Side sideOf(const Player& player) {
    const ConfigTables& tables = player.world().tables();
    const Player::Team team = player.team();
    // Refused here with a message for the player, since `Fight` throws on a side without fighters.
    require(std::ranges::any_of(team, &SocketPartnerVO::id), "请先让伙伴上阵");

    Side side{.header = {player.arenaRank, player.name, player.ava, player.exp(), player.combat(), player.formation,
                         player.faction}};
    const std::vector<Cells> bonuses = tables.getFormation(player.formation)["bonuses"].entries();
    for (int seat = 0; seat < sizeOf(team); ++seat) {
        Fighter& fighter = side.seats[seat] = fighterOf(tables, team[seat]);

        // A position raises one statistic, which is worth about a third of the whole.
        const double percent = elementAt(bonuses, seat)[1].real();
        // A bonus of 30 percent raises a capacity of 1000 to 1100. The power in the header stays
        // as the player reports it.
        fighter.partner.capacity = cut(fighter.partner.capacity * (1 + percent / 300));
    }
    return side;
}

Side enemySide(const ConfigTables& tables, const std::vector<int>& characters, int level, int boss) {
    Side side{.header = {.exp = expOfLevel(level), .formation = FirstFormation}};
    for (int seat = 0; seat < sizeOf(side.seats); ++seat) {
        const int tpl = elementAt(characters, seat);
        if (tpl == 0)
            continue;
        const bool isBoss = tpl == boss;
        side.seats[seat] = enemy(tables, tpl, seat, level, isBoss);
        side.header.combat += side.seats[seat].partner.capacity;
        if (isBoss || side.header.ava == 0)
            side.header.ava = tpl;
        // Once the boss is seated, further enemies of the same template are ordinary ones.
        if (isBoss)
            boss = 0;
    }
    side.header.name = tables.getCharacter(side.header.ava)["hbmc"].text();
    return side;
}

Match stageMatch(const Player& player, int stage) {
    const ConfigTables& tables = player.world().tables();
    const Row row = tables.getInstances(stage);
    const std::vector<Cells> waves = row["waves"].entries();
    require(!waves.empty(), "关卡不存在");

    Match match{SocketCombatRecordVO::Stage, stage, sideOf(player), {}, isTutorialFight(player, stage)};
    for (const Cells& wave : waves) {
        // The boss belongs to the last wave, which is recognised by its address, so the loop has
        // to go by reference.
        const int boss = &wave == &waves.back() ? row["bossID"].number() : 0;
        match.waves.push_back(
            enemySide(tables, wave.numbers(), row["enemyLevel"].number(), boss).scale(row["might"].real() / 100));
    }
    keepWithin(match.waves, row["fbzl"].real());
    match.waves.back().header.name = row["bossmc"].text().remove(',');
    return match;
}

Match duel(SocketCombatRecordVO::Kind kind, int scene, const Player& challenger, const Player& defender) {
    return {kind, scene, sideOf(challenger), {sideOf(defender)}};
}

} // namespace kestu::sandbox
