#include "gameModule/views/common/AnswerHold.h"

#include "commonModule/signals/SocketSignalBus.h"
#include "commonModule/views/PopupCreater.h"
#include "libs/services/ZDSocketService.h"
#include "platform/mvc/Injector.h"

namespace kestu {

void AnswerHold::press(const Callback<>& action) {
    if (_held || (_sentAt && getTimer() - *_sentAt < _settling))
        return;
    follow(action);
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
    ZDSocketService::getInstance().received.add({&_answer, answered});
    auto& socket = inject<SocketSignalBus>();
    socket.whenDisconnected.add({&_answer, answered});
    socket.whenSocketError.add({&_answer, answered});
    callLater(AnswerTimeout, {&_answer, answered});
}

void AnswerHold::release() {
    _held = false;
    _answer.reset();
}

} // namespace kestu
