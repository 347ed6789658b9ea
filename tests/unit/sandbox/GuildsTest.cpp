/*
 * Plays one guild through a sandbox with two raw clients: the second applies, is accepted, is
 * refused what officers do, makes an offering and leaves. Each request acts on the state left by
 * the one before, so the order of the steps matters.
 */
#include "sandbox/features/Guilds.h"

#include "support/RawClient.h"

namespace kestu::sandbox {
namespace {

using testing::Contains;
using testing::Not;

TEST(SandboxGuilds, OnlyOfficersRunAGuildAndItsBeastsServeOnlyItsMembers) {
    Sandbox box{{}};
    Player& demo = box.world().demo();
    Player& guest = box.addPlayer("guest", "过路客", 30);
    RawClient leader{box}, member{box};
    leader.logIn("demo");
    member.logIn("guest");
    const QString home = demo.faction;

    member.ask(SocketSend40{SocketSend40::Apply, home});
    EXPECT_EQ(guest.faction, "");
    // Names two players at once: the applicant gets in although player 1, who never applied, does
    // not.
    leader.ask(SocketSend40{SocketSend40::Accept, home, {guest.id, 1}});
    EXPECT_EQ(member.listen().last<SocketRecive40>().factionName, home);
    EXPECT_NE(box.world().player(1).faction, home) << "who has not applied cannot be accepted";
    EXPECT_EQ(guest.beastLevels, demo.beastLevels);
    EXPECT_THAT(guest.beastLevels, Not(Contains(0)));

    for (const SocketSend40::Act act : {SocketSend40::Accept, SocketSend40::SetNotice, SocketSend40::Expel,
                                        SocketSend40::Demote, SocketSend40::SignUpForWar})
        EXPECT_NE(member.ask(SocketSend40{act, home, {demo.id}}).refusal(), "") << act;
    EXPECT_NE(leader.ask(SocketSend40{SocketSend40::Expel, home, {1}}).refusal(), "");
    EXPECT_NE(leader.ask(SocketSend40{SocketSend40::Leave, home, {demo.id}}).refusal(), "");

    // The same offering is sent twice: the first raises the use count to 1, the second is refused.
    const SocketSend40 offering{SocketSend40::offeringTo(1), home, {SocketSend40::PayWithSilver}};
    EXPECT_EQ(member.ask(offering).last<SocketRecive42>().sfVo.godUse[0], 1);
    EXPECT_EQ(member.ask(offering).refusal(), "今日的供奉次数已经用完");

    EXPECT_THAT(member.ask(SocketSend40{SocketSend40::Leave, home}).types(), Not(Contains(42)));
    // Leaving takes the guild's beast levels away again, back to the default value.
    EXPECT_EQ(guest.beastLevels, PartnerCalculator::BeastLevels{});
}

} // namespace
} // namespace kestu::sandbox
