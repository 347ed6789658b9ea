/*
 * Fills a gallery of avatar forms and turns presses on it into requests to use a form, exchange
 * beads for it or buy more beads. `setData` and `refresh` keep pointers to the two item maps,
 * rebuild `_forms` and fill the cells; each turn of the strip fills them again from the same list.
 * A tap on a cell goes through `choose`, which sets `_chosen`, and the use button acts on that. No
 * count is changed here: requests leave through `_signals`, and the panel shows a new state when
 * `refresh` is next called.
 */
#include "gameModule/views/gameInfo/RoleBody.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/views/common/Dragging.h"
#include "gameModule/views/common/KeyItem.h"
#include "gameModule/views/common/PictureSlot.h"
#include "libs/utils/MCButton.h"
#include "platform/Numbers.h"
#include "platform/display/TextField.h"

namespace kestu {
namespace {

constexpr int PageClips = 3;
constexpr int CellsToAPage = 6;
constexpr double PageGap = 20;

} // namespace

AvatarItem::AvatarItem(Ref<Clip> clip, Callback<AvatarForm> chosen)
    : _ui(std::move(clip)), _portrait(_ui->clip("mc_con")->add<PictureSlot>()) {
    _portrait->setName("portrait");
    _portrait->setPosition(-10, -10);
    _ui->setHandCursor(true);
    // Reads `_form` at the moment of the click, so a cell that was filled again reports the form
    // it shows now.
    _ui->click.add({this, [this, chosen] { chosen(_form); }});
}

void AvatarItem::setDate(const AvatarForm& form, bool inUse, bool owned) {
    // The exchange stores the new form and hands back the old one, so the picture is loaded again
    // just when the avatar differs.
    if (std::exchange(_form, form).avatar != form.avatar)
        _portrait->load(AssetPathHelper::teamAvatarPath(form.avatar));
    _portrait->setAlpha(owned ? 1 : 0.5);
    _ui->node("mc_useing")->setVisible(inUse);
    _ui->text("txt_name")->setText(form.name);
    _ui->text("txt_gg")->setText(form.bonus);
    _ui->text("txt_xq")->setText("需求化身珠：", form.beads);
    _ui->node("txt_xq")->setVisible(!owned);
    _ui->show();
}

void AvatarItem::mark(int chosenAvatar) {
    // Frame 2 is the lit one. The test reads `_form`, so a cell must be filled before it is
    // marked.
    _ui->gotoAndStop(_form.avatar == chosenAvatar ? 2 : 1);
}

RoleBody::RoleBody(Ref<Clip> clip, GameInfoViewSignalbus& signals) : GameInfoPanel(std::move(clip), signals) {
    const Ref<Clip> strip = _ui->clip("pageGp/pages");
    for (int i = 0; i < PageClips * CellsToAPage; ++i) {
        // The quotient picks the page clip and the remainder its cell: `i` = 8 gives
        // page_1/item_2.
        _cells.push_back(own<AvatarItem>(strip->clip(concat("page_", i / CellsToAPage, "/item_", i % CellsToAPage)),
                                         Callback<AvatarForm>{this, &RoleBody::choose}));
    }
    _pages = own<PagedStrip>(_ui->node("pageGp"), strip,
                             PagedStrip::Options{.step = strip->node("page_0")->width() + PageGap,
                                                 .threshold = 100,
                                                 .seconds = 0.6,
                                                 .recycles = true,
                                                 .locksInput = true});
    _pages->showArrows(_ui->node("btn_pre"), _ui->node("btn_next"));
    _pages->turned.add({this, &RoleBody::fillPages});

    addButton(this, _ui->clip("btn_kq"), _presses.guard(this, &RoleBody::useOrExchange));
    addButton(this, _ui->clip("btn_add"), _presses.guard(this, &RoleBody::buyBeads));
    showOwnership(true);
}

void RoleBody::setData(const ItemMap& formItems, const ItemMap& bag, int avatar) {
    refresh(formItems, bag, avatar);
    showFigure(avatar);
}

void RoleBody::refresh(const ItemMap& formItems, const ItemMap& bag, int avatar) {
    _formItems = &formItems;
    _bag = &bag;
    _avatar = avatar;
    _ui->text("txt_hsz")->setText(Holding::of(_bag, Item::FormBead).count);

    _forms = AvatarForm::all();
    // Brings the form in use to the front and leaves the others in their configured order.
    std::ranges::stable_partition(_forms, [avatar](const AvatarForm& form) { return form.avatar == avatar; });
    // Rounds up, so 13 forms give 18 / 6 = 3 pages and 12 give 17 / 6 = 2. The count is set before
    // `fillPages`, which reads it back.
    _pages->setPageCount((sizeOf(_forms) + CellsToAPage - 1) / CellsToAPage);
    fillPages();

    // A chosen form keeps its description, but its ownership may have changed with the new items.
    // Without a choice the front form is described, and then just if it really is the one in use,
    // as the partition may have found no match.
    if (_chosen)
        showOwnership(Holding::of(_formItems, _chosen->item).count > 0);
    else if (!_forms.empty() && _forms.front().avatar == avatar)
        describe(_forms.front());
}

void RoleBody::fillPages() {
    _ui->text("txt_page")->setText(_pages->page() + 1, "/", _pages->pageCount());
    // `page()` counts from 0 and the first six cells belong to the page before. On page 2 the
    // cells start at form 6 and the visible ones at form 12; on page 0 they start at -6, and a
    // form with avatar 0 stands for an index outside the list.
    int index = (_pages->page() - 1) * CellsToAPage;
    for (const Ref<AvatarItem>& cell : _cells) {
        if (const AvatarForm form = elementAt(_forms, index++); form.avatar == 0)
            cell->hide();
        else
            cell->setDate(form, form.avatar == _avatar, hasEverOwned(form));
        cell->mark(_chosen ? _chosen->avatar : 0);
    }
}

bool RoleBody::hasEverOwned(const AvatarForm& form) const {
    // Looks at the template alone and not at the count, unlike the `Holding` tests that decide
    // whether a form can be used.
    return std::ranges::any_of(_formItems->values(), [&](const Ref<ItemVO>& item) { return item->tpl == form.item; });
}

void RoleBody::choose(const AvatarForm& form) {
    // A copy, so the choice survives `refresh` building `_forms` anew.
    _chosen = form;
    for (const Ref<AvatarItem>& cell : _cells)
        cell->mark(form.avatar);
    showOwnership(Holding::of(_formItems, form.item).count > 0);
    showFigure(form.avatar);
    describe(form);
}

void RoleBody::describe(const AvatarForm& form) {
    _ui->text("txt_fName")->setText(form.name);
    _ui->text("txt_qsxn")->setText(form.bonus);
}

void RoleBody::showOwnership(bool owned) {
    _ui->text("txt_zln")->setText(owned ? "已拥有" : "未拥有");
    _ui->text("txt_zln")->setColor(owned ? 0x00FF00 : 0xCC0000);
    _ui->text("btn_kq/txt_btnName")->setText(owned ? "使    用" : "购    买");
}

void RoleBody::showFigure(int avatar) {
    _figure = presentAvatar(*_ui->clip("mc_front"), avatar, {100, 270});
}

void RoleBody::useOrExchange() {
    if (!_chosen)
        return;
    // A held form is used from its last stack and costs nothing. Otherwise the beads are compared
    // with the price: 30 beads against a price of 50 end in the message, while exactly 50 go on to
    // the question.
    if (const Holding held = Holding::of(_formItems, _chosen->item); held.count > 0)
        return _signals.useItem.dispatch(held.lastStack);
    if (const std::int64_t beads = Holding::of(_bag, Item::FormBead).count; beads < _chosen->beads)
        return popups().info("你当前拥有化身珠", beads, "个,需要", _chosen->beads, "个!");
    // Takes the template by value, so the answer concerns the form that was asked about even if
    // `_chosen` changes meanwhile.
    const auto exchange = [this, tpl = _chosen->item] {
        _signals.byAndUseItem.dispatch(SocketSend6::Exchange, tpl, 1);
    };
    popups().ask("系统提示", "你未拥有当前化身", {this, exchange}, {"购买", "取消"});
}

void RoleBody::buyBeads() {
    const Row bead = config().getItem(Item::FormBead);
    popups().buy({.title = concat("购买", bead["djmc"]), .id = Item::FormBead, .price = goldPrice(bead)},
                 {this, [this](int tpl, int count) { _signals.byAndUseItem.dispatch(SocketSend6::Buy, tpl, count); }});
}

} // namespace kestu
