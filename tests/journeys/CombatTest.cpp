/*
 * Drives whole fights through a simulated game and checks what the screen, sounds, sent packets
 * and memory show. The helpers build a fight as a list of steps, start pushes it as a packet like
 * one from the server, and the tests then advance virtual time until the result panel appears.
 * HpWatch and finalHp read the same fight from two sides, the fighters on screen and the record
 * itself, so the two maps can be compared. Some state is static and outlives a fight, notably
 * CombatRecordView::speed, so tests that need a certain pace set it before pushing a record. The
 * second half feeds in damaged, oversized or late content and broken records, and expects the
 * fight to end all the same.
 */
#include "support/Combat.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/models/packets/ChallengePackets.h"
#include "commonModule/models/packets/SessionPackets.h"
#include "commonModule/services/AppSocketService.h"
#include "commonModule/views/BusyVeils.h"
#include "core/IZDGameContainer.h"
#include "gameModule/views/combat/CombatRecordView.h"
#include "gameModule/views/combat/CombatRole.h"
#include "gameModule/views/guide/GuideManage.h"
#include "libs/services/ZDSpriteManager.h"
#include "libs/utils/BudgetCache.h"
#include "platform/display/pictures/PackedPixels.h"
#include "platform/media/Audio.h"
#include "sandbox/game/FightSides.h"
#include "sandbox/game/Seeding.h"
#include "support/Memory.h"
#include "support/Tutorial.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <iostream>
#include <ranges>

namespace kestu {
namespace {

using namespace sandbox;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using Record = SocketCombatRecordVO;
using Steps = std::vector<SocketCombatStep>;

constexpr int FirstStage = 701010100;
constexpr int StageWithLesson = 701010200;
constexpr int Skill = 301210101;
// A blow with this skill brings up the cut-in before its effects; tests that wait for "cut_in"
// depend on it.
constexpr int SuperSkill = 301300101;
constexpr int Burning = 2;
constexpr int Shielded = 5;
// Both the full and the starting hp that teams gives each seated fighter. Numbers in the blows
// below are the hp left afterwards, not the damage: {11, 420} leaves fighter 11 with 420 of 1000.
constexpr int Hp = 1000;

/// Characters by their number in the cast, 0 for an empty seat. The ids are 1 to 5 and 11 to 15, by seat.
SocketRecive10 teams(const std::vector<int>& left, const std::vector<int>& right) {
    // Cast numbers are offsets into the character ids, so 19 becomes 405000019.
    const auto character = [](int number) { return 405000000 + number; };
    // The header shows the first character of each list, so neither list may be empty, and a 0 in
    // front would name character 405000000.
    SocketRecive10 step{.teams = {{{9, "齐天小队", character(left[0]), 2'000'000, 12'345, 101, "水帘洞天"},
                                   {5, "混世魔王", character(right[0]), 900'000, 9'876, 102, "积雷山"}}}};
    for (int side = 0; side < 2; ++side) {
        for (int seat = 0; seat < 5; ++seat) {
            // Lists may be shorter than five seats, which relies on elementAt giving 0 past their
            // end. A skipped seat keeps the defaults of its struct. The id comes from side and
            // seat, not from the character: the fourth seat on the right is 1 * 10 + 3 + 1 = 14.
            if (const int number = elementAt(side == 0 ? left : right, seat))
                step.partners[side][seat] = {
                    .id = side * 10 + seat + 1, .tpl = character(number), .max_hp = Hp, .hp = Hp};
        }
    }
    return step;
}

// Each target is its id, the hp it has left, then the flags for a miss and for a critical hit. A
// skill of 0 is a plain blow.
SocketRecive11 blow(int attacker, const std::vector<SocketCombatTargetVO>& targets, int skill = 0) {
    return {{.attacker = attacker, .attack_type = skill, .targets = targets}};
}

// With enabled false the step takes the state off the fighter again.
SocketRecive43 state(int fighter, int code, bool enabled = true) {
    return {{fighter, code, enabled}};
}

// The result step, which brings up the panel. The three items become the rewards in this order,
// counted from 0, so "reward_2" is 108000008; 3400 is the silver that the victory panel quotes.
SocketCombatResultVO gains(int winner = SocketCombatResultVO::Left) {
    return {winner, 120, 3400, 30, 15, {{901, 203000102, 1}, {902, 103100005, 3}, {903, 108000008, 2}}};
}

// The packet only hands the record over; the caller has to let game time pass for the fight to
// play.
void start(Game& game, int kind, const Steps& steps, int scene = FirstStage) {
    game.push(SocketRecive14{{kind, scene, steps}});
}

/// Notes each fighter's hp for as long as it is on the field.
struct HpWatch {
    // Goes down only into nodes that are exactly a Container, not a class derived from it, which
    // also makes the unchecked cast right. An entry is overwritten on each pass and never removed,
    // so a fighter who has left keeps the last hp seen.
    void operator()(const Container& screen) {
        for (const Ref<Node>& child : screen.children()) {
            if (const auto* fighter = dynamic_cast<const CombatRole*>(child.get()))
                last[fighter->id()] = fighter->current_hp();
            else if (const Node& node = *child; typeid(node) == typeid(Container))
                (*this)(static_cast<const Container&>(*child));
        }
    }

    // Call this after the record is pushed, while the fight is the topmost child of the UI layer,
    // since that child is taken unchecked as the screen. The shared pointer keeps it readable even
    // if the layer drops it meanwhile. Returns the name of the panel the fight ends on.
    QString watch(Game& game) {
        const auto screen =
            std::static_pointer_cast<Container>(inject<IZDGameContainer>().getUILayer().children().back());
        return watchFight(game, [&] { (*this)(*screen); });
    }

    std::map<int, int> last;
};

// Folds the steps in order, the later value winning, so a new wave overwrites the ids it seats
// again. A fighter whose seat is empty in the next wave keeps his last hp, just as in
// HpWatch::last. Expects hp values that the screen shows as they stand; nothing is clamped here.
std::map<int, int> finalHp(const Record& record) {
    std::map<int, int> hp;
    for (const SocketCombatStep& step : record.record) {
        if (const auto* sides = getIf<SocketRecive10>(step)) {
            for (const SocketPartnerVO& seat : sides->partners | std::views::join)
                hp[seat.id] = seat.hp;
        } else if (const auto* attack = getIf<SocketRecive11>(step)) {
            for (const SocketCombatTargetVO& target : attack->scaVO.targets)
                hp[target.id] = target.c_hp;
        } else if (const auto* change = getIf<SocketRecive54>(step)) {
            hp[change->schpVO.id] = change->schpVO.c_hp;
        }
    }
    // Empty seats share the id 0 and would otherwise appear as one more fighter.
    hp.erase(0);
    return hp;
}

/// Where a fighter's face is, by its height: the bar stands just above the head, which fills the next third down.
Rect faceOf(const CombatRole& fighter) {
    const double height = fighter.roleHight();
    const Point feet = fighter.localToGlobal({});
    // The stage's y grows downwards. For a height of 100 the box is 34 wide, centred on the feet,
    // and reaches from 85 to 50 above them.
    return {feet.x - 0.17 * height, feet.y - 0.85 * height, 0.34 * height, 0.35 * height};
}

/// No fighter's bar or name crosses the face of one who stands behind it.
void expectBarsClearTheFacesBehind(const Game& game) {
    std::vector<const CombatRole*> fighters;
    // Seats that are empty in the current wave have no node and are passed over, so this can be
    // called in any wave.
    for (int id : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15})
        if (game.has(concat("fighter_", id)))
            fighters.push_back(&dynamic_cast<const CombatRole&>(*game.node(concat("fighter_", id))));
    for (const CombatRole* front : fighters) {
        // The parent of the hp node holds the whole bar, name included. Its bounds are taken in
        // stage coordinates to match those of faceOf.
        const Rect bar = game.node(concat("fighter_", front->id(), "/hp"))->parent()->getBounds(stage());
        for (const CombatRole* behind : fighters) {
            // A smaller y is further back. Fighters level with each other are not compared, which
            // also leaves out a fighter against himself.
            if (behind->y() < front->y()) {
                EXPECT_TRUE(bar.intersected(faceOf(*behind)).isEmpty()) << front->id() << " over " << behind->id();
            }
        }
    }
}

TEST(Combat, PlaysTwoWavesWithAllThatAFightCanShow) {
    Game game = Game::loggedIn();
    Tutorial{game}.jumpTo(TutorialOver);
    // Compared again once the fight has closed, to show that everything it took from the pool was
    // given back.
    const int pooledBefore = pool().inUse();
    // Waits for the node to exist, then a further time so that its animation has reached the
    // moment worth a picture.
    const auto look = [&](const QString& path, Millis later, const QString& name) {
        game.waitFor(path);
        game.wait(later);
        game.screenshot(name);
    };
    game.act([] { NormalLoadingView::open.dispatch(); });
    // The checks below follow these steps one by one, so moving a step breaks them. The right
    // side's third seat is empty in the first wave and filled in the second, and fighter 15 exists
    // only in the second. Fighters 11, 14 and 12 have all fallen before the second wave comes on.
    start(game, Record::Stage,
          {teams({1, 2, 3, 4, 5}, {19, 20, 0, 21}), blow(1, {{11, 420, false, true}}), blow(12, {{2, Hp, true}}),
           state(3, SocketCombatRoleStateVO::FullRage), state(3, SocketCombatRoleStateVO::RisingRage),
           state(2, Shielded), state(12, Burning), blow(3, {{11, 0}, {12, 310}, {14, 0, false, true}}, SuperSkill),
           state(3, SocketCombatRoleStateVO::FullRage, false), SocketRecive13{}, blow(4, {{12, 0}}),
           state(2, Shielded, false), teams({1, 2, 3, 4, 5}, {28, 27, 26, 23, 25}),
           blow(11, {{1, 350}, {2, 720}, {3, 610}}, Skill), SocketRecive54{{1, 800}}, blow(5, {{12, 0}}),
           blow(1, {{11, 500}}), blow(2, {{13, 500}}), SocketRecive12{gains()}});
    EXPECT_THAT(Audio::getInstance().music(), HasText("ordinaryBGM"));

    look("start_banner", 600, "combat-start");
    // The backdrop was made at the device's size while the loading screen showed, so the first frame scaled nothing.
    const Image backdrop = dynamic_cast<Bitmap&>(*game.node("backdrop")).image();
    // Rounds up to whole device pixels, but forgives a hundredth: a length that comes out as
    // 1200.000001 through floating point counts as 1200, not 1201.
    const auto pixels = [](double length) { return qsizetype(std::ceil(length * stage().deviceScale() - 0.01)); };
    EXPECT_EQ(backdrop.pixelBytes(), 4 * pixels(backdrop.width()) * pixels(backdrop.height()));
    EXPECT_EQ(game.text("ava_r/t_name"), "混世魔王");
    EXPECT_EQ(game.text("ava_l/t_level"), "32");
    EXPECT_FALSE(game.has("fighter_13"));
    // A fighter is drawn at the size of its sheets, its bar at the table's height above its feet.
    const auto& fighter = dynamic_cast<CombatRole&>(*game.node("fighter_2"));
    // The table's height is both the drawn height of the fighter and the distance of the bar above
    // the feet, hence the negative y below.
    const int height = config().getCharacter(405000002)["gwgd"].number();
    EXPECT_EQ(fighter.roleHight(), height);
    EXPECT_EQ(game.node("fighter_2/hp")->parent()->y(), -height);
    for (const Ref<Node>& part : fighter.children())
        EXPECT_EQ(part->scaleX(), 1);
    // These places hold for a stage 960 wide and are not checked at another width.
    if (AppSettings::SCREEN_WIDTH == 960) {
        EXPECT_EQ(game.node("fighter_2")->position(), (Point{277, 403}));
        EXPECT_EQ(game.node("fighter_14")->position(), (Point{817, 432}));
    }
    expectBarsClearTheFacesBehind(game);

    // Read while fighter 11 still stands in his place: the attacker from the left must end 100
    // short of his target by the time the number appears.
    const Point beforeTarget = game.node("fighter_11")->position() - Point{100, 0};
    game.waitFor("number");
    EXPECT_EQ(game.node("fighter_1")->position(), beforeTarget);
    look("number", 170, "combat-critical");
    // The number of the critical hit may still be up, so the miss is recognised by its dodge
    // instead: fighter 2 rises above 403, the height at which he stands.
    game.waitUntil([&] { return game.node("fighter_2")->y() < 403; });
    look("number", 130, "combat-miss");
    look("state_name", 300, "combat-states");
    EXPECT_TRUE(game.has("fighter_3/state_100000000"));
    EXPECT_TRUE(game.has("fighter_12/state_120000002"));
    look("cut_in", 550, "combat-cut_in");
    look("skill_effect", 550, "combat-skill");
    // One effect for each of the three targets of the super skill, the missed or fallen ones
    // included.
    EXPECT_EQ(game.count("skill_effect"), 3);

    // Seat 15 is empty in the first wave, so this node marks the arrival of the second.
    game.waitFor("fighter_15");
    EXPECT_FALSE(game.has("start_banner"));
    expectBarsClearTheFacesBehind(game);
    EXPECT_EQ(game.count("box"), 2);
    look("skill_effect", 550, "combat");
    const Point box = game.spotOn(*game.node("box"));
    // The drop's description shows for as long as the box is held, and letting go elsewhere closes
    // it.
    stage().pressPointer(box);
    look("r_drop", 100, "combat-drop");
    stage().releasePointer({10, 300});
    EXPECT_FALSE(game.has("r_drop"));
    game.waitUntil([&] { return game.count("box") == 3; });

    EXPECT_EQ(watchFight(game), "p_v_2");
    EXPECT_EQ(game.text("p_v_2/t_left"), "齐天小队\n等级：32\n战力：12345");
    EXPECT_THAT(game.text("p_v_2/t_tip"), HasText("的挂机功能开启"));
    EXPECT_EQ(game.text("p_v_2/t_money"), "获得银两：3400");
    EXPECT_EQ(game.node("reward_0")->x(), -131);
    EXPECT_THAT(game.takeSounds(), IsSupersetOf({"10000", "12002", "14002"}));
    // Cleared just before the tap, so that the packets counted below are those sent from the
    // closing on.
    game.clearSent();
    game.tap("p_v_2/b_close");

    EXPECT_FALSE(game.has("combat"));
    EXPECT_GE(game.sent<SocketSend47>().size(), 2);
    EXPECT_THAT(Audio::getInstance().music(), HasText("rootBGM"));
    EXPECT_EQ(pool().inUse(), pooledBefore);
}

// The parameter is the playing speed; each test runs once for every speed listed further down.
class CombatAtSpeed : public testing::TestWithParam<double> {};

TEST_P(CombatAtSpeed, EveryKindWonOrLostEndsOnItsPanelWithTheHpOfTheRecord) {
    // The row is the kind less one, the column 0 for a victory and 1 for a defeat. The lookup uses
    // at, so a kind beyond the eight rows throws instead of reading on.
    constexpr std::array<std::array<const char*, 2>, 8> Panels{{{"p_v_2", "p_d_1"},
                                                                {"p_v_3", "p_d_3"},
                                                                {"p_v_5", "p_d_2"},
                                                                {"p_v_0", "p_d_0"},
                                                                {"p_v_4", "p_d_4"},
                                                                {"p_v_5", "p_d_2"},
                                                                {"p_v_1", "p_d_2"},
                                                                {"p_v_1", "p_d_2"}}};
    Game game = Game::loggedIn();
    Tutorial{game}.jumpTo(TutorialOver);
    CombatRecordView::speed = GetParam();
    // The seeds are 10, 15 and 20 for the three speeds, so each speed plays its own fights, the
    // same ones on every run.
    Chance chance(cut(GetParam() * 10));
    for (int kind = Record::Stage; kind <= Record::Inferno; ++kind) {
        for (const bool won : {true, false}) {
            SCOPED_TRACE(concat("kind ", kind, ", won ", won).toStdString());
            Side enemy = enemySide(game.world().tables(), {405000020 + kind, 405000018}, 30, 405000020 + kind);
            enemy.header.faction = "积雷山";
            enemy.header.rank = 1;
            Match match{
                Record::Kind(kind), kind == Record::Stage ? FirstStage : Scene::Arena, sideOf(game.player()), {enemy}};
            // Leaves two fighters on the player's side. Their strength is added up afresh below
            // because the side's header may still count the whole team.
            std::fill(match.challenger.seats.begin() + 2, match.challenger.seats.end(), Fighter());
            const double power =
                match.challenger.seats[0].partner.capacity + match.challenger.seats[1].partner.capacity;
            // The enemy is scaled relative to those two: with a power of 3000 against a wave of
            // 6000 the factor is 0.175 for a win and 1.5 for a loss. The winner is not dictated,
            // only made lopsided enough to come out as expected.
            match.waves[0].scale(power / enemy.header.combat * (won ? 0.35 : 3));
            const Record record = Fight(match, chance).record(gains());

            game.push(SocketRecive14{record});
            HpWatch hp;
            const QString panel = hp.watch(game);

            EXPECT_EQ(panel, Panels.at(kind - 1)[won ? 0 : 1]);
            // What the screen last showed must equal what the record says, for fighters of either
            // side, whatever the speed.
            EXPECT_EQ(hp.last, finalHp(record));
            // Pictures are named by the panel alone, so kinds that share a panel share a name.
            if (GetParam() == 2 && kind != Record::Other)
                game.screenshot("combat-" + panel);
            // Closes the panel so that the next record starts from a screen without a fight.
            game.tap(panel + "/b_close");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, CombatAtSpeed, testing::Values(1, 1.5, 2));

/// Of fights between the veteran's team and a full wave as strong, the one whose skills strike the most fighters at
/// once: each of those blows sounds the skill once for every target, all together.
Record loudestFight(const Player& veteran, const ConfigTables& tables) {
    constexpr int EliteStage = 701510100;
    // Squares the number of targets of each skill blow, so that striking together outweighs
    // striking often: one skill on five fighters counts 25, five skills on one fighter each count
    // 5. Plain blows count nothing.
    const auto loudness = [](const Record& record) {
        int together = 0;
        for (const SocketCombatStep& step : record.record) {
            if (const auto* attack = getIf<SocketRecive11>(step); attack && attack->scaVO.attack_type != 0)
                together += sizeOf(attack->scaVO.targets) * sizeOf(attack->scaVO.targets);
        }
        return together;
    };
    Record loudest;
    // Fixed seeds make the choice the same on each run for the same team and tables. On a tie the
    // earlier seed stays, as only a greater loudness replaces it.
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        Side enemy = enemySide(tables, {405000016, 405000017, 405000018, 405000019, 405000020}, 50, 405000018);
        Match match{Record::Stage, EliteStage, sideOf(veteran), {enemy}};
        match.waves[0].scale(match.challenger.header.combat / enemy.header.combat);
        Chance chance(seed);
        const Record record = Fight(match, chance).record(gains());
        if (loudness(record) > loudness(loudest))
            loudest = record;
    }
    return loudest;
}

/// The loudest and the average level of a recording of 16-bit stereo, in decibels of full scale.
struct Levels {
    // The default of -100 is also the floor that levelsOf gives for silence.
    double peak = -100;
    double loudestTenth = -100; ///< Of a tenth of a second.
    double average = -100;
};

Levels levelsOf(const QByteArray& recording) {
    // Counted in single samples with left and right interleaved, which makes a tenth of a second
    // at 44,100 frames a second. Another rate in the recording would change the length of the
    // window.
    constexpr int TenthOfASecond = 2 * 4410;
    // The floor of 1e-5 keeps the logarithm away from zero and turns silence into -100. An
    // amplitude of 0.1 gives -20.
    const auto decibels = [](double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-5)); };
    const auto* samples = reinterpret_cast<const qint16*>(recording.constData());
    const auto count = static_cast<int>(recording.size() / 2);
    double peak = 0, total = 0, loudestTenth = 0, tenth = 0;
    for (int at = 0; at < count; ++at) {
        // The lowest 16-bit value, -32768, maps to exactly -1, so no sample exceeds full scale.
        const double sample = samples[at] / 32768.0;
        peak = std::max(peak, std::abs(sample));
        total += sample * sample;
        tenth += sample * sample;
        // Closes a window at samples 8819, 17639 and so on, and resets its sum through the
        // exchange. A last window that is not full counts towards the average but not towards the
        // loudest tenth.
        if (at % TenthOfASecond == TenthOfASecond - 1)
            loudestTenth = std::max(loudestTenth, std::exchange(tenth, 0));
    }
    // The sums are of squares, so the two levels are root mean squares. An empty recording divides
    // by 1 instead of 0 and comes out as silence.
    return {decibels(peak), decibels(std::sqrt(loudestTenth / TenthOfASecond)),
            decibels(std::sqrt(total / std::max(count, 1)))};
}

TEST(Combat, TheLoudestFightStaysBelowFullScaleAndIsHeard) {
    const QTemporaryDir folder;
    const QString recording = folder.filePath("mix.raw");
    // SDL's disk driver writes the mixed sound to a file instead of playing it. SDL picks the
    // driver when audio is opened, so both variables must be set before the game is created.
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(recording));
    Game game = Game::loggedIn("demo", [](Player& demo) { demo.settings.num = 101; });
    Tutorial{game}.jumpTo(TutorialOver);
    CombatRecordView::speed = 2;
    game.push(SocketRecive14{loudestFight(game.player(), game.world().tables())});

    // The sounds must overlap as they would for a player, so the virtual clock waits for the real one.
    QElapsedTimer real;
    real.start();
    const Millis start = getTimer();
    watchFight(game, [&] {
        // If the game's clock has run 5000 ms and the real one 4960, this sleeps 40 ms. When the
        // game is behind, it does not wait.
        if (const Millis ahead = getTimer() - start - real.elapsed(); ahead > 0)
            QThread::msleep(ahead);
    });
    QFile file(recording);
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    const Levels levels = levelsOf(file.readAll());
    std::cout << "peak " << levels.peak << " dBFS, loudest tenth of a second " << levels.loudestTenth
              << " dBFS, average " << levels.average << " dBFS, over " << real.elapsed() << " ms\n";
    // As amplitudes, the limits are about 0.94 of full scale for the peak, 0.1 for the loudest
    // tenth and 0.025 for the average.
    EXPECT_LT(levels.peak, -0.5);
    EXPECT_GT(levels.loudestTenth, -20) << "the fight's loudest moment should be loud";
    EXPECT_GT(levels.average, -32) << "the fight should be heard throughout";
}

TEST(Combat, NothingInARecordOrMissingFromThePackHoldsItUp) {
    Game game = Game::loggedIn();
    game.allowMissingAssets();
    CombatRecordView::speed = 2;
    for (const char* piece : {"/scene/", "/1002/attack", "/textures/11000"})
        game.sandbox().content().lose(piece);
    // At this speed the step after its first frame is past its end.
    game.sandbox().content().answerWith(
        R"(<TextureAtlas><SubTexture width="9" height="9"/><SubTexture width="9" height="9"/></TextureAtlas>)",
        "/1019/attack.xml");
    game.sandbox().content().answerWith(blankPackedPixels(9, 9), "/1019/attack.pixels");
    SocketRecive10 sides = teams({1, 2}, {19, 20, 21});
    // A fighter with no full hp would divide by zero in his bar; the bar is expected to be empty,
    // though his hp is 1000.
    sides.partners[1][2].max_hp = 0;
    SocketRecive11 costly = blow(1, {{11, 700}, {12, 900}});
    // This blow costs its attacker hp as well: fighter 1 drops from 1000 to 640 without being
    // struck.
    costly.scaVO.attacker_hp = 640;
    // Mixes ordinary steps with ones that name nobody (77), strike no one, or use an unknown state
    // or skill (999). The last blows come from and fall on fighter 11 after he has fallen, which
    // must neither hurt fighter 2 nor raise 11 again.
    start(game, Record::Other,
          {sides,
           blow(1, {{11, 900}}),
           blow(1, {{11, 800}}),
           blow(1, {{11, 700}}, Skill),
           costly,
           blow(11, {{1, 640}}),
           blow(2, {{12, 800}}),
           blow(2, {{13, 700}, {12, 600}}, Skill),
           blow(77, {{1, 1}}),
           blow(1, {{77, 1}}),
           blow(1, {}),
           SocketRecive54{{77, 1}},
           state(77, Burning),
           state(1, 999),
           SocketRecive54{{2, 500}},
           SocketRecive54{{13, 90}},
           SocketRecive54{{2, 400}},
           blow(2, {{11, std::numeric_limits<int>::min()}}, 999),
           blow(11, {{2, 1}}),
           blow(1, {{11, 1}}),
           state(1, Burning, false),
           SocketRecive12{gains()}});
    game.waitFor("fighter_13");
    EXPECT_FALSE(game.has("backdrop"));
    EXPECT_EQ(game.node("fighter_13/hp")->width(), 0);

    HpWatch hp;
    EXPECT_EQ(hp.watch(game), "p_v_5");
    // Fighter 1 keeps his 640, so the blow of 77 that would leave him 1 does nothing. Fighter 2
    // keeps 400 from the last change, as the blow from the fallen 11 is dropped. Fighter 11 shows
    // 0 rather than the lowest int. 12 goes 900, 800, 600, and 13 goes 700, 90.
    EXPECT_EQ(hp.last, (std::map<int, int>{{1, 640}, {2, 400}, {11, 0}, {12, 600}, {13, 90}}));
    game.tap("p_v_5/b_close");

    // Nothing is tapped here: a fight that cannot reach a panel must leave the screen on its own.
    // The three calls give it a record without a result, a kind that does not exist, and no steps
    // at all.
    const auto closesByItself = [&](int kind, const Steps& steps) {
        start(game, kind, steps);
        game.waitUntil([&] { return !game.has("combat"); }, 5000);
    };
    closesByItself(Record::Stage, {teams({1}, {19}), blow(1, {{11, 0}})});
    closesByItself(99, {teams({1}, {19}), SocketRecive12{gains()}});
    closesByItself(Record::Stage, {});
}

TEST(Combat, ABlowOnSomeWhoHaveFallenHitsThoseWhoStand) {
    Game game = Game::loggedIn();
    const struct {
        const char* what;
        SocketRecive11 blow;
    } cases[] = {
        {"a plain blow on the fallen first", blow(2, {{11, 0}, {12, 400}})},
        {"a plain blow on the fallen last", blow(2, {{12, 400}, {11, 0}})},
        {"a skill on the fallen first", blow(2, {{11, 0}, {12, 400}}, Skill)},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // Fighter 11 falls first, so the blow under test finds one target down and one standing.
        // The later blow on 13 shows that the steps after it are still played.
        start(game, Record::Other,
              {teams({1, 2}, {19, 20, 21}), blow(1, {{11, 0}}), each.blow, blow(1, {{13, 700}}),
               SocketRecive12{gains()}});
        HpWatch hp;
        EXPECT_EQ(hp.watch(game), "p_v_5");
        EXPECT_EQ(hp.last[12], 400);
        EXPECT_EQ(hp.last[13], 700) << "the walk went on";
        game.tap("p_v_5/b_close");
    }
}

TEST(Combat, PlaysWithoutABackdropThatCannotBeBuilt) {
    Game game = Game::loggedIn();
    game.allowMissingAssets();
    // The mask names a shape that the movie does not contain. Unlike a lost file, this one arrives
    // and parses, and fails only when the backdrop is put together.
    game.sandbox().content().answerWith("<movie><rect name='sky' w='9' h='9' mask='hills'/></movie>", "/scene/");
    start(game, Record::Stage, {teams({1}, {19}), blow(1, {{11, 0}}), SocketRecive12{gains()}});
    EXPECT_EQ(finishFight(game), "p_v_2");
    EXPECT_FALSE(game.has("backdrop"));
}

// Pictures as large as a file may unpack to, each with one frame, may take many times the sheets' budget in a fight.
// Once it has closed, what they leave is within the budget, and once the sheets are let go, nothing: the figures and
// effects given back to the pool hold none of their frames.
TEST(Combat, SheetsAsLargeAsAFileMayHoldLeaveOnlyTheirBudgetOnceTheFightCloses) {
    constexpr double MiB = 1 << 20;
    Game game = Game::loggedIn("demo", Game::Options{.arrange = serveLargeSheets});
    // Lets pictures shown during login pass the time for which the cache counts them as lately
    // shown, so that letGo can empty it and the baseline holds no sheets.
    game.wait(BudgetCache<QString, int>::ShownLately + 500);
    sprites().letGo(0);
    const double before = heapInUse();
    start(game, Record::Stage, {teams({1, 2}, {19}), blow(1, {{11, 0}}), SocketRecive12{gains()}});
    const QString panel = finishFight(game);
    // Makes sure that the fight really went beyond the budget; otherwise the checks after closing
    // would prove nothing.
    ASSERT_GT(sprites().heldBytes(), 2 * ZDSpriteManager::budget());

    game.tap(concat("combat/", panel, "/b_close"));
    game.wait(BudgetCache<QString, int>::ShownLately + 500);
    EXPECT_LE(sprites().heldBytes(), ZDSpriteManager::budget());
    // The 4 MiB are slack for whatever else the heap gained since the baseline. The same slack
    // applies below, where the sheets themselves are gone.
    EXPECT_LT(heapInUse() - before, ZDSpriteManager::budget() + 4 * MiB);
    sprites().letGo(0);
    EXPECT_LT((heapInUse() - before) / MiB, 4);
}

// As in play, where the content server stands apart, the downloads do not wait for the client's turns.
// Sheet packers pad a sheet's picture to a power of two and leave a margin about its frames; the fighters of such
// sheets show as those of the pack's tight ones do.
TEST(Combat, FightersShowFromSheetsPaddedAsPackersWriteThem) {
    constexpr int Margin = 8;
    const QStringList sheets{"1001/stand", "1001/attack", "1019/stand", "1019/attack"};
    const auto arrange = [&](sandbox::Sandbox& box) {
        for (const QString& sheet : sheets) {
            const QString file = buildRoot() + "/pack/content/assets/textures/" + sheet;
            QFile list(file + ".xml");
            QFile packed(concat(file, ".", PackedPixels::Suffix));
            ASSERT_TRUE(list.open(QIODevice::ReadOnly) && packed.open(QIODevice::ReadOnly)) << sheet.toStdString();
            QImage tight = PackedPixels::unpack(packed.readAll());
            ASSERT_FALSE(tight.isNull()) << sheet.toStdString();
            // Kept so that the padded picture can be given the same density. It is also needed to
            // turn the margin from the frame list's units into pixels.
            const double density = tight.devicePixelRatio();
            // Drawn a pixel to a pixel.
            tight.setDevicePixelRatio(1);
            // With a density of 2 the picture moves by 16 pixels while the frames' coordinates
            // grow by 8.
            const int margin = qRound(Margin * density);
            // The next power of two that is not smaller: 300 becomes 512, and 256 stays 256.
            const auto padded = [](int side) { return 1 << static_cast<int>(std::ceil(std::log2(side))); };
            QImage picture(padded(tight.width() + margin), padded(tight.height() + margin),
                           QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels, which would show as noise in the margin and the
            // padding.
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.drawImage(margin, margin, tight);
            painter.end();
            picture.setDevicePixelRatio(density);
            QString frames = QString::fromUtf8(list.readAll());
            // The space in front keeps a longer attribute name that ends in the same letter from
            // matching. The second pass works on the text that the first has already changed.
            for (const char* edge : {" x=\"([0-9]+)\"", " y=\"([0-9]+)\""}) {
                const QRegularExpression attribute(edge);
                QString moved;
                qsizetype last = 0;
                for (const QRegularExpressionMatch& found : attribute.globalMatch(frames)) {
                    moved += frames.mid(last, found.capturedStart() - last);
                    // The first four characters, such as ' x="', are kept and the number is
                    // replaced: ' x="12"' becomes ' x="20"'.
                    moved += concat(found.captured().left(4), found.captured(1).toInt() + Margin, "\"");
                    last = found.capturedEnd();
                }
                // Adds what follows the last match. Without any match, last is still 0 and the
                // text stays as it was.
                frames = moved + frames.mid(last);
            }
            box.content().answerWith(frames.toUtf8(), concat("/", sheet, ".xml"));
            box.content().answerWith(PackedPixels::pack(picture, 1), concat("/", sheet, ".", PackedPixels::Suffix));
        }
    };
    Game game = Game::loggedIn("demo", Game::Options{.arrange = arrange});
    start(game, Record::Stage, {teams({1}, {19}), blow(1, {{11, 300}}), blow(11, {{1, 200}}), SocketRecive12{gains()}});
    const auto pathOf = [](const QString& sheet) {
        return AssetPathHelper::spritePath(sheet.section('/', 0, 0), sheet.section('/', 1));
    };
    // A failed sheet ends the wait too, so that the loop below can name it instead of the wait
    // running out.
    game.waitUntil([&] {
        return std::ranges::all_of(sheets, [&](const QString& sheet) {
            return sprites().getSpriteActionFrameNum(pathOf(sheet)) > 0 || sprites().hasFailed(pathOf(sheet));
        });
    });
    for (const QString& sheet : sheets)
        EXPECT_FALSE(sprites().hasFailed(pathOf(sheet))) << sheet.toStdString();
    game.waitFor("number");
    game.wait(150);
    game.screenshot("combat-padded-sheets");
    EXPECT_FALSE(sprites().getSpriteAsset(pathOf("1001/stand"), 0).isPlaceholder());
    EXPECT_EQ(finishFight(game), "p_v_2");
}

TEST(Combat, TakesItsSheetsFromAContentServerOnAThreadOfItsOwn) {
    QStringList besideTheClient;
    // Declared before the game, and so destroyed after it, as is the list that the listener writes
    // to.
    Scope listener;
    const auto arrange = [&](sandbox::Sandbox& box) {
        // Notes each path that the sandbox's own content service is asked for. With contentApart
        // set, the list has to stay empty while the fight still plays to its panel.
        box.content().requested.add(
            {&listener, [&](const sandbox::WebRequest& asked) { besideTheClient << asked.path; }});
    };
    Game game = Game::loggedIn("demo", Game::Options{.arrange = arrange, .contentApart = true});
    start(game, Record::Stage, {teams({1}, {19}), blow(1, {{11, 0}}), SocketRecive12{gains()}});
    EXPECT_EQ(finishFight(game), "p_v_2");
    EXPECT_THAT(besideTheClient, testing::IsEmpty());
}

TEST(Combat, LogsItsLongestFrameWhenItEndsIfAsked) {
    Game game = Game::loggedIn();
    const auto played = [&] {
        start(game, Record::Stage, {teams({1}, {19}), blow(1, {{11, 0}}), SocketRecive12{gains()}});
        leaveFight(game);
        return consoleLines().filter("战斗帧数:");
    };
    EXPECT_THAT(played(), testing::IsEmpty());
    AppSettings::LOG_FIGHT_FRAMES = true;
    const QStringList logged = played();
    // Put back before the assertion, which would leave the test early and let the flag reach later
    // ones.
    AppSettings::LOG_FIGHT_FRAMES = false;
    ASSERT_EQ(logged.size(), 1);
    EXPECT_THAT(logged.front().toStdString(),
                testing::ContainsRegex("战斗帧数:[1-9][0-9]* 最长:[0-9.]+ms 95%:[0-9.]+ms"));
}

TEST(Combat, CanBeSkippedReplayedAndContinued) {
    Game game = Game::loggedIn();
    const KeyEvent skipKey{.key = Key::Letter, .text = "E", .ctrl = true};
    // Fighter 1 falls in the end whoever is named the winner, so the panel has to follow the
    // result step and not who is left standing.
    const auto fight = [](int winner) {
        return Steps{teams({1}, {19}),     blow(1, {{11, 0}}), teams({1}, {20}),
                     blow(11, {{1, 500}}), blow(11, {{1, 0}}), SocketRecive12{gains(winner)}};
    };
    start(game, Record::Heaven, fight(SocketCombatResultVO::Right), Scene::Heaven);
    EXPECT_THAT(Audio::getInstance().music(), HasText("eliteBGM"));
    EXPECT_EQ(finishFight(game), "p_d_2");
    EXPECT_THAT(game.takeSounds(), Not(Contains("12002")));

    game.tap("p_d_2/b_replay");
    game.waitFor("start_banner");
    game.waitFor("loading_combat");
    game.pressKey(skipKey);
    game.act([] { NormalLoadingView::open.dispatch(); });
    // Pushes a won fight while the replay is under way. The panel expected below is one of defeat,
    // so it is the replay that must carry on to its end.
    start(game, Record::Arena, fight(SocketCombatResultVO::Left));
    HpWatch hp;
    EXPECT_EQ(hp.watch(game), "p_d_2");
    EXPECT_EQ(hp.last[1], 0);
    game.tap("p_d_2/b_close");

    // The sandbox leaves these two requests unanswered, so the loading screen stays up long enough
    // to be checked.
    game.sandbox().game().ignored = {55, 59};
    for (const auto& [kind, request] : {std::pair(Record::Heaven, encode(SocketSend55{SocketSend55::Fight})),
                                        std::pair(Record::Inferno, encode(SocketSend59{SocketSend59::Fight}))}) {
        start(game, kind, fight(SocketCombatResultVO::Left), Scene::Heaven);
        EXPECT_EQ(finishFight(game), "p_v_1");
        game.clearSent();
        game.tap("p_v_1/b_continue");
        EXPECT_THAT(game.sent(), ElementsAre(request));
        EXPECT_TRUE(game.has("loading_normal"));
        EXPECT_THAT(Audio::getInstance().music(), HasText("eliteBGM"));
    }
}

TEST(Combat, PanelsLeadToTheScreensOfRewardsAndOfGrowth) {
    Game game = Game::loggedIn();
    Scope listener;
    std::vector<int> itemTypes;
    std::vector<GrowScreen> screens;
    CommonViewSignalBus& bus = inject<CommonViewSignalBus>();
    bus.open_ui_with_item_type.add({&listener, [&](int type) { itemTypes.push_back(type); }});
    bus.open_ui_with_name.add({&listener, [&](GrowScreen screen) { screens.push_back(screen); }});

    start(game, Record::Plunder, {teams({1}, {19}), SocketRecive12{gains(SocketCombatResultVO::Right)}});
    EXPECT_EQ(finishFight(game), "p_d_0");
    EXPECT_EQ(game.text("t_plunder_l"), "掠夺值：-30点");
    EXPECT_EQ(game.text("t_plunder_r"), "掠夺值：30点");
    // The third reward is item 108000008 from gains; tapping it must ask for the screen of its
    // type.
    game.tap("reward_2");
    EXPECT_THAT(itemTypes, ElementsAre(ItemType::Soul));
    game.waitFor("partnerInfo");

    start(game, Record::Stage, {teams({1}, {19}), SocketRecive12{gains(SocketCombatResultVO::Right)}});
    EXPECT_EQ(finishFight(game), "p_d_1");
    game.tap("m_grow/m_formation");
    EXPECT_THAT(screens, ElementsAre(GrowScreen::Formation));
    EXPECT_FALSE(game.has("combat"));
    // Whatever the fight hid in the UI layer must be visible again once a growth link has closed
    // it.
    EXPECT_TRUE(std::ranges::all_of(inject<IZDGameContainer>().getUILayer().children(), &Node::visible));
}

TEST(Combat, ALessonPointsAtItsProfessionAndWaitsToBeRead) {
    Game game = Game::loggedIn();
    start(game, Record::Stage, {teams({5}, {19, 20, 0, 0, 19}), blow(1, {{11, 0}}), SocketRecive12{gains()}},
          StageWithLesson);
    game.waitFor("r_guide");
    // Tapped at once and again after 1.7 seconds: neither tap may close the lesson. Another 300 ms
    // bring the time to the full two seconds, and the same tap then works.
    game.tapAt({20, 300});
    game.wait(1700);
    game.tapAt({20, 300});
    EXPECT_TRUE(game.has("r_guide")) << "it was read for less than two seconds";
    EXPECT_EQ(game.count("highlight"), 2);
    EXPECT_THAT(game.takeSounds(), Contains("ss1"));
    // The blow is held back until the lesson has been closed; its number is awaited at the end.
    EXPECT_FALSE(game.has("number"));

    game.wait(300);
    game.screenshot("combat-lesson");
    const QStringList dialog = game.text("r_guide/m_dialog").split('|');
    EXPECT_EQ(dialog.size(), 2) << "its title and its lesson, and nothing else";
    EXPECT_THAT(dialog.value(1), HasText("职业"));
    game.tapAt({20, 300});
    EXPECT_FALSE(game.has("r_guide"));
    game.waitFor("number");
}

TEST(Combat, TheTutorialTakesUpAgainAtTheVictoryPanel) {
    using namespace GuideConst;
    Game game = Game::loggedIn();
    Tutorial tutorial(game);
    tutorial.jumpTo(GUIDE_BATTLE_TWO_1);
    // Points the guide at the step and takes the pointer away again, which leaves the tutorial at
    // that step with nothing showing when the fight begins.
    game.act([] {
        guide().pointAt(GUIDE_BATTLE_TWO_1, UP, stage());
        guide().removeGuide2();
    });
    // The result carries a winner and no items, so the panel has no reward row and must not print
    // its label either.
    start(game, Record::Stage, {teams({1}, {19}), SocketRecive12{{SocketCombatResultVO::Left}}}, StageWithLesson);

    EXPECT_EQ(finishFight(game), "p_v_2");
    EXPECT_FALSE(game.has("reward_0"));
    EXPECT_THAT(game.text("p_v_2"), Not(HasText("掉落"))) << "an empty row says nothing";
    EXPECT_EQ(guide().currType(), GUIDE_BATTLE_TWO_2);
    EXPECT_TRUE(tutorial.pointsAt("p_v_2/b_close"));
    game.screenshot("combat-tutorial");
    tutorial.tapMask();

    EXPECT_FALSE(game.has("combat"));
    EXPECT_EQ(tutorial.step(), GUIDE_BATTLE_TWO_2);
}

TEST(Combat, TheSpeedFollowsTheVipLevelAndLastsToTheNextFight) {
    Game game = Game::loggedIn();
    const auto speedsAt = [&](int vip, int presses) {
        // The level is reached through the recharge that the table asks for it, and the pushed
        // record tells the client.
        game.player().recharge = game.world().tables().getVip(vip)["czyb"].number();
        game.player().pushRecord();
        start(game, Record::Other, {teams({1}, {19}), state(1, Burning), SocketRecive12{gains()}});
        game.waitFor("start_banner");
        std::vector<double> speeds;
        // One speed is noted per press, after a short wait for the press to take effect.
        while (sizeOf(speeds) < presses) {
            game.tap("c_speed");
            game.wait(66);
            speeds.push_back(CombatRecordView::speed);
        }
        const QString hint = game.toast();
        leaveFight(game);
        return std::pair(speeds, hint);
    };
    using testing::Pair;

    // The order of these three matters, since each fight starts at the speed the last one left.
    // The first goes from 1 to 1.5 and 2. At level 0 the press is refused, and 2 stays. At level 5
    // the presses go from 2 to 1, to 1.5, and back to 1, where the hint names the level needed for
    // more.
    EXPECT_THAT(speedsAt(6, 2), Pair(ElementsAre(1.5, 2), ""));
    EXPECT_THAT(speedsAt(0, 1), Pair(ElementsAre(2), "升级到VIP1，即可加速战斗"));
    EXPECT_THAT(speedsAt(5, 3), Pair(ElementsAre(1, 1.5, 1), "升级到VIP6，即可3倍加速"));
}

TEST(Combat, EndsQuietlyWhenTheConnectionIsLostInACutIn) {
    Game game = Game::loggedIn();
    start(game, Record::Stage,
          {teams({1, 2}, {19}), state(2, Shielded), blow(1, {{11, 0}}, SuperSkill), SocketRecive12{gains()}});
    game.waitFor("cut_in");
    // Drops the sounds so far, so that the check at the end sees only those made after the
    // connection was cut.
    game.takeSounds();

    game.cutConnection();
    // Twenty seconds of game time give any timer or animation left over from the cut-in the chance
    // to fire on a closed fight.
    game.wait(20'000);

    EXPECT_FALSE(game.has("combat"));
    EXPECT_FALSE(game.has("loading_combat"));
    EXPECT_FALSE(CombatRole::PLAY.hasListeners());
    EXPECT_THAT(game.takeSounds(), Not(Contains("rootBGM")));
}

TEST(Combat, ReplaysTheReportsThatTheDemoAccountStartsWith) {
    Game game = Game::loggedIn();
    QStringList panels;
    // Walks over a copy, so the loop holds even if asking for a report changes the player's mails.
    for (const SocketMailVO& mail : std::vector(game.player().mails)) {
        if (mail.result == SocketMailVO::NoFight)
            continue;
        game.act([&] { inject<AppSocketService>().doSend(SocketSend25{mail.dynamic_value}); });
        panels << leaveFight(game);
    }
    // A fight for a seat is always told from the attacker's side.
    EXPECT_THAT(panels, ElementsAre("p_d_3", "p_d_0", "p_d_2", "p_v_3", "p_v_0"));
}

} // namespace
} // namespace kestu
