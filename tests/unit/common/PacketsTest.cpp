/*
 * Checks the socket packets against bodies written out in hex, where the leading byte is the
 * packet's type. Shared samples are run in both directions first, then single cases probe counts,
 * flags, lengths and mismatched types. A body that is too short or announces too much throws
 * MalformedPacket, while a value that cannot be written, or a wrong type, throws Error.
 */
#include "commonModule/models/packets/Packets.h"

#include "support/PacketSamples.h"
#include "support/Testing.h"

namespace kestu {
namespace {

void expectExact(const std::vector<PacketSample>& samples) {
    for (const PacketSample& sample : samples) {
        SCOPED_TRACE(packetType(sample.bytes));
        EXPECT_EQ(sample.encoded, sample.bytes);
        EXPECT_EQ(sample.recode(sample.bytes + "ignored"), sample.bytes);
        // Cutting the body at each length from 0 up to one byte short must fail, so no field may
        // quietly default when its bytes run out.
        for (qsizetype size = 0; size < sample.bytes.size(); ++size)
            EXPECT_THROW(sample.recode(sample.bytes.first(size)), MalformedPacket) << size;
    }
}

TEST(Packets, EveryRequestIsItsHandWrittenBytesAndNoFewer) {
    expectExact(requestSamples());
}

TEST(Packets, EveryReplyIsItsHandWrittenBytesAndNoFewer) {
    expectExact(replySamples());
}

TEST(Packets, ACountBelowZeroIsAnEmptyListAndOneBeyondTheBodyIsMalformed) {
    // As a signed byte 80 is -128, so base_att is empty and takes no bytes of its own. The closing
    // 01 ff is a list of one, whose byte reads as -1.
    const auto item = decode<SocketRecive8>(hex("08 00000001 00000002 00000003 00000004 80 00 01 ff")).siVO;
    EXPECT_THAT(item.base_att, testing::IsEmpty());
    EXPECT_EQ(item.rein_att, std::vector{-1});
    EXPECT_THAT(decode<SocketRecive200>(hex("c8 01 ffffffff")).list, testing::IsEmpty());
    EXPECT_THROW(decode<SocketRecive200>(hex("c8 01 7fffffff 00000001")), MalformedPacket);
}

TEST(Packets, WhatDoesNotFitItsCountIsNotWritten) {
    // The length is 16 bits wide: 65535 letters still fit, and 65536 must throw rather than wrap
    // to 0. The attribute count below is a signed byte, so 128 entries are one too many.
    EXPECT_THROW(encode(SocketSend2{QString(65536, 'a')}), Error);
    EXPECT_EQ(decode<SocketSend2>(encode(SocketSend2{QString(65535, 'a')})).nickname.size(), 65535);
    EXPECT_THROW(encode(SocketRecive8{{.base_att = std::vector<int>(128)}}), Error);
}

TEST(Packets, OnlyTheValuesThatSaySoAreFollowedByMore) {
    EXPECT_EQ(decode<SocketRecive1>(hex("01 01")).login_flag, SocketRecive1::NeedsStarter);
    EXPECT_THAT(decode<SocketRecive27>(hex("1b 00000000 02 02 ff")).data,
                testing::ElementsAre(testing::IsFalse(), testing::IsFalse()));
}

TEST(Packets, AFightEndsAtAByteThatLeadsNoStep) {
    const auto fight =
        decode<SocketRecive14>(hex("0e 01 00000000  0b 00000001 ffffffff 00000000 01 02 02 00000003 00000004  c8 0d"))
            .record;
    // This number is nowhere in the bytes; a scene sent as 0 is read as this default.
    EXPECT_EQ(fight.scene, 701010100);
    // The byte 0b leads the one step. Since c8 leads none, reading stops there without an error,
    // and the 0d behind it is not taken as a step.
    ASSERT_EQ(fight.record.size(), 1u);
    const SocketCombatTargetVO target = getAs<SocketRecive11>(fight.record[0]).scaVO.targets.at(0);
    EXPECT_FALSE(target.miss);
    EXPECT_FALSE(target.crit);
    EXPECT_EQ(decode<SocketRecive14>(encode(SocketRecive14{fight})).record.record.size(), 1u);
}

TEST(Packets, ALeaderboardNeedsItsLayoutAndEmptyRowsDoNotLiftTheLimit) {
    const auto read = [](const char* body, const std::vector<int>& kinds) {
        return decode(hex(body), SocketRecive53{.kindsOf = [&](int) { return kinds; }});
    };
    EXPECT_THROW(read("35 0c 00000001 00000000", {}), MalformedPacket);
    EXPECT_THROW(read("35 0c 00000001 7fffffff", {3}), MalformedPacket);
}

TEST(Packets, ABodyOfAnotherTypeIsRefused) {
    EXPECT_THROW(ZDSocketReciveBase(hex("26 00000001")).as<SocketRecive47>(), Error);
    EXPECT_THAT(consoleLines(), testing::Contains(HasText("package is not belone SocketRecive47[47], reciveType[38]")));
}

TEST(Packets, TheLoginsDebugTextLeavesOutTheToken) {
    EXPECT_EQ(toString(SocketSend1{"secret", 103}), "SocketSend1[type:1version:103]");
}

} // namespace
} // namespace kestu
