/*
 * Sorts incoming chat lines into channel lists and one combined list, and adds tips at a fixed
 * interval. Received lines and tips both go through recive, which stores the line and then signals
 * its channel.
 */
#include "gameModule/models/ChatModel.h"

#include "libs/services/ZDHeartBeatService.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace kestu {
namespace {

constexpr int TicksBetweenTips = 600;

constexpr std::array Tips{
    "及时将挂机物品存入包裹，防止被掠夺！",
    "挂机行囊负重不足时，将无法获得任何收益！",
    "吞噬其他伙伴或者魂魄可以提升伙伴等级。",
    "挂机胜率取决于本队战力与副本推荐战力的对比。",
    "分解装备可获得强化材料。",
    "坚持签到可获得大量奖励。",
    "完成每日目标可获得大量奖励。",
    "坚持掠夺，您将比别人获得更多收益。",
    "精英副本的收益远大于普通副本。",
    "选择合适的阵法，能大大提升你的胜率。",
};

void append(ChatModel::Lines& lines, const Ref<ChatVO>& line) {
    lines.push_back(line);
    // The 31st line pushes out the oldest, so a list holds 30 at most between calls.
    if (sizeOf(lines) > ChatModel::MaxLines)
        lines.pop_front();
}

} // namespace

ChatModel::ChatModel() {
    heartBeat().add({this, &ChatModel::giveTip}, TicksBetweenTips);
}

void ChatModel::recive(const Ref<ChatVO>& cVO) {
    // Lines of a channel without a list, such as HangUpLog, still enter the combined list below.
    // The signal comes last so that listeners find the line in place.
    if (Lines* lines = listOf(cVO->act))
        append(*lines, cVO);
    append(_synthesizeVec, cVO);
    _bus.updata.dispatch(cVO->act);
}

void ChatModel::clear() {
    for (Lines* lines : {&_synthesizeVec, &_worldVec, &_factionVec, &_priChatVec, &_systemVec})
        lines->clear();
}

ChatModel::Lines* ChatModel::listOf(int channel) {
    switch (channel) {
    case ChatVO::World: return &_worldVec;
    case ChatVO::Guild: return &_factionVec;
    case ChatVO::System:
    case Tip: return &_systemVec;
    case ChatVO::HangUpLog:
    case ChatVO::NoChannel: return nullptr;
    // Any other value counts as private chat, so a new channel needs a case of its own.
    default: return &_priChatVec;
    }
}

void ChatModel::giveTip() {
    // Tip shares the system list, so a tip shows up there and in the combined list.
    recive(make<ChatVO>(ChatVO{.act = Tip, .content = Tips[Random::below(sizeOf(Tips))]}));
}

} // namespace kestu
