/*
 * Wires the chat, social and leaderboard screens to their mediators and open commands. Chat and
 * social use the doOpen signal of their own bus, the leaderboard a signal on CommonViewSignalBus.
 */
#include "gameModule/controllers/OpenScreenCommand.h"
#include "gameModule/controllers/Wiring.h"
#include "gameModule/signals/CommonViewSignalBus.h"
#include "gameModule/views/chat/ChatViewMediator.h"
#include "gameModule/views/leaderboard/LeaderboardMediator.h"
#include "gameModule/views/socialize/SocializeViewMediator.h"

namespace kestu {
namespace {

struct ChatDoOpenCommand : OpenScreenCommand<ChatView> {
    ChatDoOpenCommand() : OpenScreenCommand("open Bag Chat") {}
};

struct SocializeCommand : OpenScreenCommand<SocializeView> {
    SocializeCommand() : OpenScreenCommand("do open socialize") {}
};

// With no log line passed, the base keeps a null pointer and skips the log call.
struct LeaderboardDoOpenCommand : OpenScreenCommand<LeaderboardView> {};

} // namespace

void wireSocial(Context& context) {
    context.mediatorMap.map<ChatView, ChatViewMediator>();
    context.mediatorMap.map<SocializeView, SocializeViewMediator>();
    context.mediatorMap.map<LeaderboardView, LeaderboardMediator>();
    context.signalCmdMap.map<ChatDoOpenCommand>(inject<ChatSignalBus>().doOpen);
    context.signalCmdMap.map<SocializeCommand>(inject<SocializeSignalBus>().doOpen);
    context.signalCmdMap.map<LeaderboardDoOpenCommand>(inject<CommonViewSignalBus>().leaderboard_open);
}

} // namespace kestu
