/*
 * Frames the shop: five tabs are mapped onto four panels that share the frame's signals. Tab
 * presses and selectStartTab both end in selectTab, which shows one panel with its bottom strip
 * and hides the rest. prepare chooses no tab itself, so the first request for data waits for
 * selectStartTab.
 */
#include "gameModule/views/shop/ShopView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/services/OperateSoundPlay.h"
#include "gameModule/views/common/TabRow.h"
#include "gameModule/views/guide/GuideManage.h"
#include "gameModule/views/shop/ShopViewCA.h"
#include "gameModule/views/shop/ShopViewLG.h"
#include "gameModule/views/shop/ShopViewLJ.h"
#include "gameModule/views/shop/ShopViewZX.h"
#include "utils/GameUtils.h"

namespace kestu {

using namespace GuideConst;

namespace {

// The values are the positions of the buttons in the list given to TabRow, so both must keep the
// same order.
enum Tab { MallTab, LimitedTab, RefineTab, RecruitTab, WheelTab };

} // namespace

ShopView::ShopView(ShopStart start) : ZDBaseView(AssetPathHelper::uiPath("shop")), _start(start) {}

void ShopView::prepare() {
    GameUtils::centerIt(*this);
    _mall = own<ShopViewCA>(_ui->clip("cans"), signals);
    _recruiting = own<ShopViewZX>(_ui->clip("zxns"), signals);
    _refinery = own<ShopViewLJ>(_ui->clip("ljbk"), signals);
    _wheel = own<ShopViewLG>(_ui->clip("lgwk"), signals);
    // The mall is missing here because its constructor already hides it.
    _refinery->setVisible(false);
    _recruiting->setVisible(false);
    _wheel->setVisible(false);
    _ui->node("bottom_zx")->hide();
    _ui->node("bottom_lg")->hide();

    const auto pressTab = [this](int tab) {
        // Only a press by the player removes the guide's hint; selectStartTab leaves it alone.
        guide().removeGuide2();
        selectTab(tab);
    };
    _tabs = own<TabRow>(*_ui, std::initializer_list<const char*>{"btn_ca", "btn_xj", "btn_lj", "btn_zxns", "btn_lgwk"},
                        Callback<int>{this, pressTab});
    addButton(this, _ui->clip("btn_close"), &ShopView::close);
}

void ShopView::selectStartTab() {
    switch (_start) {
    case ShopStart::Default:
    case ShopStart::Recruit: return selectTab(RecruitTab);
    case ShopStart::Refine: return selectTab(RefineTab);
    case ShopStart::Wheel: return selectTab(WheelTab);
    // The shop then opens with no tab selected and its panels hidden.
    case ShopStart::None: return;
    }
}

// Handles the steps that point at the frame's own buttons; other steps belong to the recruiting
// panel.
void ShopView::showGuide(int step) {
    if (step == GUIDE_SHOP_3)
        guide().pointAt(step, DOWN, _tabs->tab(WheelTab));
    else if (step == GUIDE_SHOP_5)
        guide().pointAt(step, LEFT, *_ui->node("btn_close"), {this, &ShopView::close});
    else
        _recruiting->showGuide(step);
}

void ShopView::selectTab(int tab) {
    playSound(Sound::Click);
    _tabs->select(tab);
    // One panel serves two tabs, told apart by the mode. For the remaining tabs the mode passed is
    // Limited, which has no effect, as a hidden mall does not read it.
    _mall->setVisible(tab == MallTab || tab == LimitedTab, tab == MallTab ? ShopViewCA::Mall : ShopViewCA::Limited);
    _refinery->setVisible(tab == RefineTab);
    _recruiting->setVisible(tab == RecruitTab);
    _wheel->setVisible(tab == WheelTab);
    _ui->node("bottom_zx")->setVisible(tab == RecruitTab);
    _ui->node("bottom_lg")->setVisible(tab == WheelTab);
}

// Serves both the button and the guide step that points at it, so the hint is removed either way.
void ShopView::close() {
    signals.closeShopView.dispatch();
    guide().removeGuide2();
}

} // namespace kestu
