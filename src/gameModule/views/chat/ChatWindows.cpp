/*
 * Draws the big chat window, its menu for a speaker and the ticker. Lines from the model become
 * markup in which each speaker's name is a link carrying the full name and id; a tap on it opens
 * the menu in the big window, or a private chat from the ticker. Hidden windows skip setData(), so
 * on being shown they dispatch showBigOrSmall to have their lines delivered anew.
 */
#include "gameModule/views/chat/ChatWindows.h"

#include "core/AppSettings.h"
#include "libs/utils/MCButton.h"
#include "platform/Numbers.h"
#include "platform/display/TextSelection.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

constexpr int MaxInput = 48;
constexpr int TickerLines = 6;

/// The two windows call the guild's channel by different names.
constexpr const char* BigGuildTag = "【宗派】";
constexpr const char* TickerGuildTag = "【帮派】";

struct LineLook {
    const char* tag;
    Color color;
};

LineLook lookOf(int act, const char* guildTag) {
    switch (act) {
    case ChatVO::World: return {"【世界】", 0xff9c00};
    case ChatVO::Guild: return {guildTag, 0x00d40f};
    case ChatVO::System: return {"【系统】", 0xffff33};
    case ChatModel::Tip: return {"【小贴士】", 0xffffff};
    default: return {"【私聊】", 0xd51cd5};
    }
}

/// What a line shows of a name or a text, escaped. Only a part of a long one, since the ticker lays its six lines out
/// again each time a line arrives; the model keeps the whole text.
QString shown(const QString& text) {
    // Shortened before it is escaped, as a cut through escaped text could split an entity such as
    // "&amp;".
    return escapeMarkup(shortened(text));
}

QString markupOf(const ChatVO& line, const char* guildTag) {
    const LineLook look = lookOf(line.act, guildTag);
    const QString name = shown(line.name);
    // The link's text may be shortened, but its target holds the whole name, which a private chat
    // needs. A speaker "a,b" with num 17 gives the target "a,b,17".
    const QString link =
        GameUtils::addHtmlHref(concat("<u>", name, "</u>"), concat(escapeMarkup(line.name), ",", line.num));
    // In the player's own private lines the name is the one spoken to, so they are tested for
    // first and worded the other way round.
    const QString speaker = line.act == ChatVO::OwnPrivate ? concat("我对", link, "说")
                            : line.act >= ChatVO::Private  ? concat(link, "说")
                                                           : link;
    return GameUtils::addHtmlfont(concat(look.tag, speaker, ":", shown(line.content)), look.color);
}

QString markupOfLast(int count, const ChatModel::Lines& lines, const char* guildTag) {
    // With ten lines and a count of 6 this starts at index 4; with four lines the difference is -2
    // and it starts at 0.
    QStringList markup;
    for (int index = std::max(sizeOf(lines) - count, 0); index < sizeOf(lines); ++index)
        markup << markupOf(*lines[index], guildTag);
    return markup.join('\n');
}

// A link reads "name,id", and the name may have commas of its own.

QString nameIn(const QString& link) {
    // Cuts at the last comma: "a,b,17" gives "a,b", and idIn() gives 17.
    return link.left(link.lastIndexOf(','));
}

int idIn(const QString& link) {
    return link.section(',', -1).toInt();
}

} // namespace

ChatViewButtons::ChatViewButtons(Ref<Clip> ui, ChatViewSignalBus& signals) : _ui(std::move(ui)) {
    const auto offer = [this](const char* button, auto action) {
        addButton(this, _ui->clip(button), [this, action] {
            action();
            ui_visible(false);
        });
    };
    offer("btn_see", [this, &signals] { signals.see.dispatch(_id); });
    offer("btn_add", [this, &signals] { signals.addFriend.dispatch(_name); });
    offer("btn_chat", [this] { ChatViewSignalBus::privateChat.dispatch(_name); });
    // The window around the menu hides it on any press, so a press on the menu must not get that
    // far, or its buttons would vanish before the click.
    _ui->pointerDown.add({this, [](const PointerEvent& press) { press.stopPropagation(); }});
    ui_visible(false);
}

void ChatViewButtons::showView(Point point, const QString& name, int id) {
    _name = name;
    _id = id;
    // Moves the menu up if it would reach below the screen: with a screen 600 high and a menu of
    // 90, a tap at 550 places it at 510.
    _ui->setPosition(point.x, std::min(point.y, AppSettings::SCREEN_HEIGHT - _ui->height()));
    ui_visible(true);
}

ChatViewBig::ChatViewBig(Ref<Clip> ui, ChatViewSignalBus& signals)
    : _ui(std::move(ui)), _signals(signals), _messages(_ui->text("txt_chat")), _input(_ui->text("txt_send")),
      _selection(own<TextSelection>(_messages)), _buttons(own<ChatViewButtons>(_ui->clip("buttons"), signals)) {
    GameUtils::centerIt(*_ui);
    setVisible(false);
    _ui->pointerDown.add({this, [this] { _buttons->ui_visible(false); }});
    own<MCButton>(_ui->clip("btn_close"), signals.hideBigChat.relay(this));
    addButton(this, _ui->clip("btn_send"), &ChatViewBig::send);
    for (const char* toggle : {"btn_synthesize", "btn_world", "btn_faction", "btn_priChat", "btn_system"}) {
        // The channel is the number of toggles made so far, so the names above must stand in the
        // order of ChatChannel's values. showBottons() counts on the same order.
        const auto choose = [this, channel = ChatChannel(sizeOf(_toggles))] {
            _signals.changeChannel.dispatch(channel);
        };
        _toggles.push_back(own<MCToggle>(_ui->clip(toggle), Callback<bool>{this, choose}));
    }
    _input->inputRules().maxChars = MaxInput;
    _messages->link.add({this, &ChatViewBig::openButtons});
    _messages->wheel.add({this, [this](const PointerEvent& turn) { _selection->scrollBy(-turn.delta); }});
    showBottons(ChatChannel::Synthesize);
}

void ChatViewBig::setData(const ChatModel::Lines& lines) {
    if (!_ui->visible())
        return;
    // A selection refers to the text that is about to be replaced.
    _selection->clear();
    _messages->setHtml(markupOfLast(sizeOf(lines), lines, BigGuildTag));
    _messages->scrollToEnd();
}

void ChatViewBig::showBottons(ChatChannel channel) {
    for (int index = 0; index < sizeOf(_toggles); ++index)
        _toggles[index]->setCheck(ChatChannel(index) == channel);
    _ui->clip("channel")->gotoAndStop(channel == ChatChannel::Faction ? 2 : channel == ChatChannel::PriChat ? 3 : 1);
    // A change of channel drops the partner, and with it the "/name " at the start of the input.
    _partner.clear();
    resetInput();
}

void ChatViewBig::setPriChat(const QString& name) {
    // Has to come before the name is set: the mediator answers with showBottons(), which clears
    // `_partner`.
    _signals.changeChannel.dispatch(ChatChannel::PriChat);
    _partner = name;
    resetInput();
}

void ChatViewBig::setVisible(bool shown) {
    // The window must be visible before the signal goes out, because setData() ignores a hidden
    // one.
    _ui->setVisible(shown);
    if (shown)
        _signals.showBigOrSmall.dispatch();
    ChatViewSignalBus::showAndHideFram.dispatch(!shown);
}

void ChatViewBig::openButtons(const QString& link) {
    if (nameIn(link) != _selfName)
        _buttons->showView(_ui->pointer(), nameIn(link), idIn(link));
}

void ChatViewBig::send() {
    _signals.sendChat.dispatch(_input->text());
    // In a private chat this leaves "/name " in place, ready for the next message to the same
    // partner.
    resetInput();
}

void ChatViewBig::resetInput() {
    _input->setText(_partner.isEmpty() ? QString() : concat("/", _partner, " "));
}

// `_room` is measured before any line is laid out and remains the limit for the ticker's height,
// since setData() resizes the text itself.
ChatViewSmall::ChatViewSmall(Ref<Clip> ui, Point point, ChatViewSignalBus& signals)
    : _signals(signals), _area(ui->clip("small1")), _text(_area->text("txt_small")), _room(_text->boundsInParent()) {
    ui->setPosition(point);
    own<MCButton>(ui->clip("small0"), signals.showBigChat.relay(this));
    _text->link.add({this, &ChatViewSmall::talkTo});
}

void ChatViewSmall::setData(const ChatModel::Lines& lines) {
    if (!_area->visible())
        return;
    _text->setHtml(markupOfLast(TickerLines, lines, TickerGuildTag));

    // The text grows upwards, and covers no more of the map than it needs.
    constexpr double Margins = 6;
    // Measured after the new text is set. A text 40 high gets 46, and one that would exceed the
    // room gets the room's height and is scrolled to its end.
    const double height = std::min(_text->textHeight() + Margins, _room.height);
    for (const Ref<Node>& part : _area->children()) {
        part->setVisible(!lines.empty());
        part->setHeight(height);
        // Keeps the lower edge in place, so a change of height moves the upper one.
        part->setY(_room.bottom() - height);
    }
    _text->scrollToEnd();
}

void ChatViewSmall::setSamllChatVisible(bool shown) {
    setSmallTextVisible(shown);
    if (shown)
        _signals.showBigOrSmall.dispatch();
}

// A tap on the player's own name does nothing. For others the big window is shown first, and then
// privateChat sets its channel and partner.
void ChatViewSmall::talkTo(const QString& link) {
    if (nameIn(link) == _selfName)
        return;
    _signals.showBigChat.dispatch();
    ChatViewSignalBus::privateChat.dispatch(nameIn(link));
}

} // namespace kestu
