#pragma once

#include "gameModule/models/ChatModel.h"
#include "gameModule/signals/ChatViewSignalBus.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace kestu {

class MCToggle;
class TextSelection;

/// What can be done about a player whose name was tapped in the big window.
class ChatViewButtons : public Object {
public:
    ChatViewButtons(Ref<Clip> ui, ChatViewSignalBus& signals);

    void showView(Point point, const QString& name, int id);
    void ui_visible(bool shown) { _ui->setVisible(shown); }

private:
    Ref<Clip> _ui;
    QString _name;
    int _id = 0;
};

/// The full chat: one channel's lines, the channels' toggles and the input.
class ChatViewBig : public Object {
public:
    ChatViewBig(Ref<Clip> ui, ChatViewSignalBus& signals);

    void setSelfName(const QString& name) { _selfName = name; }

    /// Draws only while the window is shown.
    void setData(const ChatModel::Lines& lines);

    /// Also empties the input and forgets the private partner.
    void showBottons(ChatChannel channel);
    void setPriChat(const QString& name);
    void setVisible(bool shown);

private:
    void openButtons(const QString& link);
    void send();
    void resetInput();

    Ref<Clip> _ui;
    ChatViewSignalBus& _signals;
    Ref<TextField> _messages;
    Ref<TextField> _input;
    Ref<TextSelection> _selection;
    Ref<ChatViewButtons> _buttons;
    std::vector<Ref<MCToggle>> _toggles;
    QString _selfName;
    QString _partner;
};

/// The ticker on the main screen: the last lines of all channels.
class ChatViewSmall : public Object {
public:
    ChatViewSmall(Ref<Clip> ui, Point point, ChatViewSignalBus& signals);

    void setSelfName(const QString& name) { _selfName = name; }

    /// Draws only while the text is shown.
    void setData(const ChatModel::Lines& lines);

    /// These switch the text; the button stays. Only the first has it drawn again.
    void setSamllChatVisible(bool shown);
    void setSmallTextVisible(bool shown) { _area->setVisible(shown); }

private:
    void talkTo(const QString& link);

    ChatViewSignalBus& _signals;
    Ref<Clip> _area;
    Ref<TextField> _text;
    Rect _room;
    QString _selfName;
};

} // namespace kestu
