#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/models/ChatModel.h"
#include "gameModule/signals/ChatViewSignalBus.h"

namespace kestu {

class ChatViewBig;
class ChatViewSmall;

/// The chat of the main screen: a ticker at a point, and the big window that it opens.
class ChatView : public ZDBaseView {
public:
    explicit ChatView(Point point);

    void setSelfName(const QString& name);
    void setData(const ChatModel::Lines& channelList, const ChatModel::Lines& allList);

    void setPriChat(const QString& name);
    void showBottons(ChatChannel channel);
    void setVisibleBig(bool shown);
    void setSamllChatVisible(bool shown);

    ChatViewSignalBus signals;

private:
    void prepare() override;

    Point _point;
    Ref<ChatViewBig> _big;
    Ref<ChatViewSmall> _small;
};

} // namespace kestu
