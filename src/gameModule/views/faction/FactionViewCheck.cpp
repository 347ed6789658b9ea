/*
 * Lists the join requests of the guild record, with an accept and a reject button on each row, and
 * edits the join rule in a panel of its own. Opening the tab queries the record if none is held;
 * showRecord then fills both the rule panel and the rows from it. The buttons only send requests:
 * a row stays as it is until showRecord runs again.
 */
#include "gameModule/views/faction/FactionViewCheck.h"

#include "commonModule/services/OperateSoundPlay.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/views/common/TabRow.h"
#include "gameModule/views/faction/FactionItems.h"
#include "gameModule/views/faction/FactionLists.h"
#include "platform/Numbers.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

/// The join rule that asks for a combat power and a level.
constexpr int ByStrength = 2;

// The limit on digits also keeps toInt in saveRule in range: eight digits reach 99,999,999 at
// most, which fits an int.
Ref<TextField> numberInput(Ref<TextField> field, int digits) {
    field->inputRules().restrict = "0-9";
    field->inputRules().maxChars = digits;
    field->setText("");
    return field;
}

} // namespace

void FactionViewCheck::prepare() {
    GameUtils::centerIt(*this);
    addTabs(FactionTab::Check);
    // Taken before the rows are made, since fillRow puts it on both buttons of each row.
    _skin = takeButtonSkin(*_ui);
    _rows = own<FactionRows>(*_ui, FactionRows::Options{.origin = {24, 134}, .tapsSettle = true},
                             Callback<Container*, int>{this, &FactionViewCheck::fillRow});
    addButton(this, _ui->clip("btn_all_yes"), [this] { answerAll(SocketSend40::Accept); });
    addButton(this, _ui->clip("btn_all_no"), [this] { answerAll(SocketSend40::Reject); });
    prepareRule();
}

void FactionViewCheck::prepareRule() {
    _rulePanel = _ui->clip("setMC");
    _rulePanel->hide();
    // The callback is empty because a choice counts only when saveRule reads it through
    // selected().
    _rules = own<TabRow>(*_rulePanel, std::initializer_list<const char*>{"gou1", "gou2", "gou3"}, Callback<int>());
    _leastPower = numberInput(_rulePanel->text("txt_zl"), 8);
    _leastLevel = numberInput(_rulePanel->text("txt_dj"), 3);
    addButton(this, _ui->clip("btn_set"), [this] { _rulePanel->show(); });
    addButton(this, _rulePanel->clip("btn_back"), [this] { _rulePanel->hide(); });
    addButton(this, _rulePanel->clip("btn_save"), &FactionViewCheck::saveRule);
}

void FactionViewCheck::opened() {
    if (!_record)
        query();
    else if (_arrival == FactionArrival::Founded)
        _rulePanel->show();
}

void FactionViewCheck::showRecord() {
    _rules->select(_record->check);
    // Under another rule the two fields keep what they last held, since the record's limits apply
    // to this one alone.
    if (_record->check == ByStrength) {
        _leastPower->setText(_record->checkzl);
        _leastLevel->setText(_record->checkdj);
    }
    _rows->showFromStart(sizeOf(_record->request));
    _ui->node("noRequests")->setVisible(_record->request.empty());
}

void FactionViewCheck::fillRow(Container* row, int index) {
    const SocketFactionRequestVO& applicant = _record->request[index];
    // Captures the applicant's id by value, not the row's index, so that a press still answers
    // this player after a new record has replaced the list.
    const auto answer = [this, id = applicant.palyerId](SocketSend40::Act act) {
        return Callback<>{this, [this, act, id] { request(act, {id}); }};
    };
    row->add<FactionItemType3>(applicant);
    row->add<BitmapButton>(Point{700, 42}, _skin, answer(SocketSend40::Accept), buttonLabel("同  意"));
    row->add<BitmapButton>(Point{840, 42}, _skin, answer(SocketSend40::Reject), buttonLabel("拒  绝"));
}

void FactionViewCheck::answerAll(SocketSend40::Act act) {
    playSound(Sound::Click);
    if (!_record)
        return;
    std::vector<int> ids;
    for (const SocketFactionRequestVO& applicant : _record->request)
        ids.push_back(applicant.palyerId);
    request(act, ids);
}

// Sends the rule with its two limits: rule 2 with 50000 and 30 goes out as {2, 50000, 30}, any
// other choice as {rule, 0, 0}. A negative selection sends nothing and just closes the panel. An
// empty field returns early, so the panel stays open for the player to fill it in.
void FactionViewCheck::saveRule() {
    const int rule = _rules->selected();
    if (rule == ByStrength) {
        if (_leastPower->text().isEmpty() || _leastLevel->text().isEmpty())
            return popups().info("请输入文本框输入条件~~");
        request(SocketSend40::SetJoinRule, {rule, _leastPower->text().toInt(), _leastLevel->text().toInt()});
    } else if (rule >= 0) {
        request(SocketSend40::SetJoinRule, {rule, 0, 0});
    }
    _rulePanel->hide();
}

} // namespace kestu
