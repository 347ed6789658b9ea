/*
 * Joins the big chat window and the ticker into one view and passes calls on to them. Both send
 * through the same `signals`. They are created in prepare(), so no other method may be called
 * before it.
 */
#include "gameModule/views/chat/ChatView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "gameModule/views/chat/ChatWindows.h"

namespace kestu {

ChatView::ChatView(Point point) : ZDBaseView(AssetPathHelper::uiPath("chat")), _point(point) {}

void ChatView::prepare() {
    _big = own<ChatViewBig>(_ui->clip("big"), signals);
    _small = own<ChatViewSmall>(_ui->clip("smallChat"), _point, signals);
}

void ChatView::setSelfName(const QString& name) {
    _big->setSelfName(name);
    _small->setSelfName(name);
}

// The big window gets the current channel's lines, the ticker those of all channels.
void ChatView::setData(const ChatModel::Lines& channelList, const ChatModel::Lines& allList) {
    _big->setData(channelList);
    _small->setData(allList);
}

void ChatView::setPriChat(const QString& name) {
    _big->setPriChat(name);
}

void ChatView::showBottons(ChatChannel channel) {
    _big->showBottons(channel);
}

void ChatView::setVisibleBig(bool shown) {
    _big->setVisible(shown);
}

void ChatView::setSamllChatVisible(bool shown) {
    _small->setSamllChatVisible(shown);
}

} // namespace kestu
