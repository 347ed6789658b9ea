/*
 * Decides which lines the chat shows and what may be sent. Every redraw goes through
 * showChannel(), which reads the lines from the model again, whether a line arrived, the channel
 * changed or a window was opened. The view changes channel by asking for it, and changeChannel()
 * answers with showBottons(), so `_channel` and the toggles stay in step.
 */
#include "gameModule/views/chat/ChatViewMediator.h"

#include "commonModule/models/packets/PartnerPackets.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/signals/CommonViewSignalBus.h"

namespace kestu {
namespace {

const ChatModel::Lines& linesOf(const ChatModel& chat, ChatChannel channel) {
    switch (channel) {
    case ChatChannel::World: return chat.worldVec();
    case ChatChannel::Faction: return chat.factionVec();
    case ChatChannel::PriChat: return chat.priChatVec();
    case ChatChannel::System: return chat.systemVec();
    default: return chat.synthesizeVec();
    }
}

// Finds the channel in which a line of this kind appears. Tips are listed with the system's lines,
// and kinds not named here count as private.
ChatChannel channelOf(int act) {
    switch (act) {
    case ChatVO::World: return ChatChannel::World;
    case ChatVO::Guild: return ChatChannel::Faction;
    case ChatVO::System:
    case ChatModel::Tip: return ChatChannel::System;
    case ChatVO::HangUpLog:
    case ChatVO::NoChannel: return ChatChannel::Synthesize;
    default: return ChatChannel::PriChat;
    }
}

ChatVO::Channel sendTypeOf(ChatChannel channel) {
    switch (channel) {
    case ChatChannel::Faction: return ChatVO::Guild;
    case ChatChannel::PriChat: return ChatVO::Private;
    // The mixed and the system channel have no kind of their own for sending, so what is typed
    // there goes to the world.
    default: return ChatVO::World;
    }
}

/// Whether a trimmed line reads "/name message".
bool isAddressed(const QString& line) {
    // The line is trimmed, so a space in it has text behind it: "/bob hi" passes, while "/bob" and
    // "bob hi" don't.
    return line.startsWith('/') && std::ranges::any_of(line, [](QChar each) { return each.isSpace(); });
}

} // namespace

void ChatViewMediator::viewPerpared() {
    ChatViewSignalBus& signals = view().signals;
    signals.closeView.add({this, &ChatViewMediator::closeView});
    signals.changeChannel.add({this, &ChatViewMediator::changeChannel});
    signals.sendChat.add({this, &ChatViewMediator::sendChat});
    signals.see.add({this, [this](int id) { send(SocketSend48{id}); }});
    signals.addFriend.add({this, [this](const QString& name) { send(SocketSend44{SocketSend44::AddFriend, name}); }});
    signals.showBigChat.add({this, [this] { view().setVisibleBig(true); }});
    signals.hideBigChat.add({this, [this] { view().setVisibleBig(false); }});
    signals.smallChatVisible.add({&view(), &ChatView::setSamllChatVisible});
    signals.showBigOrSmall.add({this, &ChatViewMediator::showChannel});
    ChatViewSignalBus::privateChat.add({this, &ChatViewMediator::privateChat});
    inject<ChatSignalBus>().updata.add({this, &ChatViewMediator::lineArrived});

    CommonViewSignalBus& common = inject<CommonViewSignalBus>();
    common.menu_fold.add({this, [this] { view().setSamllChatVisible(true); }});
    common.menu_unfold.add({this, [this] { view().setSamllChatVisible(false); }});

    showChannel();
}

void ChatViewMediator::showChannel() {
    view().setSelfName(inject<PlayerModel>().self()->name);
    view().setData(linesOf(_chat, _channel), _chat.synthesizeVec());
}

void ChatViewMediator::changeChannel(ChatChannel channel) {
    if (channel == ChatChannel::Faction && inject<PlayerModel>().self()->faction.isEmpty()) {
        // Sets the toggles back to the channel that stays current, since the request is refused.
        view().showBottons(_channel);
        popups().info("没有帮派");
        return;
    }
    _channel = channel;
    view().showBottons(channel);
    showChannel();
}

// The mixed channel is redrawn for any line, another one just for its own: with World open, a
// guild line redraws nothing.
void ChatViewMediator::lineArrived(int act) {
    if (_channel == ChatChannel::Synthesize || _channel == channelOf(act))
        showChannel();
}

void ChatViewMediator::sendChat(const QString& text) {
    const QString line = text.trimmed();
    if (line.isEmpty())
        popups().info("内容不能为空");
    else if (_channel == ChatChannel::PriChat && !isAddressed(line))
        popups().info("格式不对");
    else
        send(SocketSend15{sendTypeOf(_channel), text});
}

void ChatViewMediator::privateChat(const QString& name) {
    // The channel changes while the window may still be hidden and ignore its lines. Showing it
    // afterwards asks for them again through showBigOrSmall.
    view().setPriChat(name);
    view().setVisibleBig(true);
}

} // namespace kestu
