/*
 * Hands encoded packets to the client's parser and checks which signals come out, in which order
 * and with which arguments. The fixture puts a recording listener on the signals, and deliver
 * returns what was recorded for one body as a single text, such as "Plunder.upData,
 * GameInfo.upData". The tests send whole samples, codes that change the route, overlong messages,
 * cut bodies and damaged bodies, and lastly run the command for a lost connection. Models are
 * shared through the injector, so within a test each packet meets what earlier ones left there.
 */
#include "app/AppSocketParser.h"
#include "app/DisconnectCommands.h"
#include "commonModule/models/packets/Packets.h"
#include "commonModule/services/BGMusicService.h"
#include "commonModule/services/BackgroundService.h"
#include "commonModule/views/BusyVeils.h"
#include "enterModule/signals/EnterSignalBus.h"
#include "gameModule/models/FarmModel.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/models/LoginState.h"
#include "gameModule/models/MailModel.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/signals/ChallengeSignalBuses.h"
#include "gameModule/signals/ShopSignalBuses.h"
#include "libs/services/ZDHeartBeatService.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "support/GameData.h"
#include "support/PacketSamples.h"

// Builds both the bus type and the label from the same words: LISTEN(Shop, prize) listens to
// ShopSignalBus's prize and records it as "Shop.prize", followed by the signal's arguments, as in
// "Shop.prize 7".
#define LISTEN(Feature, signal) listen(inject<Feature##SignalBus>().signal, #Feature "." #signal)

namespace kestu {
namespace {

using testing::Contains;

struct Dispatcher : GameDataTest {
    Dispatcher() {
        injector.mapSingletons<BackgroundService, BGMusicService, EnterSignalBus>();
        // The table has a row for 12 alone; a later case sends lb_type 13 and expects no signal.
        storeTable("leaderboard", R"({"f_12": [[1, 3, 2], 1, 1]})");
        storeTable("items", R"({"define": ["djlx"], "2": [10], "3": [11], "4": [1], "5": [12]})");
        // An id other than 0, which is the id that a lost connection has to leave behind.
        inject<PlayerModel>().setSelfInfo(make<PlayerVO>(SocketPlayerVO{.id = 1}));
        // Added before the recording listeners. A login result, such as the sample of packet 1
        // causes, thus also runs fillModels.
        inject<EnterSignalBus>().recive_login_result.add({this, fillModels});
        listenToEverything();
    }

    /// The signals that the body causes.
    QString deliver(const QByteArray& body) {
        // A new parser for each body, so nothing can carry over from one packet to the next except
        // through the models.
        AppSocketParser().parser(body);
        return heard();
    }

    // A signal missing from this list goes unnoticed: an expected "" means that none of these
    // fired, not that the packet did nothing.
    void listenToEverything() {
        listen(NormalLoadingView::close, "veil");
        LISTEN(Activity, update), LISTEN(Arena, updata), LISTEN(BGMusic, setVolume), LISTEN(Camp, upData);
        LISTEN(Chat, updata), LISTEN(CombatRecord, start_combat_record), LISTEN(CommonView, farm_updata);
        LISTEN(CommonView, farm_details_updata), LISTEN(CommonView, instancing_farming_data);
        LISTEN(CommonView, leaderboard_data), LISTEN(Enter, recive_login_result), LISTEN(Enter, open_login_view);
        LISTEN(Faction, getData), LISTEN(Faction, updata), LISTEN(Faction, combat), LISTEN(Faction, apply);
        LISTEN(GameInfo, upData), LISTEN(Guide, update), LISTEN(Heaven, draw_result), LISTEN(Heaven, leaderboard_data);
        LISTEN(Inferno, showButtons), LISTEN(Inferno, leaderboard_data), LISTEN(Inferno, updateTeamList);
        LISTEN(Item, updata), LISTEN(Item, batch_delete), LISTEN(Partner, doOpen), LISTEN(Partner, updata);
        LISTEN(Partner, remove), LISTEN(Partner, checkFriend), LISTEN(Player, updata), LISTEN(Plunder, upData);
        LISTEN(Scene, updata), LISTEN(Shop, updata), LISTEN(Shop, treasury_updata), LISTEN(Shop, prize);
        LISTEN(Shop, query), LISTEN(Shop, result), LISTEN(Shop, queryRefine), LISTEN(Shop, resultLG);
        LISTEN(Shop, lotteryLg), LISTEN(Signin, backData), LISTEN(Signin, lottery), LISTEN(Skill, lottery);
        LISTEN(Socialize, upData), LISTEN(Socialize, refresh), LISTEN(Target, updata), LISTEN(Target, newInfo);
        LISTEN(Vip, inquireData), LISTEN(Vip, payGiftData), LISTEN(Zhenfa, updata), LISTEN(Zhenfa, tips);
    }
};

TEST_F(Dispatcher, TakesEveryPacketToItsListenersInOrder) {
    // The numbers behind a name are the signal's arguments. Where two signals are listed, their
    // order is part of the check: packet 28 must reach Plunder before GameInfo.
    std::map<int, QString> routes{{0, "Target.newInfo"},
                                  {1, "Enter.recive_login_result"},
                                  {3, "Scene.updata"},
                                  {8, "Item.updata 1 1 1"},
                                  {14, "CombatRecord.start_combat_record"},
                                  {15, "Chat.updata -2"},
                                  {17, "Partner.updata 1"},
                                  {18, "Item.updata 0 0 1"},
                                  {20, "Player.updata"},
                                  {22, "Arena.updata"},
                                  {23, "Zhenfa.updata 1"},
                                  {24, "Socialize.upData"},
                                  {26, "CommonView.farm_updata"},
                                  {27, "CommonView.instancing_farming_data"},
                                  {28, "Plunder.upData, GameInfo.upData"},
                                  {29, "Plunder.upData"},
                                  {32, "Target.updata"},
                                  {33, "Signin.backData"},
                                  {34, "Camp.upData"},
                                  {35, "Camp.upData, Activity.update, Vip.inquireData"},
                                  {36, "Vip.payGiftData"},
                                  {37, "Shop.treasury_updata"},
                                  {38, "Shop.prize 1"},
                                  {39, "Shop.updata"},
                                  {40, "Player.updata"},
                                  {41, "Faction.getData"},
                                  {42, "Faction.updata"},
                                  {44, "Socialize.refresh 6, Socialize.upData"},
                                  {45, "Socialize.upData"},
                                  {46, "Socialize.upData"},
                                  {47, "Guide.update"},
                                  {48, "Partner.doOpen 3 0, Partner.checkFriend"},
                                  {49, "Faction.combat"},
                                  {50, "BGMusic.setVolume 0, GameInfo.upData"},
                                  {53, "CommonView.leaderboard_data"},
                                  {55, "Heaven.draw_result"},
                                  {56, "Heaven.leaderboard_data"},
                                  {58, "Shop.lotteryLg"},
                                  {59, "Inferno.showButtons"},
                                  {60, "Inferno.leaderboard_data"},
                                  {61, "Shop.query"},
                                  {62, "Inferno.updateTeamList"},
                                  {64, "Shop.queryRefine"},
                                  {65, "Faction.apply b"},
                                  {66, "Shop.resultLG"},
                                  {67, "Activity.update"},
                                  {68, "Activity.update"},
                                  {200, "Partner.remove"},
                                  {250, ""}};
    // Keyed by type, so if two samples share one, the later result stands.
    std::map<int, QString> taken;
    for (const PacketSample& sample : replySamples())
        taken[packetType(sample.bytes)] = deliver(sample.bytes);
    // Has to come before the loop, where taken[type] would add an empty text for a type without a
    // sample. Packet 250 expects just that and would pass without ever having been sent.
    EXPECT_EQ(taken.size(), routes.size());
    for (const auto& [type, signals] : routes)
        EXPECT_EQ(taken[type], signals) << "packet " << type;
    // No listener above tells of the heart beat, so its time is read directly.
    EXPECT_EQ(heartBeat().getTime(), 1);
}

TEST_F(Dispatcher, LetsACodeInThePacketChooseTheWay) {
    // Packets of one type go different ways here. Type 58 leads to the shop for code 2, to the
    // skills for 3 and 4, to the sign-in for 1, and nowhere for 6.
    const std::pair<QByteArray, const char*> cases[] = {
        {encode(SocketRecive15{{.act = -3}}), "CommonView.farm_details_updata"},
        {encode(SocketRecive50{}), "BGMusic.setVolume 100, GameInfo.upData"},
        {encode(SocketRecive53{.lb_type = 13}), ""},
        {encode(SocketRecive58{2}), "Shop.result"},
        {encode(SocketRecive58{3}), "Skill.lottery"},
        {encode(SocketRecive58{4}), "Skill.lottery"},
        {encode(SocketRecive58{1}), "Signin.lottery"},
        {encode(SocketRecive58{6}), ""},
        {encode(SocketRecive200{2}), "Item.batch_delete"},
        {encode(SocketRecive200{3}), ""},
        {encode(SocketRecive250{1, "不可"}), "veil"},
        {encode(SocketRecive250{3, "合成"}), "Zhenfa.tips 合成"},
        {encode(SocketRecive250{5, "别的"}), ""},
        {encode(SocketRecive11{}), ""}};
    for (const auto& [body, signals] : cases)
        EXPECT_EQ(deliver(body), signals) << testing::PrintToString(body);
    // A body that causes no signal still leaves a trace in the log, both for a message with an
    // unhandled code and for an unknown packet type.
    EXPECT_THAT(consoleLines(), Contains(HasText("server message:5 别的")));
    EXPECT_THAT(consoleLines(), Contains(HasText("wrong socket type:11")));
}

TEST_F(Dispatcher, LogsAPartOfEachServerMessageAndCopiesItOnlyForTheDebugLog) {
    constexpr int Messages = 50;
    // The line's time, level and words, and 200 letters of three bytes each.
    constexpr qsizetype MostBytes = 40 + LongestShown * 3;
    // Near the most that a text on the wire holds.
    const QString flood = QString("长").repeated(21'000);
    // With 200 letters shown, a line may take 640 bytes. That allows 50 lines and 32,000 bytes at
    // Info, and 100 lines and 64,000 bytes at Debug. One uncut message has 63,000 bytes, so a
    // single one would break the Info bound.
    for (const auto& [level, copies] : {std::pair{Log::Level::Info, 1}, {Log::Level::Debug, 2}}) {
        Log::setLevel(level);
        // The console keeps growing through the test, so each level looks only at the lines added
        // since this point.
        const qsizetype before = consoleLines().size();
        for (int message = 0; message < Messages; ++message)
            deliver(encode(SocketRecive250{5, flood}));
        qsizetype bytes = 0;
        int lines = 0;
        for (const QString& line : consoleLines().mid(before)) {
            if (line.contains("server message:5 长长")) {
                // Counted in UTF-8, where each of these letters takes three bytes; the QString's
                // own size would count it as one.
                bytes += line.toUtf8().size();
                ++lines;
            }
        }
        EXPECT_EQ(lines, Messages * copies);
        EXPECT_LE(bytes, Messages * copies * MostBytes);
    }
    // The level is shared by the whole program, so it must not stay as the loop happened to leave
    // it.
    Log::setLevel(Log::Level::Debug);
}

TEST_F(Dispatcher, DropsAShortBodyWhole) {
    for (const PacketSample& sample : replySamples()) {
        // Packet 14 closes the loading veil even when its body is cut down to one byte; the others
        // must cause nothing at all.
        const bool fight = packetType(sample.bytes) == SocketRecive14::TYPE;
        // Tries every length from one byte to one short of the whole, so the cut falls inside each
        // field as well as between fields.
        for (qsizetype length = 1; length < sample.bytes.size(); ++length) {
            const QByteArray body = sample.bytes.left(length);
            ASSERT_EQ(deliver(body), fight ? "veil" : "") << testing::PrintToString(body);
        }
    }
    EXPECT_EQ(deliver({}), "");
    // Checked after all the cut bodies, to show that none of them stored the items it held before
    // its end was found missing.
    EXPECT_TRUE(inject<ItemModel>().items().isEmpty());
    EXPECT_THAT(consoleLines(), Contains(HasText("malformed socket package:42")));
}

TEST_F(Dispatcher, SurvivesDamagedBodiesAndGoesOn) {
    Log::setConsole([](const QString&) {});
    // As the high byte of a signed number these give the extremes: 0x7F a very large value, 0x80 a
    // very low one, 0xFF a small negative one.
    constexpr std::array Extremes{0x00, 0x7F, 0x80, 0xFF};
    for (const PacketSample& sample : replySamples()) {
        for (int round = 0; round < 150; ++round) {
            QByteArray body = sample.bytes;
            // One to four bytes are changed, half of them on average drawn from the extremes. The
            // place may be anywhere, so the type can change too and send the rest down another
            // packet's route. The generator is seeded anew before each test, so a failure comes
            // back on the next run.
            for (int changes = 1 + Random::below(4); changes > 0; --changes) {
                const int byte = Random::below(2) ? Random::below(256) : Extremes[Random::below(sizeOf(Extremes))];
                body[Random::below(sizeOf(body))] = static_cast<char>(byte);
            }
            ASSERT_NO_THROW(deliver(body)) << testing::PrintToString(body);
        }
    }
    // After all the damage a good packet must still find its way.
    EXPECT_EQ(deliver(encode(SocketRecive38{7})), "Shop.prize 7");
}

TEST_F(Dispatcher, ALostConnectionForgetsThePlayerAndReturnsToTheLogin) {
    listen(CombatLoadingView::close, "combat veil");
    // Fills the models first. The assertion below makes sure that there is something to forget, as
    // the later checks would otherwise pass without the command doing anything.
    for (const PacketSample& sample : replySamples())
        deliver(sample.bytes);
    ASSERT_FALSE(inject<ItemModel>().items().isEmpty());

    make<SocketWhenDisconnectCommand>()->execute();

    // deliver has already taken what the samples caused, so only the command's own signals are
    // left, with the veil closed before the login opens.
    EXPECT_EQ(heard(), "combat veil, Enter.open_login_view");
    EXPECT_EQ(inject<PlayerModel>().self()->id, 0);
    EXPECT_TRUE(inject<ItemModel>().items().isEmpty());
    EXPECT_TRUE(inject<MailModel>().relationList(SocialTab::Friends).empty());
    // Unlike the lists, the farm's data is not expected to be gone: data() must still give
    // something that tests true.
    EXPECT_TRUE(inject<FarmModel>().data());
}

} // namespace
} // namespace kestu
