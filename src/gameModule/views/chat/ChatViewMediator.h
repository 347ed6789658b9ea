#pragma once

#include "gameModule/views/chat/ChatView.h"
#include "gameModule/views/common/ScreenMediator.h"

namespace kestu {

/// Keeps the current channel, shows its lines, and checks and sends what the player says.
class ChatViewMediator : public ScreenMediator<ChatView> {
private:
    void viewPerpared() override;
    void showChannel();
    void changeChannel(ChatChannel channel);
    void lineArrived(int act);
    void sendChat(const QString& text);
    void privateChat(const QString& name);

    ChatModel& _chat = inject<ChatModel>();
    ChatChannel _channel = ChatChannel::Synthesize;
};

} // namespace kestu
