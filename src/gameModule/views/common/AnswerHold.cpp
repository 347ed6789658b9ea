#include "gameModule/views/common/AnswerHold.h"

#include "commonModule/models/packets/DungeonPackets.h"
#include "commonModule/models/packets/ItemPackets.h"
#include "commonModule/models/packets/PartnerPackets.h"
#include "commonModule/models/packets/SessionPackets.h"
#include "commonModule/models/packets/SocialPackets.h"
#include "commonModule/signals/SocketSignalBus.h"
#include "commonModule/views/BusyVeils.h"
#include "commonModule/views/PopupCreater.h"
#include "libs/services/ZDSocketService.h"
#include "platform/mvc/Injector.h"

#include <algorithm>
#include <array>

namespace kestu {
namespace {

/// What the server sends whatever was asked: the ping's answer, every half minute, and the lines of the chat and of
/// the hang-up log. Any other kind may answer a request, a refusal included.
bool comesUnasked(const QByteArray& body) {
    const int type = packetType(body);
    return type == SocketRecive0::TYPE || type == SocketRecive15::TYPE;
}

/// The records that a hang-up fight may change and push before its log line: items, partners, the hook bag, the
/// player, deletions, and the farm record after the line. A request brings them too, so they answer only where they
/// cannot be a push's. Any other kind, a server message above all (a refusal, or a notice of what was got), is an
/// answer wherever it comes.
bool fightMayBring(int type) {
    static constexpr std::array Kinds{SocketRecive8::TYPE,  SocketRecive17::TYPE, SocketRecive18::TYPE,
                                      SocketRecive20::TYPE, SocketRecive26::TYPE, SocketRecive200::TYPE};
    return std::ranges::find(Kinds, type) != Kinds.end();
}

bool isHangUpLog(const QByteArray& body) {
    try {
        return packetType(body) == SocketRecive15::TYPE &&
               decode<SocketRecive15>(body).scVO.act == SocketChatVO::HangUpLog;
    } catch (const MalformedPacket&) {
        return false;
    }
}

} // namespace

AnswerHold::~AnswerHold() {
    if (_veiled)
        NormalLoadingView::close.dispatch();
}

void AnswerHold::press(const Callback<>& action) {
    if (_held || (_sentAt && getTimer() - *_sentAt < _settling))
        return;
    follow(action);
}

void AnswerHold::reopen(const std::function<void()>& opening) {
    popups().askFor({this, &AnswerHold::follow}, opening);
}

void AnswerHold::follow(const Callback<>& action) {
    Scope pressing;
    ZDSocketService::getInstance().sent.add({&pressing, [this] { hold(); }});
    popups().askFor({this, &AnswerHold::follow}, [&] { action(); });
}

void AnswerHold::hold() {
    if (std::exchange(_held, true))
        return;
    _sentAt = getTimer();
    const auto answered = [this] { release(); };
    ZDSocketService::getInstance().received.add({&_answer, [this](const QByteArray& body) { hear(body); }});
    auto& socket = inject<SocketSignalBus>();
    socket.whenDisconnected.add({&_answer, answered});
    socket.whenSocketError.add({&_answer, answered});
    callLater(VeilDelay, {&_answer, [this] {
                              _veiled = true;
                              NormalLoadingView::open.dispatch();
                          }});
    callLater(AnswerTimeout, {&_answer, answered});
}

void AnswerHold::hear(const QByteArray& body) {
    const int type = packetType(body);
    if (isHangUpLog(body)) {
        // The records since the link was last quiet went before this line: they are the push's.
        _records = false;
        _quiet.reset();
        _push = Push::Open;
        return;
    }
    if (comesUnasked(body))
        return;
    if (!fightMayBring(type))
        return release();
    if (_push == Push::Open) {
        if (type == SocketRecive26::TYPE)
            _push = Push::Closing;
        return;
    }
    if (std::exchange(_push, Push::None) == Push::Closing && type == SocketRecive20::TYPE)
        return;
    _records = true;
    _quiet.reset();
    callLater(PushGap, {&_quiet, [this] { weighRecords(); }});
}

void AnswerHold::weighRecords() {
    // Bodies still to be handled, or a frame begun, are part of what was written with the records.
    if (ZDSocketService::getInstance().unfinished())
        return callLater(PushGap, {&_quiet, [this] { weighRecords(); }});
    if (_records)
        release();
}

void AnswerHold::release() {
    _held = false;
    _records = false;
    _push = Push::None;
    _answer.reset();
    _quiet.reset();
    if (std::exchange(_veiled, false))
        NormalLoadingView::close.dispatch();
}

} // namespace kestu
