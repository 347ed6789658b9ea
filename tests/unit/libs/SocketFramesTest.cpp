/*
 * Checks how payloads are framed for sending and how both readers take frames out of a byte
 * stream. framePayload() and PayloadReader each carry a key that moves with every frame, so the
 * two must start from the same key and handle the frames in the same order.
 */
#include "libs/services/SocketFrames.h"

#include "support/Testing.h"

namespace kestu {
namespace {

// The reader is taken by value, so each run starts from its initial state. One piece may complete
// several frames, hence the inner loop.
template <class Reader>
std::vector<QByteArray> readInPieces(Reader reader, const QByteArray& stream, qsizetype pieceSize) {
    std::vector<QByteArray> found;
    for (qsizetype at = 0; at < stream.size(); at += pieceSize) {
        reader.append(stream.mid(at, pieceSize));
        while (const auto next = reader.next())
            found.push_back(*next);
    }
    return found;
}

// The digests are md5sum's, of "kestu157-307" and of "kestu1-2147483645-255".
const QByteArray FrameWithKey57 = hex("0025 0020") + "69729d54c07aed154393d9b1200e79aa" + hex("03 00 07");
// The first two bytes count all that follows them: 2 for the digest's length, 32 of digest and 1
// of payload make 35, or 0x23.
const QByteArray FrameWithWrappedKey = hex("0023 0020") + "1254089c9beccefc4ebbc93083f795f8" + hex("ff");

TEST(SocketFrames, DigestCoversTheSaltTheRaisedKeyAndThePayload) {
    std::int32_t key = 50;
    EXPECT_EQ(framePayload(hex("03 00 07"), key, "kestu1"), FrameWithKey57);
    EXPECT_EQ(key, 57);

    // Five above this passes the largest 32-bit value and wraps to -2147483645. The three-byte
    // payload above raised its key by 7.
    key = 2147483646;
    EXPECT_EQ(framePayload(hex("ff"), key, "kestu1"), FrameWithWrappedKey);
    EXPECT_EQ(key, -2147483645);
}

TEST(SocketFrames, APayloadThatDoesNotFitLeavesTheKeyAlone) {
    std::int32_t key = 1;
    EXPECT_EQ(framePayload(QByteArray(65502, 'x'), key, "kestu1"), std::nullopt);
    EXPECT_EQ(key, 1);

    // The longest that fits: 2 + 32 + 65501 = 65535, the most a two-byte length can hold.
    const QByteArray longest(65501, 'x');
    const QByteArray frame = framePayload(longest, key, "kestu1").value();
    EXPECT_EQ(readInPieces(PayloadReader(1, "kestu1"), frame, 4096), std::vector{longest});
}

TEST(SocketFrames, AStreamGivesTheSameHoweverItIsCut) {
    const QByteArray fromServer = hex("00000004 00000032  00000001 2f  00000003 fa0100  00000009 ab");
    std::int32_t key = 57;
    // The key goes on from 57, where the first frame left it. The unfinished tail must yield
    // neither a frame nor an error.
    const QByteArray fromClient = FrameWithKey57 + framePayload(hex("00"), key, "kestu1").value() + hex("0023 00");

    for (const qsizetype pieceSize : {1, 2, 5, 1000}) {
        EXPECT_THAT(readInPieces(BodyReader(), fromServer, pieceSize),
                    testing::ElementsAre(hex("00000032"), hex("2f"), hex("fa0100")));
        EXPECT_THAT(readInPieces(BodyReader(2), hex("0001 2f 0002 fa01"), pieceSize),
                    testing::ElementsAre(hex("2f"), hex("fa01")));
        EXPECT_THAT(readInPieces(PayloadReader(50, "kestu1"), fromClient, pieceSize),
                    testing::ElementsAre(hex("03 00 07"), hex("00")));
    }
}

TEST(SocketFrames, TheServerRefusesAFrameWithAnyOtherSaltKeyOrByte) {
    EXPECT_THROW(readInPieces(PayloadReader(50, "kestu2"), FrameWithKey57, 100), BrokenStream);
    // The same frame fails the second time, as the reader's key has already moved past 57.
    EXPECT_THROW(readInPieces(PayloadReader(50, "kestu1"), FrameWithKey57 + FrameWithKey57, 100), BrokenStream);
    EXPECT_THROW(readInPieces(PayloadReader(50, "kestu1"), hex("0000"), 100), BrokenStream);
    // Starts behind the length, since a raised length would only leave the reader waiting for more
    // bytes.
    for (qsizetype at = 2; at < FrameWithKey57.size(); ++at) {
        QByteArray changed = FrameWithKey57;
        ++changed[at];
        EXPECT_THROW(readInPieces(PayloadReader(50, "kestu1"), changed, 100), BrokenStream) << at;
    }
}

} // namespace
} // namespace kestu
