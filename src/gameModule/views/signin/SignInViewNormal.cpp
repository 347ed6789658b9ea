/*
 * Fills five rows of gifts for whichever tab is open. `loadNormalView` works out from the server's
 * state how each row stands, and sets its button, claimed mark, time left and contents by that. A
 * press goes through `getGift`, which uses the remembered tab to choose the kind of claim.
 */
#include "gameModule/views/signin/SignInViewNormal.h"

#include "gameModule/views/common/ItemTexts.h"
#include "gameModule/views/guide/GuideManage.h"
#include "libs/utils/MCButton.h"
#include "platform/display/TextField.h"
#include "utils/RewardRules.h"

namespace kestu {

using namespace GuideConst;
using namespace RewardRules;

namespace {

constexpr int SlotsPerRow = 4;

/// `Waiting` has a disabled button; `Counting` has none, and tells the time left.
enum class Gift { Due, Claimed, Waiting, Counting };

/// Row 0 is the leftmost of five digits, which the number lacks while it is 0.
bool isClaimed(int digits, int row) {
    // The zeros are put back on the left: 1000 becomes 01000, so row 1 is claimed and row 0 is
    // not. The row must be 0 to 4.
    return toText(digits).rightJustified(SignInRows, u'0').at(row) == u'1';
}

// The rows repeat every five sign-ins. A total of 7 with today signed claims rows 0 and 1 and
// leaves the rest waiting. A total of 10 shows five claimed rows if today is signed; otherwise a
// new round begins with row 0 due.
Gift dailyGift(const SocketSigninVO& state, int row) {
    const int next = state.total % SignInRows;
    if (state.today == 1)
        return row < next || next == 0 ? Gift::Claimed : Gift::Waiting;
    return row < next ? Gift::Claimed : row == next ? Gift::Due : Gift::Waiting;
}

Gift giftOf(SignInTab tab, const SocketSigninVO& state, int row) {
    if (tab == SignInTab::Daily)
        return dailyGift(state, row);
    if (tab == SignInTab::LoginDays)
        return isClaimed(state.stata, row) ? Gift::Claimed : row < state.datas ? Gift::Due : Gift::Waiting;
    // The times are in seconds. One not yet reached outranks the claim digits.
    if (timeArr[row] > state.onlineTime)
        return Gift::Counting;
    return isClaimed(state.onlineMask, row) ? Gift::Claimed : Gift::Due;
}

int firstGiftOf(SignInTab tab) {
    return tab == SignInTab::Daily ? FirstDailyGift : tab == SignInTab::LoginDays ? FirstLoginDayGift : FirstOnlineGift;
}

} // namespace

SignInViewNormal::SignInViewNormal(Ref<Clip> panel, SignInViewSignalBus& signals)
    : _panel(std::move(panel)), _signals(signals) {
    for (int index = 0; index < SignInRows; ++index) {
        // Row and slot clips are found by number, so the layout must hold items_0 to items_4, each
        // with item_0 to item_3.
        GiftRow row{.view = _panel->clip(concat("items_", index))};
        row.button = addButton(this, row.view->clip("b_get"), _presses.guard(this, [this, index] { getGift(index); }));
        for (int slot = 0; slot < SlotsPerRow; ++slot) {
            const Ref<Clip> view = row.view->clip(concat("item_", slot));
            row.slots.push_back({view, ItemCell(*view->clip("wpIcon"), view->clip("pzIcon"))});
        }
        _rows.push_back(std::move(row));
    }
    _panel->hide();
}

void SignInViewNormal::loadNormalView(SignInTab tab, const SocketSigninVO& state) {
    // Remembered for getGift, since a button knows its row but not its tab.
    _tab = tab;
    for (int index = 0; index < SignInRows; ++index) {
        const GiftRow& row = _rows[index];
        const Gift gift = giftOf(tab, state, index);
        _panel->clip(concat("mc", index))->gotoAndStop(tab == SignInTab::OnlineTime ? 2 : 1);
        showContents(row, firstGiftOf(tab) + index);

        // The claimed mark lies under the button.
        row.view->node("isGet")->setVisible(gift != Gift::Counting);
        row.button->setUseable(gift == Gift::Due).setVisible(gift == Gift::Due || gift == Gift::Waiting);
        // Whole minutes, rounded down: 800 seconds left read as 13 minutes, and the last 59
        // seconds as 0. The value is used only while the row is counting.
        const std::int64_t minutes = (std::int64_t{timeArr[index]} - state.onlineTime) / 60;
        row.view->text("txt_timelast")->setHtml(gift == Gift::Counting ? concat("<b>还剩", minutes, "分钟</b>") : "");
    }
    _panel->show();
}

// Each entry of `lbsj` gives an item's template and its count. Slots beyond the entries are hidden
// and skipped before the entry is read; entries beyond the fourth are not shown.
void SignInViewNormal::showContents(const GiftRow& row, int gift) {
    const std::vector<Cells> contents = config().getItem(gift)["lbsj"].entries();
    for (int index = 0; index < SlotsPerRow; ++index) {
        const auto& [view, cell] = row.slots[index];
        view->setVisible(index < sizeOf(contents));
        if (!view->visible())
            continue;
        const Row item = config().getItem(contents[index][0]);
        cell.show(item);
        ItemTexts::showName(*view->text("t_name"), item);
        view->text("t_num")->setText("X", contents[index][1]);
    }
}

void SignInViewNormal::getGift(int row) {
    guide().removeGuide2();
    if (!_tab)
        return;
    // Hiding the button bares the claimed mark at once, without waiting for the server's answer.
    _rows[row].button->setVisible(false);
    switch (*_tab) {
    // The daily claim names no row and sends 0.
    case SignInTab::Daily: return _signals.getData.dispatch(SocketSend33::SignIn, 0);
    case SignInTab::LoginDays: return _signals.getData.dispatch(SocketSend33::ClaimLoginDay, row);
    case SignInTab::OnlineTime: return _signals.getData.dispatch(SocketSend33::ClaimOnlineTime, row);
    }
}

void SignInViewNormal::showGuide(int step) {
    if (step == GUIDE_QD_1)
        guide().pointAt(step, DOWN, *_rows.front().button->view, {this, [this] { getGift(0); }});
}

} // namespace kestu
