/*
 * Puts the whole game under stress from the player, the server and the network, and checks that it
 * always comes back to a state the player can use. The connection is cut on every listed screen,
 * spoilt packets and layouts are served, random taps are made, and floods of packets are sent.
 * Random choices are drawn from one seeded generator per test, so a seed repeats the same choices.
 * The packet and layout tests take the screen or layout they work on from a parameter and push
 * their damage through the sandbox.
 */
#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/models/packets/CombatPackets.h"
#include "commonModule/models/packets/DungeonPackets.h"
#include "commonModule/models/packets/ItemPackets.h"
#include "commonModule/models/packets/SessionPackets.h"
#include "commonModule/services/AppSocketService.h"
#include "commonModule/signals/SocketSignalBus.h"
#include "commonModule/views/PopupCreater.h"
#include "core/IZDGameContainer.h"
#include "gameModule/models/ItemIds.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/signals/CommonViewSignalBus.h"
#include "gameModule/views/common/ObjectPool.h"
#include "libs/services/SocketFrames.h"
#include "libs/services/ZDSocketService.h"
#include "platform/files/FileTree.h"
#include "platform/media/Audio.h"
#include "support/Game.h"
#include "support/PacketSamples.h"
#include "support/Screens.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <random>

// What must hold of the whole game, whatever the player, the server or the network does.

namespace kestu {
namespace {

using Dice = std::mt19937;

// Gives 0 to sides - 1, so sides has to be above zero.
int roll(Dice& dice, qsizetype sides) {
    return static_cast<int>(dice() % sides);
}

// Returns a copy, so the caller may change the result without touching the list. The list must not
// be empty.
template <class List>
auto pick(Dice& dice, const List& list) {
    return list[roll(dice, std::ssize(list))];
}

// A value that is set but is not a number counts as 0, not as the fallback.
int fromEnvironment(const char* name, int fallback) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

int screensOpen() {
    return inject<IZDGameContainer>().getUILayer().numChildren();
}

// Goes round again after each one, as closing a popup may uncover or raise another.
void dismissPopups(Game& game) {
    while (game.has("popup_with_button") || game.has("popup_buy"))
        game.has("popup_with_button") ? game.confirm() : game.tap("popup_buy/btn2");
}

void expectOneLoginScreenThatTakesInput(Game& game) {
    game.wait(1000);
    EXPECT_TRUE(game.shows("与服务器连接中断..."));
    dismissPopups(game);
    EXPECT_EQ(screensOpen(), 1);
    // Finding a spot on the button fails if something still lies over it, so this also catches a
    // mask that was left behind.
    EXPECT_NO_THROW(game.spotOn(*game.node("login/btn_login")));
    // Figures of the screens that were closed have to be back in the pool.
    EXPECT_EQ(pool().inUse(), 0);
}

class EveryScreen : public testing::TestWithParam<Screen> {};

TEST_P(EveryScreen, LeavesOneLoginScreenWhenTheConnectionIsCut) {
    Game game = Game::loggedIn();
    // A second account with a name of its own, so that the last login can tell its data from the
    // first player's.
    game.sandbox().addPlayer("next", "后来者", 30);
    const QString earlier = "齐天小队";

    // Opening and disconnecting in one step hits the screen before any reply to its requests can
    // arrive.
    game.act([&] {
        GetParam().open();
        inject<AppSocketService>().doDisconnect();
    });
    expectOneLoginScreenThatTakesInput(game);

    game.logIn("demo");
    game.act(GetParam().open);
    // The second cut comes when the screen has had time to open and fill, and from the server's
    // side.
    game.wait(500);
    EXPECT_TRUE(game.has(GetParam().layout));
    game.cutConnection();
    expectOneLoginScreenThatTakesInput(game);

    // Models are shared between logins, so text of the first player that still shows would mean
    // that one of them was not cleared.
    game.logIn("next");
    EXPECT_EQ(screensOpen(), 1);
    EXPECT_TRUE(game.shows("后来者"));
    EXPECT_FALSE(game.shows(earlier));
}

/// A body of the same type with a few fields spoilt. The zeros behind it keep it whole when a count has grown.
QByteArray spoil(QByteArray body, Dice& dice) {
    // INT32_MAX and its neighbour overflow when something is added to them, INT32_MIN when it is
    // negated; the others are empty, negative or far too large as counts.
    constexpr std::array<qint32, 7> extremes{0, -1, 1'000'000, 987'654'321, INT32_MAX, INT32_MAX - 1, INT32_MIN};
    // Leaves out the type byte. A body that has nothing else gets length 0 and is not spoilt.
    const qsizetype length = body.size() - 1;
    // Has to come before a pointer into the body is taken, as growing may move the bytes. It also
    // leaves room for a four-byte write at the last original byte.
    body.append(8000, 0);
    for (int changes = 1 + roll(dice, 3); changes > 0 && length > 0; --changes) {
        // Counts and modes stand near the front.
        char* const place = body.data() + 1 + roll(dice, roll(dice, 2) ? length : std::min<qsizetype>(length, 24));
        // Half the changes overwrite four bytes as a big-endian number, the rest a single byte.
        // The place may fall in the middle of a field, which spoils its neighbours too.
        if (roll(dice, 2))
            qToBigEndian(pick(dice, extremes), place);
        else
            *place = static_cast<char>(pick(dice, std::array{0, 1, 7, 60, 127, -1, -128}));
    }
    return body;
}

/// These would take the player to another screen.
bool changesScreen(const QByteArray& body) {
    // The first byte of a body is its type. As spoil leaves that byte alone, a type filtered out
    // here cannot come back through it.
    return body[0] == 1 || body[0] == 14 || body[0] == 47 || body[0] == 48;
}

/// Taps and drags at random, mostly on what listens.
class Monkey {
public:
    // Shares the caller's dice, so one seed fixes the moves together with the other choices of the
    // test.
    Monkey(Game& game, Dice& dice) : _game(game), _dice(dice) {}

    void play() {
        const Point spot = chooseSpot();
        // One move in seven is a drag, by -350 to 349 across and -200 to 199 down, which may well
        // end off the stage.
        if (roll(_dice, 7) == 0) {
            _game.drag(spot, spot + Point{roll(_dice, 700) - 350.0, roll(_dice, 400) - 200.0});
            return;
        }
        _game.tapAt(spot);
        // The tap may have put the focus into a text field; then it gets a digit, markup, a chat
        // line or a large number.
        if (stage().focus())
            stage().composeText(pick(_dice, std::array{"3", "<b>悟空", "/齐天小队 你好", "99999"}), {});
        // Three of the five choices do not wait, so that moves often follow each other while
        // something is still opening.
        _game.wait(pick(_dice, std::array{0, 0, 0, 300, 1500}));
    }

private:
    Point anywhere() {
        return {1.0 * roll(_dice, cut(stage().size().width)), 1.0 * roll(_dice, cut(stage().size().height))};
    }

    /// Each target that can be reached is as likely as any other, however small.
    Point chooseSpot() {
        std::vector<const Node*> targets;
        std::vector<Point> spots;
        for (int probes = 0; probes < 120; ++probes) {
            const Point spot = anywhere();
            const Node* target = &stage().targetAt(spot);
            // Only the first spot on each target is kept, so a background hit a hundred times
            // weighs as much as a button hit once. A target that none of the 120 probes meets
            // cannot be chosen in this move.
            if (std::ranges::find(targets, target) == targets.end()) {
                targets.push_back(target);
                spots.push_back(spot);
            }
        }
        return pick(_dice, spots);
    }

    Game& _game;
    Dice& _dice;
};

TEST_P(EveryScreen, TakesPacketsWithUnknownIdsOddListsAndExtremeNumbers) {
    Game game = Game::loggedIn();
    game.allowMissingAssets();
    Scope scope;
    std::vector<QByteArray> own, others;
    // Records what the server really sends while the screen opens, which are the bodies this
    // screen is sure to read.
    ZDSocketService::getInstance().received.add({&scope, [&](const QByteArray& body) { own.push_back(body); }});
    game.act(GetParam().open);
    // Ends the recording, so that the spoilt bodies pushed below are not added to the list.
    scope.reset();
    for (const PacketSample& sample : replySamples())
        others.push_back(sample.bytes);
    std::erase_if(own, changesScreen);
    std::erase_if(others, changesScreen);

    Dice dice(fromEnvironment("KESTU_SEED", 1));
    Monkey monkey(game, dice);
    for (int round = 0; round < fromEnvironment("KESTU_ROUNDS", 25); ++round) {
        // Odd turns take a body of the screen's own, if it received any, and even turns one of the
        // samples: three of each in a round.
        for (int i = 0; i < 6; ++i)
            game.sandbox().game().pushBody(spoil(pick(dice, i % 2 && !own.empty() ? own : others), dice));
        game.wait();
        monkey.play();
        if (game.has("login"))
            break;
        // A move may have closed the screen, and the next bodies are meant to find it open.
        if (!game.has(GetParam().layout)) {
            game.act(closeScreens);
            game.act(GetParam().open);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(gameScreens().begin(), gameScreens().end()),
                         [](const auto& test) { return std::string(test.param.layout); });

bool blocked(const Game& game) {
    return stage().inputLocked() || game.has("loading_normal") || game.has("loading_combat");
}

/// KESTU_SEED and KESTU_ROUNDS make other, longer runs of it.
TEST(Monkey, FindsNoCrashAndNoScreenThatStaysBlocked) {
    Game game = Game::loggedIn();
    Dice dice(fromEnvironment("KESTU_SEED", 1));
    Monkey monkey(game, dice);
    // Stops at the first failure, so that the log ends close to its cause.
    for (int round = 0; round < fromEnvironment("KESTU_ROUNDS", 30) && !HasFailure(); ++round) {
        if (game.has("login")) {
            dismissPopups(game);
            game.logIn("demo");
        }
        // In three rounds of four a new screen is opened; in the fourth the monkey goes on from
        // wherever it got to.
        if (roll(dice, 4) != 0) {
            game.act(closeScreens);
            game.act(pick(dice, gameScreens()).open);
        }
        for (int moves = 0; moves < 20 && !game.has("login"); ++moves)
            monkey.play();
        // A lock or loading mask is allowed for a while, but it has to go within twenty seconds.
        game.waitUntil([&] { return !blocked(game); }, 20'000);
    }
}

/// A layout that the content server spoils, how the player comes upon it, and what shows that the game goes on.
struct SpoiltLayout {
    const char* layout;
    QByteArray body;
    // Part of the log line that has to name the reason for the failure.
    const char* logged;
    std::function<void(Game&)> meet;
    std::function<void(Game&)> goOn;

    // Found by googletest when it prints the parameter, which would otherwise appear as raw bytes.
    friend void PrintTo(const SpoiltLayout& each, std::ostream* out) { *out << each.layout; }
};

// The layout has to be one of gameScreens(), as the search result is dereferenced at once.
const Screen& screenOf(const char* layout) {
    return *std::ranges::find_if(gameScreens(), [&](const Screen& each) { return qstrcmp(each.layout, layout) == 0; });
}

void openScreen(Game& game, const char* layout) {
    game.act(screenOf(layout).open);
    game.wait(600);
}

void tapIntoTheShop(Game& game) {
    game.tap("menu/b_controller");
    game.wait(600);
    game.tap("menu/b_shop");
    game.waitFor("shop");
}

/// On the second area of the dungeon, which the demo account has reached.
QString stageButton(int place) {
    // Place 10 gives 701021000 and place 11 gives 701021100, the number expected in the packet
    // further down.
    return concat("instancing/stage_", 701'020'000 + place * 100, "/btn");
}

const SpoiltLayout spoiltLayouts[] = {
    {"bag", "<movie><clip>", "文件不存在", [](Game& game) { openScreen(game, "bag"); }, tapIntoTheShop},
    {"popup_with_button", "<movie/>", "has no text 't_title'",
     [](Game& game) {
         // The asker is gone when this function returns, so the question has no one left to
         // answer.
         Owner asker;
         game.act([&] { popups().confirm("提示", "是否花费50元宝购买？", {&asker, [](int) {}}); });
     },
     tapIntoTheShop},
    {"combat", "<movie/>", "has no child 'r_icons'",
     [](Game& game) {
         game.open(inject<CommonViewSignalBus>().instancing_do_open, 2, InstancingTab::Normal);
         game.wait(600);
         // Leaves only packets sent from the tap onwards for goOn to count.
         game.clearSent();
         game.tap(stageButton(10));
         game.wait(1000);
     },
     [](Game& game) {
         EXPECT_GE(game.sent<SocketSend47>().size(), 2);
         EXPECT_THAT(Audio::getInstance().music(), HasText("rootBGM"));
         EXPECT_FALSE(game.has("loading_combat"));
         // The stage has changed its button although the fight could not be shown, and the next
         // stage can still be started.
         EXPECT_EQ(game.text(stageButton(10)), "挂　机") << "the fight counts as the server said";
         game.tap(stageButton(11));
         EXPECT_EQ(game.lastSent(), encode(SocketSend3{701'021'100, 0}));
     }},
    {"menu", "<movie/>", "has no clip 'b_shop'", [](Game&) {},
     [](Game& game) {
         // Without the menu the map still has to take taps and open its screen.
         game.tap("m_1");
         game.waitFor("instancing");
     }},
};

class SpoiltLayoutOf : public testing::TestWithParam<SpoiltLayout> {};

TEST_P(SpoiltLayoutOf, IsLoggedAndItsScreenStepsAsideForTheGameToGoOn) {
    const SpoiltLayout& spoilt = GetParam();
    const QString path = AssetPathHelper::uiPath(spoilt.layout);
    // The spoilt reply is arranged before the login, so the first load of this layout already
    // meets it.
    Game game = Game::loggedIn("demo", {.unshipped = {path}, .arrange = [&](sandbox::Sandbox& box) {
                                            box.content().answerWith(spoilt.body, path);
                                        }});
    game.allowMissingAssets();
    spoilt.meet(game);

    EXPECT_FALSE(game.has(spoilt.layout));
    EXPECT_FALSE(blocked(game));
    EXPECT_FALSE(game.has("popup_with_button")) << "no mask is left over the screens";
    // The path and the reason have to stand in the same line, so an error about another layout
    // does not count.
    EXPECT_TRUE(std::ranges::any_of(consoleLines(), [&](const QString& line) {
        return line.contains("load err:" + path) && line.contains(spoilt.logged);
    }));
    spoilt.goOn(game);
}

INSTANTIATE_TEST_SUITE_P(, SpoiltLayoutOf, testing::ValuesIn(spoiltLayouts),
                         [](const auto& test) { return std::string(test.param.layout); });

/// The bar of the preloading, and the online update's screen, which only a phone shows.
class SpoiltStartUpLayout : public testing::TestWithParam<std::pair<const char*, ClientMode>> {};

TEST_P(SpoiltStartUpLayout, LeavesTheStartToGoOnWithoutItsScreen) {
    const auto& [layout, mode] = GetParam();
    const QString path = AssetPathHelper::uiPath(layout);
    Game game = Game::started({.mode = mode, .unshipped = {path}, .arrange = [&](sandbox::Sandbox& box) {
                                   box.content().answerWith("<movie/>", path);
                               }});
    game.allowMissingAssets();
    // The broken screen belongs to the start itself, so reaching the login shows that the start
    // did not wait for it.
    game.waitFor("login");
    EXPECT_FALSE(game.has(layout));
    game.logIn("demo");
    EXPECT_TRUE(game.has("map"));
}

INSTANTIATE_TEST_SUITE_P(, SpoiltStartUpLayout,
                         testing::Values(std::pair("loading", ClientMode::Pc),
                                         std::pair("updata", ClientMode::Android)),
                         [](const auto& test) { return std::string(test.param.first); });

TEST(Downloads, WhatAKilledClientLeftHalfWrittenDoesNotStopTheNextStart) {
    const QTemporaryDir storage;
    FileTree mirror;
    // Looks at the same folder that the game is given as storage, so the test can plant files and
    // read what became of them.
    mirror.setRoot(storage.path());
    FileTree content;
    content.setRoot(buildRoot() + "/pack/content");

    // A write goes to a temporary name, so that is all that a kill leaves. A picture cut short is fetched again too.
    ASSERT_TRUE(
        mirror.write("/assets/configs/items.json.AbCdEf", content.read("/assets/configs/items.json")->left(99)));
    // Unlike the table, this one is cut short under its final name, so the game has to notice the
    // damage and replace it.
    ASSERT_TRUE(mirror.write("/assets/common/shadow.png", content.read("/assets/common/shadow.png")->left(99)));
    Game game = Game::loggedIn("demo", {.storage = storage.path()});

    EXPECT_TRUE(game.has("map"));
    EXPECT_EQ(mirror.read("/assets/common/shadow.png"), content.read("/assets/common/shadow.png"));
}

/// The frames of `bodies` updates of the player's silver, counting up to it, as a flooding server would send them.
QByteArray silverFlood(Game& game, int bodies) {
    // A copy of the stack the player already has, so each update changes the same item and only
    // the count differs.
    SocketItemVO silver = *game.player().stackOf(Currency::Silver);
    QByteArray frames;
    for (int count = 1; count <= bodies; ++count) {
        silver.count = count;
        frames += frameBody(encode(SocketRecive8{silver}));
    }
    return frames;
}

/// The counts of the silver that the client has handled, in the order it handled them.
struct SilverSeen : Owner {
    SilverSeen() {
        // The connection is owned by this object and ends with it, and its handler writes into
        // counts through this.
        ZDSocketService::getInstance().received.add({this, [this](const QByteArray& body) {
                                                         if (body[0] == SocketRecive8::TYPE)
                                                             counts.push_back(decode<SocketRecive8>(body).siVO.count);
                                                     }});
    }

    // Compares length and values: for 3 bodies only 1, 2, 3 passes, so a lost, doubled or swapped
    // body fails.
    bool allInOrder(int bodies) const { return std::ranges::equal(counts, std::views::iota(1, bodies + 1)); }

    std::vector<int> counts;
};

TEST(Flood, ATapOpensItsScreenWhileTheBodiesOfAFloodWaitAndNoneIsLostOrReordered) {
    Game game = Game::loggedIn();
    constexpr int Bodies = 60'000;
    const QByteArray flood = silverFlood(game, Bodies);
    const SilverSeen seen;

    // The flood is sent first, so the tap has to get its turn while those bodies are waiting.
    game.sandbox().game().pushBytes(flood);
    const Millis tapped = getTimer();
    game.tap("menu/b_shop");
    game.waitFor("shop", 500);
    EXPECT_LE(getTimer() - tapped, 500);
    EXPECT_LT(std::ssize(seen.counts), Bodies) << "the tap waited for the whole flood";

    // Bodies still queued would make the counts below too short, so the backlog has to be worked
    // off first.
    game.waitUntil([&] { return !ZDSocketService::getInstance().behind(); });
    game.wait();
    EXPECT_TRUE(seen.allInOrder(Bodies));
    // The last body carries the highest count, so the model has to end on it.
    EXPECT_EQ(inject<ItemModel>().money(), Bodies);
}

TEST(Flood, WhatTheServerSentBeforeItClosedIsHandledBeforeTheLoss) {
    Game game = Game::loggedIn();
    constexpr int Bodies = 5'000;
    const SilverSeen seen;
    // Stays empty until the loss is signalled, so a loss that never comes fails the comparison as
    // well.
    std::optional<std::size_t> seenAtTheLoss;
    Scope scope;
    inject<SocketSignalBus>().whenDisconnected.add({&scope, [&] { seenAtTheLoss = seen.counts.size(); }});

    game.sandbox().game().pushBytes(silverFlood(game, Bodies));
    // Follows the bytes without a wait, so the client can find the data and the close together.
    game.sandbox().game().dropConnections();
    game.wait(1000);
    EXPECT_EQ(seenAtTheLoss, Bodies);
    EXPECT_TRUE(seen.allInOrder(Bodies));
    EXPECT_TRUE(game.shows("与服务器连接中断..."));
}

int linesForBodies(Game& game) {
    // The console lines pile up over the whole game, so only the difference belongs to the three
    // bodies.
    const qsizetype before = consoleLines().filter("recive socket package:").size();
    game.sandbox().game().pushBytes(silverFlood(game, 3));
    game.wait();
    return static_cast<int>(consoleLines().filter("recive socket package:").size() - before);
}

TEST(Log, HasNoLineForEachBodyReceived) {
    Game game = Game::loggedIn();
    EXPECT_EQ(linesForBodies(game), 0);
}

TEST(Log, HasALineForEachBodyReceivedWhenAskedForTheDetails) {
    Game game = Game::loggedIn("demo", {.debugLog = true});
    EXPECT_EQ(linesForBodies(game), 3);
}

} // namespace
} // namespace kestu
