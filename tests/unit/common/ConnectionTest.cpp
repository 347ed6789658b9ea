/*
 * Runs the client's socket service against a loopback server and checks the events it raises. The
 * fixture is itself the parser, so connections, errors and message bodies all land in one list in
 * the order they happen. A connection counts once the server's first frame has brought a key, and
 * packets sent after that are decoded with a reader given the same key. Waiting is done by pumping
 * the event loop, and timers are moved on by hand.
 */
#include "commonModule/models/packets/SessionPackets.h"
#include "commonModule/services/AppSocketService.h"
#include "commonModule/services/BackgroundService.h"
#include "commonModule/services/IAppSocketParser.h"
#include "commonModule/signals/SocketSignalBus.h"
#include "core/AppSettings.h"
#include "libs/services/ZDHeartBeatService.h"
#include "libs/services/ZDSocketService.h"
#include "platform/mvc/Injector.h"
#include "support/Testing.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <sys/socket.h>

namespace kestu {
namespace {

using testing::ElementsAre;

/// The client's connection, against a bare server on loopback that each test scripts.
class Connection : public testing::Test, public Owner, public IAppSocketParser {
protected:
    Connection() {
        injector.mapValue(bus);
        injector.mapValue<IAppSocketParser>(*this);
        injector.mapSingletons<AppSocketService>();
        bus.whenConnected.add({this, [this] { events << "connected"; }});
        bus.whenDisconnected.add({this, [this] { events << "disconnected"; }});
        bus.whenSocketError.add({this, [this](const QString& text) { events << text; }});
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
    }

    // Disconnects while the bus and the event list are still alive, because closing can still
    // signal into them.
    ~Connection() override { service().doDisconnect(); }

    static AppSocketService& service() { return inject<AppSocketService>(); }

    void parser(const QByteArray& ba) override {
        // Logged before the handler runs, so a body whose handler throws still shows in the list.
        events << ba.toHex();
        onBody(ba);
    }

    /// Connects, and has the server open with these bytes.
    void open(const QByteArray& greeting) {
        service().doConnect("127.0.0.1", server.serverPort());
        ASSERT_TRUE(pumpUntil([this] { return server.hasPendingConnections(); }));
        peer = server.nextPendingConnection();
        peer->write(greeting);
    }

    void openWithKey(std::int32_t key) {
        open(keyFrame(key));
        EXPECT_THAT(nextEvents(1), ElementsAre("connected"));
        // The reader must start from the key the client was given, or the packets it sends could
        // not be read.
        payloads.emplace(key, AppSettings::SALT);
    }

    QStringList nextEvents(int count) {
        EXPECT_TRUE(pumpUntil([&] { return events.size() >= count; }));
        // Takes the whole list, so a surplus event already present fails the caller's match, and
        // the next call starts from nothing.
        return std::exchange(events, {});
    }

    QByteArray nextPayload() {
        std::optional<QByteArray> payload;
        EXPECT_TRUE(pumpUntil([&] {
            payloads->append(peer->readAll());
            // A payload may arrive in pieces; bytes are added until the reader can give a whole
            // one.
            return bool(payload = payloads->next());
        }));
        return payload.value_or("");
    }

    // Declared before the injector and so destroyed after it, since the injector is given a
    // reference to the bus.
    SocketSignalBus bus;
    QStringList events;
    std::function<void(const QByteArray&)> onBody = [](const QByteArray&) {};
    Injector injector;
    QTcpServer server;
    QTcpSocket* peer = nullptr;
    std::optional<PayloadReader> payloads;
};

TEST_F(Connection, SendsOnlyOnceTheKeyHasArrived) {
    // The frame announces 8 bytes and brings two, so there is no key yet and the packet below is
    // refused with an error.
    open(hex("00000008 0000"));
    service().doSend(SocketSend0{});
    EXPECT_THAT(nextEvents(1), ElementsAre("socket disconnected"));
    EXPECT_EQ(EventLoop::getInstance().transfers(), 1);

    // The rest completes the key 00000032, which is 50, followed by four more bytes of that frame.
    // A frame of two bytes comes in the same write and goes to the parser.
    peer->write(hex("0032 deadbeef  00000002 2f01"));
    EXPECT_THAT(nextEvents(2), ElementsAre("connected", "2f01"));
    EXPECT_EQ(EventLoop::getInstance().transfers(), 0);

    payloads.emplace(50, AppSettings::SALT);
    service().doSend(SocketSend47{SocketSend47::Advance});
    EXPECT_EQ(nextPayload(), hex("2f 01"));
    EXPECT_EQ(ZDSocketService::getInstance().socket().traffic().sent, 38);
    // Both frames with their lengths: 4 + 8 + 4 + 2 = 18.
    EXPECT_EQ(ZDSocketService::getInstance().socket().traffic().received, 18);
}

TEST_F(Connection, AKeyThatGrowsToZeroIsStillAKey) {
    openWithKey(-5);
    service().doSend(SocketSend0{});
    service().doSend(SocketSend0{});
    EXPECT_EQ(nextPayload(), hex("00"));
    EXPECT_EQ(nextPayload(), hex("00"));
    peer->write(frameBody(hex("2f00000001")));
    EXPECT_THAT(nextEvents(1), ElementsAre("2f00000001"));
}

TEST_F(Connection, AKeyFrameThatCarriesZeroGivesNoKey) {
    open(keyFrame(0));
    EXPECT_THAT(nextEvents(1), ElementsAre("connected"));
    // This asks for a usable key, not merely an open line: zero gives none, and the next key frame
    // connects anew.
    EXPECT_FALSE(service().isConnecting());
    peer->write(keyFrame(7));
    EXPECT_THAT(nextEvents(1), ElementsAre("connected"));
    EXPECT_TRUE(service().isConnecting());
}

TEST_F(Connection, AFailureStaysWithItsBodyAndACloseDropsTheRest) {
    const ExpectedExceptions expected;
    onBody = [](const QByteArray& body) {
        if (body == hex("01"))
            throw Error("a handler's fault");
        service().doDisconnect();
    };
    // All four frames go out in one write. The fault in 01 must not hold back 02, and 03 is
    // dropped because the handler of 02 disconnects.
    open(keyFrame(1) + frameBody(hex("01")) + frameBody(hex("02")) + frameBody(hex("03")));
    EXPECT_THAT(nextEvents(4), ElementsAre("connected", "01", "02", "disconnected"));
}

TEST_F(Connection, ThePeersLastWordsArriveAndItsHalfFrameIsForgotten) {
    // The last frame announces 9 bytes and holds one. Were it kept, the key frame of the next
    // connection would be taken as its remainder.
    open(keyFrame(1) + frameBody(hex("fa")) + hex("00000009 ab"));
    peer->disconnectFromHost();
    EXPECT_THAT(nextEvents(3), ElementsAre("connected", "fa", "disconnected"));
    // Already disconnected, so this must raise nothing; a second event would upset the match in
    // the next line.
    service().doDisconnect();
    openWithKey(2);
}

TEST_F(Connection, AnImpossibleFrameEndsIt) {
    // Lengths of zero, of all bits set, and of 16777217, one more than 16 MiB, each end the
    // connection without a body.
    for (const char* frame : {"00000000", "ffffffff 00", "01000001 00"}) {
        open(keyFrame(1) + hex(frame));
        EXPECT_THAT(nextEvents(2), ElementsAre("connected", "disconnected")) << frame;
    }
    // Three bytes are too few for a key of four, so the line ends without ever having counted as
    // connected.
    open(frameBody(hex("000001")));
    EXPECT_THAT(nextEvents(1), ElementsAre("disconnected"));
}

TEST_F(Connection, ABrokenLineIsOneDisconnect) {
    openWithKey(1);
    // Lingering for zero seconds makes the close send a reset instead of an orderly end.
    const linger resetAtClose{1, 0};
    setsockopt(static_cast<int>(peer->socketDescriptor()), SOL_SOCKET, SO_LINGER, &resetAtClose, sizeof resetAtClose);
    peer->abort();
    service().doSend(SocketSend0{});

    EXPECT_TRUE(pumpUntil([] { return !service().isConnecting(); }));
    service().doDisconnect();
    // Gives a late second notice time to show up before the events are counted.
    EventLoop::getInstance().advance(1000);
    EXPECT_EQ(events.count("disconnected"), 1);
}

TEST_F(Connection, MovingToAnotherServerDisconnectsAndAFailedAttemptIsOnlyAnError) {
    openWithKey(1);
    const int port = server.serverPort();
    // The same address and port keep the present connection. "localhost" is a different address as
    // text, so it drops the old line, and the attempt then fails as nothing listens any more.
    service().doConnect("127.0.0.1", port);
    EXPECT_TRUE(service().isConnecting());

    server.close();
    service().doConnect("localhost", port);
    EXPECT_THAT(nextEvents(2), ElementsAre("disconnected", "socket io error"));
    EXPECT_EQ(EventLoop::getInstance().transfers(), 0);
    service().doDisconnect();
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(Connection, PingsAtOnceAndThenEveryThreeHundredConnectedTicks) {
    int pings = 0;
    ZDSocketService::getInstance().sent.add({this, [&] { ++pings; }});
    const auto pingsAfter = [&](int ticks) {
        // One tick is 99 units of the loop's clock.
        EventLoop::getInstance().advance(ticks * 99);
        return pings;
    };

    BackgroundService background;
    background.pingServer();
    // Ticks without a connection send nothing and are not saved up: the first ping goes out on the
    // call after connecting, and the next needs 300 ticks of its own.
    EXPECT_EQ(pingsAfter(605), 0);

    openWithKey(1);
    background.pingServer();
    EXPECT_EQ(nextPayload(), hex("00"));
    EXPECT_EQ(pingsAfter(299), 1);
    EXPECT_EQ(pingsAfter(1), 2);
    EXPECT_EQ(pingsAfter(300), 3);

    background.stopPingServer();
    background.recivePing(1000);
    EXPECT_EQ(pingsAfter(600), 3);
    // 600 ticks move the time by 60, a tenth for each tick, although they span only 59.4 thousand
    // units of the clock. The time runs on after the pings have stopped.
    EXPECT_NEAR(heartBeat().getTime(), 1060, 0.001);
    EXPECT_THAT(events, testing::IsEmpty());
}

} // namespace
} // namespace kestu
