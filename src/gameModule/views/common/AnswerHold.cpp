#include "gameModule/views/common/AnswerHold.h"

#include "commonModule/models/packets/SessionPackets.h"
#include "commonModule/models/packets/SocialPackets.h"
#include "commonModule/signals/SocketSignalBus.h"
#include "commonModule/views/BusyVeils.h"
#include "commonModule/views/PopupCreater.h"
#include "libs/services/ZDSocketService.h"
#include "platform/mvc/Injector.h"

namespace kestu {
namespace {

/// What the server sends whatever was asked: the ping's answer, every half minute, and the lines of the chat and of
/// the hang-up log. Any other kind may answer a request, a refusal included.
bool comesUnasked(const QByteArray& body) {
    const int type = packetType(body);
    return type == SocketRecive0::TYPE || type == SocketRecive15::TYPE;
}

/// A hang-up fight pushes its log line together with the records that it changed, which are of the kinds that spends
/// bring: so nothing that arrives in one go with such a line is an answer.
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
    const bool hangUp = isHangUpLog(body);
    if (!hangUp && comesUnasked(body))
        return;
    (hangUp ? _arrival.hangUp : _arrival.answer) = true;
    // What arrives in one go is weighed once it has all been handled.
    if (!std::exchange(_arrival.weighing, true)) {
        EventLoop::getInstance().post({&_answer, [this] {
                                           const Arrival arrival = std::exchange(_arrival, {});
                                           if (arrival.answer && !arrival.hangUp)
                                               release();
                                       }});
    }
}

void AnswerHold::release() {
    _held = false;
    _arrival = {};
    _answer.reset();
    if (std::exchange(_veiled, false))
        NormalLoadingView::close.dispatch();
}

} // namespace kestu
