/*
 * Fills the rows of the social centre's lists and turns presses on their buttons into signals. A
 * press reads the record the row holds at that moment, so a row can be given another record
 * without binding its buttons again. Mails and reports share the same two buttons for different
 * actions, so the captions and the press handlers must agree on the mail's type.
 */
#include "gameModule/views/socialize/SocializeRows.h"

#include "gameModule/views/common/TimeText.h"
#include "libs/utils/MCButton.h"
#include "platform/Numbers.h"
#include "platform/display/TextField.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

/// A button without a label is hidden.
struct MailCaptions {
    QString kind;
    QString first;
    QString second;
};

// Fields left out stay empty, and draw hides a button whose caption is empty. A dungeon or arena
// report thus offers the replay alone.
MailCaptions captionsOf(const MailVO& mail) {
    switch (mail.type) {
    case MailVO::PlunderReport: return {"掠 夺", "战斗回放", "加为仇敌"};
    case MailVO::DungeonReport: return {"副 本", "战斗回放"};
    case MailVO::ArenaReport: return {"竞技场", "战斗回放"};
    default:
        if (mail.content.lastIndexOf("好友") > 0)
            return {"系 统", "加为好友", "查   看"};
        return {"系 统"};
    }
}

// Frames count from 1, so level 0 stops on frame 1 and level 3 on frame 4.
void showVip(const Clip& row, int level) {
    row.clip("mc_vip")->gotoAndStop(cut(level + 1.0));
}

} // namespace

FightItem::FightItem(Ref<Clip> ui, SocializeViewSignalBus& signals) : SocializeRow(std::move(ui), signals) {
    addButton(this, _ui->clip("btn_zdhf"), &FightItem::pressFirst);
    addButton(this, _ui->clip("btn_jwcd"), &FightItem::pressSecond);
}

void FightItem::draw() {
    const MailVO& mail = *_record;
    const MailCaptions captions = captionsOf(mail);
    _ui->text("txt_currName")->setText(captions.kind);
    _ui->text("btn_zdhf/btn_txt01")->setText(captions.first);
    _ui->text("btn_jwcd/btn_txt02")->setText(captions.second);
    _ui->node("btn_zdhf")->setVisible(!captions.first.isEmpty());
    _ui->node("btn_jwcd")->setVisible(!captions.second.isEmpty());

    _ui->text("txt_msg")->setText(mail.content);
    // A time of 0 leaves the field blank instead of showing an age.
    _ui->text("txt_rece_time")->setText(mail.time == 0 ? QString() : ageText(mail.time));
    // Frame 2 marks a win and frame 3 a loss; any other result takes frame 1.
    _ui->clip("item_border")->gotoAndStop(mail.result == MailVO::Won ? 2 : mail.result == MailVO::Lost ? 3 : 1);
}

// Must match the first caption of captionsOf: a system mail befriends the player it names, while a
// report plays the fight that dynamic_value identifies.
void FightItem::pressFirst() {
    if (_record->type == MailVO::System)
        _signals.friendTake.dispatch(SocketSend44::AddFriend, _record->name);
    else
        _signals.checkReport.dispatch(_record->dynamic_value);
}

// Of the reports only the plunder one labels this button, so the second branch serves to add an
// enemy.
void FightItem::pressSecond() {
    if (_record->type == MailVO::System)
        _signals.playerInfo.dispatch(_record->target);
    else
        _signals.friendTake.dispatch(SocketSend44::AddEnemy, _record->name);
}

FriendItem::FriendItem(Ref<Clip> ui, SocializeViewSignalBus& signals) : SocializeRow(std::move(ui), signals) {
    addButton(this, _ui->clip("btn_tallk"), [this] {
        _signals.talk.dispatch(_record->name);
        _signals.closeSocialView.dispatch();
    });
    addButton(this, _ui->clip("btn_shanchu"),
              [this] { _signals.removeRelation.dispatch(SocialTab::Friends, Ref<Record>(_record)); });
    addButton(this, _ui->clip("btn_search"), [this] { _signals.playerInfo.dispatch(_record->id); });
    addButton(this, _ui->clip("btn_liwu"), [this] { _signals.songhua.dispatch(_record); });
    addButton(this, _ui->clip("btn_qiecuo"), [this] { _signals.qiecuo.dispatch(_record->id); });
}

void FriendItem::draw() {
    // An empty name gives an empty field rather than a bare pair of brackets.
    _ui->text("txt_name")->setText(_record->name.isEmpty() ? QString() : concat("【", _record->name, "】"));
    _ui->text("txt_dj")->setText("等级:", _record->level, "   善缘值:", GameUtils::setNumberText(_record->shanyuan));
    showVip(*_ui, _record->vip);
}

EnemyItem::EnemyItem(Ref<Clip> ui, SocializeViewSignalBus& signals) : SocializeRow(std::move(ui), signals) {
    addButton(this, _ui->clip("btn_fuchou"), [this] { _signals.fuchou.dispatch(_record->id); });
    addButton(this, _ui->clip("btn_shanchu"),
              [this] { _signals.removeRelation.dispatch(SocialTab::Enemies, Ref<Record>(_record)); });
    addButton(this, _ui->clip("btn_search"), [this] { _signals.playerInfo.dispatch(_record->id); });
}

void EnemyItem::draw() {
    _ui->text("txt_name")->setText(_record->name);
    _ui->text("txt_vip")->setText("vip", _record->vip, "  等级:", _record->level);
}

FriendAddItem::FriendAddItem(Ref<Clip> ui, SocializeViewSignalBus& signals) : SocializeRow(std::move(ui), signals) {
    _befriend = addButton(this, _ui->clip("btn_jiejiao"), [this] {
        // Disabled before the request goes out, so a second press cannot repeat it; draw enables
        // the button again when the row is given a record.
        _befriend->setUseable(false);
        _signals.friendTake.dispatch(SocketSend44::AddFriend, _record->name);
    });
}

void FriendAddItem::draw() {
    _ui->text("txt_name")->setText(_record->name);
    _ui->text("txt_syz")->setText("善缘值：", _record->shanyuan);
    _ui->text("txt_level")->setText("等级：", _record->level);
    showVip(*_ui, _record->vip);
    _befriend->setUseable(true);
}

} // namespace kestu
