/*
 * Lets the player choose a bead by tier and element and order its making from beads one tier
 * lower. Opening, a tab press and fresh item data while visible all end in select, which stores
 * the target and redraws the tier's row and the recipe from _target and _beads. compoundLz turns
 * the stock into a purchase limit and hands the order to the popup.
 */
#include "gameModule/views/zhenfa/ZhenfaViewCompound.h"

#include "commonModule/views/PopupCreater.h"
#include "gameModule/views/common/ItemTexts.h"
#include "gameModule/views/common/TabRow.h"
#include "platform/display/TextField.h"

namespace kestu {
namespace {

// The order is that of Bead::element: the index serves both to draw a slot and, through the tab
// row, to say which element was pressed.
constexpr std::array<const char*, Bead::Elements> ElementSlots{"hlz", "mlz", "slz", "jlz", "tlz"};

Row rowOf(Bead bead) {
    return config().getItem(bead.tpl());
}

void showBead(const Clip& place, TextField& name, Bead bead) {
    // Elements count from 0 and frames from 1, while `pz` is used as a frame as it stands.
    place.clip("itemIcon")->gotoAndStop(bead.element + 1);
    place.clip("pzIcon")->gotoAndStop(rowOf(bead)["pz"].number());
    ItemTexts::showName(name, rowOf(bead));
}

} // namespace

ZhenfaViewCompound::ZhenfaViewCompound(Ref<Clip> view, ZhenfaViewSignalBus& signals)
    : _view(std::move(view)), _signals(signals) {}

void ZhenfaViewCompound::init() {
    _view->hide();
    own<MCButton>(_view->clip("btn_close"), _signals.closeView.relay(this));
    addButton(this, _view->clip("btn_back"), &ZhenfaViewCompound::back);
    addButton(this, _view->clip("b_hc"), _presses.guard(this, &ZhenfaViewCompound::compoundLz));

    std::vector<Ref<Clip>> tiers, elements;
    for (int tier = Bead::FirstMadeTier; tier < Bead::Tiers; ++tier)
        tiers.push_back(_view->clip(concat("b_", tier)));
    for (const char* slot : ElementSlots)
        elements.push_back(_view->clip(slot)->clip("Icon"));
    // Tabs count from 0 while the tiers on offer start at FirstMadeTier, so index 2 means
    // FirstMadeTier + 2; select subtracts the same offset on the way back. The element stays as it
    // was.
    const auto selectLZ = [this](int index) { select({Bead::FirstMadeTier + index, _target.element}); };
    _tiers = own<TabRow>(tiers, Callback<int>{this, selectLZ});
    _elements = own<TabRow>(elements, Callback<int>{this, [this](int element) { select({_target.tier, element}); }});

    _signals.doOpenCompound.add({this, &ZhenfaViewCompound::openHandle});
    _signals.sentItemViewData.add({this, &ZhenfaViewCompound::getData});
    _signals.plTips.add({this, [](const QString& text) { popups().alert("合成信息", text, {}, "确定"); }});
}

void ZhenfaViewCompound::openHandle(Bead target, ZhenfaPage openPage) {
    _openPage = openPage;
    _view->show();
    select(target);
}

void ZhenfaViewCompound::getData(const ItemMap& items) {
    _beads = BeadStock(items);
    // While hidden the panel only stores the counts; openHandle calls select and draws them then.
    if (_view->visible())
        select(_target);
}

void ZhenfaViewCompound::back() {
    _view->hide();
    (_openPage == ZhenfaPage::Exchange ? _signals.doOpenExchange : _signals.doOpenDeployment).dispatch();
}

void ZhenfaViewCompound::select(Bead target) {
    // Set first, since showTier and showCompound read _target and not the argument.
    _target = target;
    _tiers->select(target.tier - Bead::FirstMadeTier);
    _elements->select(target.element);
    showTier();
    showCompound();
}

void ZhenfaViewCompound::showTier() {
    for (int element = 0; element < Bead::Elements; ++element) {
        const Clip& slot = *_view->clip(ElementSlots[element]);
        const Bead bead{_target.tier, element};
        showBead(slot, *slot.text("t_name"), bead);
        slot.text("t_num")->setText("数量:", _beads.count(bead.tpl()));
    }
}

void ZhenfaViewCompound::showCompound() {
    const Bead material = _target.material();
    const QString name = rowOf(material)["djmc"].text();
    for (int place = 0; place < Bead::MaterialsEach; ++place)
        showBead(*_view->clip(concat("k_", place)), *_view->text(concat("t_", place)), material);
    showBead(*_view->clip("hck"), *_view->text("t_hc"), _target);
    _view->text("t_yl")->setText("银两:", _target.silver());
    _view->text("t_lz")->setText(name, ":", _beads.count(material.tpl()), "/", Bead::MaterialsEach);
    _view->text("t_cg")->setText("成功率", Bead::SuccessPercent, "%（失败将损失", Bead::LostOnFailure, "个", name,
                                 "）");
}

void ZhenfaViewCompound::compoundLz() {
    // Integer division counts whole batches: if a bead took 4 materials, 11 in stock would allow
    // 2. Less than one batch ends in a message, so the popup never opens with a limit of 0.
    const int most = _beads.count(_target.material().tpl()) / Bead::MaterialsEach;
    if (most < 1)
        return popups().info(rowOf(_target.material())["djmc"], "数量不足无法合成");
    popups().buy(
        {.title = "批量合成", .id = _target.tpl(), .price = _target.silver(), .limit = most, .type = Purchase::Silver},
        _signals.compoundLz.relay(this));
}

} // namespace kestu
