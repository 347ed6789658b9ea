/*
 * Shows the guild's figures, notice and members, and gives the player the buttons that his
 * position allows. Each record runs through showRecord, which finds the player among the members,
 * fills the list and the figures, and sets the buttons. Raising the renown, dissolving and
 * quitting first ask in a popup, and only the answer dispatches a signal or sends a request. A
 * leader who has just founded the guild is passed straight on to the join rule.
 */
#include "gameModule/views/faction/FactionViewInfo.h"

#include "commonModule/services/OperateSoundPlay.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/views/common/KeyItem.h"
#include "gameModule/views/faction/FactionMembers.h"
#include "libs/utils/MCButton.h"
#include "platform/Numbers.h"
#include "utils/GameUtils.h"
#include "utils/GuildRules.h"

namespace kestu {
namespace {

using enum SocketFactionMemberVO::Position;

constexpr int HighestLevel = 10;

struct RenownStep {
    const char* title;
    const char* terms;
};

// Indexed by the renown the guild has now: entry 0 describes the rise from renown 0 to 1. Bowls is
// read with the same index, so both lists need the same order.
constexpr std::array<RenownStep, GuildRules::Bowls.size()> RenownSteps = {{
    {"名门望族", "1.提升至名门望族需要消耗1个彩陶钵\n2.所有成员贡献提升至150%\n"
                 "3.所有成员银两贡献次数提升至2次\n4.所有成员兽魂贡献次数提升至3次"},
    {"一方霸主", "1.提升至一方霸主需要消耗1个琉璃钵\n2.所有成员贡献提升至200%\n"
                 "3.所有成员银两贡献次数提升至3次\n4.所有成员兽魂贡献次数提升至5次"},
    {"六界至尊 ", "1.提升至六界至尊需要消耗1个紫金钵\n2.所有成员贡献提升至250%\n"
                  "3.所有成员银两贡献次数提升至4次\n4.所有成员兽魂贡献次数提升至7次"},
}};

} // namespace

void FactionViewInfo::prepare() {
    GameUtils::centerIt(*this);
    addTabs(FactionTab::Info);
    _members = own<FactionMembers>(*_ui, signals);
    prepareNotice();
    addButton(this, _ui->clip("btn_renownUP"), _presses.guard(this, &FactionViewInfo::offerRenown));
    addButton(this, _ui->clip("btn_dissolve"), &FactionViewInfo::offerToDissolve);
    addButton(this, _ui->clip("btn_quit"), [this] {
        offerToLeave("退出宗派", "主动退出帮派将在24小时内不得申请加入其他宗派或者创建宗派。", "退出");
    });
    addButton(this, _ui->clip("btn_ranking"), [this] {
        signals.doOpenRanking.dispatch();
        closeSoon(this, signals);
    });
}

void FactionViewInfo::prepareNotice() {
    const Ref<Clip> panel = _ui->clip("noticeMC");
    const Ref<TextField> input = panel->text("txt_notice");
    input->inputRules().maxChars = GuildRules::LongestNotice;
    panel->hide();
    addButton(this, _ui->clip("btn_amend"), [panel] {
        playSound(Sound::Click);
        panel->show();
    });
    // Sends the text and closes the panel, but leaves the notice on the screen alone; that changes
    // when showRecord runs with a new record.
    addButton(this, panel->clip("btn_yes"), [this, panel, input] {
        playSound(Sound::Click);
        signals.factionHandle.dispatch({SocketSend40::SetNotice, input->text()});
        panel->hide();
    });
    addButton(this, panel->clip("btn_no"), [panel] {
        playSound(Sound::Click);
        panel->hide();
    });
}

void FactionViewInfo::showRecord() {
    const SocketFactionMemberVO* self = ownMember();
    // A player who is not found in the record counts as an ordinary member, which hides the
    // officers' buttons.
    const int position = self ? self->position : Member;
    _members->show(*_record, self);
    showFigures();
    showButtons(position);
    // The exchange resets the arrival before the signal goes out, so that another record coming
    // before this view closes does not open the next one twice.
    if (position == Leader && _arrival == FactionArrival::Founded) {
        signals.doOpenCheck.dispatch(std::exchange(_arrival, FactionArrival::Normal));
        closeSoon(this, signals);
    }
}

void FactionViewInfo::showFigures() {
    const FactionVO& guild = *_record;
    const SocketFactionMemberVO* self = ownMember();
    // Capped before the start of the level is looked up, so that beyond level 10 the experience
    // still counts from where level 10 begins.
    const int level = std::min(GuildRules::level(guild.contribution), HighestLevel);
    const std::int64_t start = GuildRules::expOfLevel(level);
    _ui->text("txt_notice")->setText(guild.notice);
    _ui->text("txt_facRanking")->setText("宗派排名:", guild.ranking);
    _ui->text("txt_facLevel")->setText("宗派等级:", level);
    _ui->text("txt_facExp")
        ->setText("宗派经验:", guild.contribution - start, "/", GuildRules::expOfLevel(level + 1) - start);
    _ui->text("txt_facName")->setText("宗派名称:", guild.factionName);
    _ui->text("txt_facNumP")->setText("宗派人数:", guild.member.size(), "/", GuildRules::memberCap(level));
    _ui->text("txt_facContributionP")->setText("我的贡献:", self ? toText(self->contribution) : QString());
    _ui->text("txt_facContribution")->setText("宗派贡献:", guild.contribution);
    // Frames count from 1, so renown 0 shows the first one.
    _ui->clip("renownMC")->gotoAndStop(guild.renown() + 1);
}

// The leader cannot quit, only dissolve. The renown button also goes away when the renown has
// reached the number of steps, as there is no further text or bowl to offer.
void FactionViewInfo::showButtons(int position) {
    const bool isOfficer = position == Leader || position == Deputy;
    _ui->node("btn_amend")->setVisible(isOfficer);
    _ui->node("btn_renownUP")->setVisible(isOfficer && _record->renown() < sizeOf(RenownSteps));
    _ui->node("btn_dissolve")->setVisible(isOfficer);
    _ui->node("btn_quit")->setVisible(position != Leader);
}

void FactionViewInfo::offerRenown() {
    // The bowl is 0 without a record, and nothing is offered then. The test has to stay ahead of
    // the lookup in RenownSteps, which reads the record unchecked.
    const int bowl = _record ? elementAt(GuildRules::Bowls, _record->renown()) : 0;
    if (bowl == 0)
        return;
    playSound(Sound::Click);
    const auto answered = [this, bowl](int button) {
        playSound(Sound::Click);
        if (button == PopupCreater::Ok)
            signals.useItem.dispatch(bowl);
    };
    const RenownStep& step = RenownSteps[_record->renown()];
    // Both labels lead to the same useItem signal, so no purchase is made here when the bowl is
    // missing.
    popups().confirm(step.title, step.terms, {this, answered},
                     {KeyItem(bowl).count() > 0 ? "提升" : "购买并提升", "取消"});
}

// Only a guild whose last member is the player himself gets as far as the question. Without a
// record the call goes on to offerToLeave, which returns at once.
void FactionViewInfo::offerToDissolve() {
    if (_record && _record->member.size() > 1)
        popups().info("宗派中还有其他成员，无法解散");
    else
        offerToLeave("解散帮派", "解散帮派后这个帮派将不再存在，是否解散。", "解散");
}

// Quitting and dissolving send the same request, Leave with the player's own id; only the texts of
// the popup differ.
void FactionViewInfo::offerToLeave(const QString& title, const QString& warning, const QString& verb) {
    if (!_record)
        return;
    const auto leave = [this] {
        request(SocketSend40::Leave, {_playerId});
        closeSoon(this, signals);
    };
    popups().ask(title, warning, {this, leave}, {verb, "取消"});
}

} // namespace kestu
