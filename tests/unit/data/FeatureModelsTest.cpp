/*
 * Exercises the models behind chat, farming, mail, guild, realm tasks and combat records by
 * feeding them received records and reading back their lists. The main concerns are how long the
 * lists grow, in which order entries stand, and what happens when an id or a name comes twice. The
 * last two tests turn fight packets into the records shown to the player and bound the memory that
 * takes.
 */
#include "gameModule/models/CampModel.h"
#include "gameModule/models/ChatModel.h"
#include "gameModule/models/CombatRecordVO.h"
#include "gameModule/models/FactionModel.h"
#include "gameModule/models/FarmModel.h"
#include "gameModule/models/MailModel.h"
#include "gameModule/models/PlayerModel.h"
#include "platform/EventLoop.h"
#include "support/GameData.h"

// The address sanitizer, under which every test runs, counts the heap.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace kestu {
namespace {

using testing::ElementsAre;

using FeatureModels = GameDataTest;

template <class Record>
std::vector<int> idsOf(const std::vector<Ref<Record>>& records) {
    std::vector<int> ids;
    for (const Ref<Record>& record : records)
        ids.push_back(record->id);
    return ids;
}

TEST_F(FeatureModels, ChatAndHangUpLogKeepTheirLastThirtyLines) {
    ChatModel& chat = inject<ChatModel>();
    FarmModel& farm = inject<FarmModel>();
    for (int line = 1; line <= 31; ++line) {
        chat.recive(make<ChatVO>(ChatVO{.act = ChatVO::World, .num = line}));
        farm.recive_detail(toText(line));
    }
    for (const int channel : {0, -6, 7, -2, -5, -4})
        chat.recive(make<ChatVO>(ChatVO{.act = channel}));

    EXPECT_EQ(farm.details().first(), "2");
    EXPECT_EQ(chat.worldVec().front()->num, 2);
    EXPECT_EQ(chat.synthesizeVec().front()->num, 8);
    EXPECT_EQ(chat.priChatVec().size(), 3);
    EXPECT_EQ(chat.factionVec().size(), 1);
    EXPECT_EQ(chat.systemVec().size(), 1);
}

TEST_F(FeatureModels, ChatGivesATipEveryMinuteEvenAfterAReset) {
    ChatModel& chat = inject<ChatModel>();
    listen(inject<ChatSignalBus>().updata, "line");
    chat.clear();
    // Tips fall due after 60 and 120 seconds, so 125 seconds bring two.
    EventLoop::getInstance().advance(125'000);
    EXPECT_EQ(heard(), "line -100, line -100");
    ASSERT_EQ(chat.systemVec().size(), 2);
    EXPECT_FALSE(chat.systemVec().back()->content.isEmpty());
}

TEST_F(FeatureModels, MailsFriendsAndEnemiesWithOneIdStandSideBySide) {
    MailModel& mail = inject<MailModel>();
    // Mail 7 comes twice but must be listed once. Mail 10, of type 5, belongs in neither of the
    // two mail lists read below.
    for (const auto& [id, type] : {std::pair{7, 4}, {8, 4}, {9, 1}, {10, 5}, {7, 4}})
        mail.setMsg(make<MailVO>(MailVO{.id = id, .type = type}));
    mail.recive_temp(SocialFriendVO{{{{.id = 7}}, {{.id = 8}}}});
    // A later batch of friends goes in front of those already held, giving 9, 7, 8.
    mail.recive_temp(SocialFriendVO{{{{.id = 9}}}});
    mail.recive_temp(SocialVO{{{.id = 7}, {.id = 8}}}, SocialTab::Enemies);
    // Deleting enemy 8 must leave friend 8 and mail 8 alone, since each tab keeps its own ids.
    mail.deleteData(SocialTab::Enemies, 8);
    mail.recive_temp(SocialVO{{{.id = 1}}}, SocialTab::AddFriend);
    // Suggestions are replaced, not added to: 1 is gone, and the new batch comes out last first.
    mail.recive_temp(SocialVO{{{.id = 2}, {.id = 3}}}, SocialTab::AddFriend);

    EXPECT_THAT(idsOf(mail.mailList(SocialTab::SystemMail)), ElementsAre(8, 7));
    EXPECT_THAT(idsOf(mail.mailList(SocialTab::ArenaMail)), ElementsAre(9));
    EXPECT_THAT(idsOf(mail.relationList(SocialTab::Friends)), ElementsAre(9, 7, 8));
    EXPECT_THAT(idsOf(mail.relationList(SocialTab::Enemies)), ElementsAre(7));
    EXPECT_THAT(mail.tjHash().keys(), ElementsAre(3, 2));
}

TEST_F(FeatureModels, AnotherGuildsRecordCountsOnlyOnceThePlayerHasJoinedIt) {
    FactionModel& faction = inject<FactionModel>();
    const auto heldAfter = [&](const char* name) {
        faction.recive(make<FactionVO>(SocketFactionVO{.factionName = name}));
        return faction.self()->factionName;
    };
    EXPECT_EQ(heldAfter("甲"), "甲");
    // Once a guild is held, a record with another name or with none is ignored. It counts again
    // after the player model has been told of the new guild, or after clear.
    EXPECT_EQ(heldAfter("乙"), "甲");
    EXPECT_EQ(heldAfter(""), "甲");
    inject<PlayerModel>().reciveFaction("乙");
    EXPECT_EQ(heldAfter("乙"), "乙");
    faction.clear();
    EXPECT_EQ(heldAfter("丙"), "丙");
}

TEST_F(FeatureModels, AnOrdersIdNamesItsRealm) {
    // The first row lists the ids. One written as text works like a number, and 650, which has no
    // row of its own, yields no task.
    storeTable("camp", R"({"0": [100, "101", 600, 650], "100": ["甲"], "101": ["乙"], "600": ["丙"]})");
    QStringList tasks;
    for (const CampTask& task : CampModel::taskList())
        tasks << concat(task.row[0], task.realm, task.currency);
    EXPECT_THAT(tasks, ElementsAre("甲tianting5", "乙lingshan6", "丙longgong10"));
}

TEST(CombatRecord, KeepsEverySeatAndKeysTargetsByPartner) {
    // Partner 7 is hit twice. Targets are keyed by id, so the later entry wins and the text shows
    // 300 and a miss, once.
    const SocketCombatAttackVO attack{
        .attacker = 3,
        .targets = {{.id = 7, .c_hp = 1}, {.id = 9, .crit = true}, {.id = 7, .c_hp = 300, .miss = true}}};
    const CombatRecordVO fight({.record = {SocketRecive10(), SocketRecive13(), SocketRecive11{attack},
                                           SocketRecive12{{.items = {{.tpl = 20}}}}}});

    ASSERT_EQ(fight.record.size(), 4);
    // The sides packet is empty, yet each seat must have an entry that can be read, here with skin
    // 0.
    EXPECT_EQ(getAs<CombatSidesVO>(fight.record[0]).partners[1][4]->skin(), 0);
    EXPECT_EQ(getAs<CombatAttackVO>(fight.record[2]).toString(),
              "攻击者:3\t攻击类型:0\n"
              "防御者:7\t是否miss:true\t是否暴击:false\t当前血量:300\n"
              "防御者:9\t是否miss:false\t是否暴击:true\t当前血量:0");
    EXPECT_EQ(getAs<CombatResultVO>(fight.record[3]).items.at(0)->tpl, 20);
}

TEST(CombatRecord, AStreamOfOneByteRoundsCostsAFewBytesForEach) {
    constexpr int Rounds = 1 << 18;
    const QByteArray body = QByteArray::fromHex("0e 02 00000000") + QByteArray(Rounds, SocketRecive13::TYPE) +
                            QByteArray::fromHex("0c 01 00000000 00000000 00000000 00000000 00");
    // Measured after the body is built, so the body is not counted. Both the decoded packet and
    // the record made from it are still alive at the second reading and are.
    const std::size_t before = __sanitizer_get_current_allocated_bytes();
    const SocketRecive14 wire = decode<SocketRecive14>(body);
    const CombatRecordVO fight(wire.record);
    const std::size_t held = __sanitizer_get_current_allocated_bytes() - before;

    ASSERT_EQ(fight.record.size(), Rounds + 1);
    EXPECT_TRUE(getIf<CombatRoundVO>(fight.record[Rounds - 1]));
    EXPECT_EQ(getAs<CombatResultVO>(fight.record.back()).winner, CombatResultVO::Left);
    // The body is 6 + 262144 + 19 = 262169 bytes, so the limit is about 16 MiB for 262145 steps.
    EXPECT_LT(held, 64 * static_cast<std::size_t>(body.size()));
}

} // namespace
} // namespace kestu
