/*
 * Frames the sign-in gifts with a close button and three tabs, and leaves the rows to
 * SignInViewNormal. Each state from the server is kept in `_state` and decides which tabs show and
 * where they stand; choosing a tab then hands that state to the rows.
 */
#include "gameModule/views/signin/SignInView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/models/packets/SessionPackets.h"
#include "commonModule/services/OperateSoundPlay.h"
#include "gameModule/views/common/Badge.h"
#include "gameModule/views/common/TabRow.h"
#include "gameModule/views/guide/GuideManage.h"
#include "gameModule/views/signin/SignInViewNormal.h"
#include "utils/GameUtils.h"
#include "utils/RewardRules.h"

namespace kestu {

using namespace GuideConst;

namespace {

// Five decimal digits, one for each login-day row, with 1 for a claimed gift.
constexpr int AllClaimed = 11111;
constexpr double HalfTab = 80;

} // namespace

SignInView::SignInView() : ZDBaseView(AssetPathHelper::uiPath("signin")) {}

void SignInView::prepare() {
    GameUtils::centerIt(*this);
    addButton(this, _ui->clip("btn_close"), &SignInView::close);
    _rows = own<SignInViewNormal>(_ui->clip("panel_normal"), signals);

    const Ref<Clip> bar = _ui->clip("btn_tab");
    _tabs = own<TabRow>(*bar, std::initializer_list<const char*>{"b_qdjl", "b_lqcj", "b_zxjl"},
                        Callback<int>{this, [this](int index) { setBtnAndUI(static_cast<SignInTab>(index)); }});
    // Both places must be read before arrangeTabs first moves the tabs, as it reckons from them
    // ever after.
    _barX = bar->x();
    _loginDaysX = tab(SignInTab::LoginDays).x();
    tab(SignInTab::Daily).hide();
    tab(SignInTab::LoginDays).hide();
    arrangeTabs(false);
    playSound(Sound::Click);
}

Clip& SignInView::tab(SignInTab which) const {
    return _tabs->tab(static_cast<int>(which));
}

void SignInView::arrangeTabs(bool three) {
    _ui->node("btn_tab")->setX(three ? _barX : _barX - HalfTab);
    tab(SignInTab::LoginDays).setX(three ? _loginDaysX : tab(SignInTab::Daily).x());
}

// With 3 login days and claims 11000 the daily tab is hidden and the login days take its place.
// With 5 days and 11110 all three tabs show. At 11111 the login days go.
void SignInView::refreshView(const SocketSigninVO& state) {
    const bool first = !std::exchange(_state, state);
    const bool done = state.stata == AllClaimed;
    const bool newcomer = !done && state.datas < RewardRules::SignInRows;
    const bool loginDays = newcomer || state.stata < AllClaimed;
    tab(SignInTab::Daily).setVisible(!newcomer);
    tab(SignInTab::LoginDays).setVisible(loginDays);
    // When the login days go, the bar stays where it stood.
    if (loginDays)
        arrangeTabs(!newcomer);

    // Once the login days are done, a later state also redraws an open daily tab at once.
    if (first)
        setBtnAndUI(loginDays ? SignInTab::LoginDays : SignInTab::Daily);
    else if (done && _tabs->selected() == static_cast<int>(SignInTab::Daily))
        setBtnAndUI(SignInTab::Daily);
}

void SignInView::setBtnAndUI(SignInTab which) {
    _tabs->select(static_cast<int>(which));
    // Before the first state there is nothing to show, so only the tab is marked.
    if (_state)
        _rows->loadNormalView(which, *_state);
}

void SignInView::showInfo(const SocketRecive0& counts) {
    // Needs a count for every tab, in the order of SignInTab.
    for (int index = 0; index < _tabs->count(); ++index)
        showBadge(_tabs->tab(index), counts.signinList[index]);
}

void SignInView::showGuide(int step) {
    if (step == GUIDE_QD_2)
        guide().pointAt(step, LEFT, *_ui->node("btn_close"), {this, &SignInView::close});
    else
        _rows->showGuide(step);
}

void SignInView::close() {
    playSound(Sound::Close);
    signals.closeView.dispatch();
    guide().removeGuide2();
}

} // namespace kestu
