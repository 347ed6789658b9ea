/*
 * Draws one partner's ten slots beside the spare items for the selected slot, and turns taps into
 * requests on `signals`. The wardrobe is stocked from the warehouse first, then tied to the
 * column's partner by loadOneselfEquip(), and showExplain() reads it last to fill the grid and the
 * details. Putting an item on or taking it off redraws nothing by itself; the result appears when
 * refreshEquip() is called after the warehouse has changed. While `_run` exists, a one-key run
 * steps through the slots and the item buttons stay hidden.
 */
#include "gameModule/views/changeEquip/ChangeEquipView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/models/packets/ItemPackets.h"
#include "commonModule/services/OperateSoundPlay.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/signals/ReinforcementViewSignalBus.h"
#include "gameModule/views/changeEquip/ChangeEquipStrips.h"
#include "gameModule/views/common/Figures.h"
#include "gameModule/views/common/ItemDetails.h"
#include "gameModule/views/guide/GuideManage.h"
#include "libs/utils/MCButton.h"
#include "utils/GameUtils.h"

namespace kestu {

using namespace GuideConst;

namespace {

constexpr Millis OneKeyPace = 500;

} // namespace

ChangeEquipView::ChangeEquipView(PartnerSlot opening)
    : ZDBaseView(AssetPathHelper::uiPath("changeEquip")), _opening(opening) {}

void ChangeEquipView::prepare() {
    GameUtils::centerIt(*this);
    addSlots();
    _details = own<AttributeListPanel>(_ui->clip("attributeList"));
    _grid = own<StorageGrid>(*_ui->clip("storageList"), _ui->text("txt_page"));
    _grid->tapped.add({this, &ChangeEquipView::pickStorage});
    _grid->doubleClicked.add(_wearing.guard(this, &ChangeEquipView::quickEquip));

    _strengthen = addButton(this, _ui->clip("btn_strengthen"), &ChangeEquipView::strengthen);
    _discharge = addButton(this, _ui->clip("btn_discharge"), _wearing.guard(this, &ChangeEquipView::toggleSelected));
    _equip = addButton(this, _ui->clip("btn_equip"), _wearing.guard(this, &ChangeEquipView::equip));
    _resolve = addButton(this, _ui->clip("btn_resolve"), _resolving.guard(this, &ChangeEquipView::resolve));
    addButton(this, _ui->clip("btn_all_equip"), &ChangeEquipView::allEquip);
    addButton(this, _ui->clip("btn_help"), signals.doOpenHelpView.relay(this));
    addButton(this, _ui->clip("btn_back"), &ChangeEquipView::back);
    addButton(this, _ui->clip("btn_close"), &ChangeEquipView::close);
}

void ChangeEquipView::addSlots() {
    const auto addSlot = [this](int type, const char* child, const char* name) {
        const Ref<Clip> view = _ui->clip(child);
        _slots.push_back({type, name, view, ItemCell(*view->clip("equipIcon"), view->clip("pzIcon"))});
        view->click.add({this, [this, type] { showExplain(type); }});
        // Goes through the same hold as the two buttons and the grid's double click, because a
        // second request for the same item would reverse the first.
        view->doubleClick.add({this, [this] { _wearing.press({this, &ChangeEquipView::quickEquip}); }});
    };
    addSlot(ItemType::Weapon, "equip_arm", "武器");
    addSlot(ItemType::Hat, "equip_hat", "帽子");
    addSlot(ItemType::Clothes, "equip_clothes", "衣服");
    addSlot(ItemType::Gaiter, "equip_gaiter", "护腿");
    addSlot(ItemType::Shoe, "equip_shoe", "鞋子");
    addSlot(ItemType::Girdle, "equip_girdle", "腰带");
    addSlot(ItemType::Glove, "equip_glove", "护手");
    addSlot(ItemType::Ring, "equip_ring", "戒指");
    addSlot(ItemType::Necklace, "equip_necklace", "项链");
    addSlot(ItemType::Pet, "equip_pet", "宠物");
}

// Keeps pointers to both maps, so they must outlive the view; refreshEquip() reads the warehouse
// through its pointer again.
void ChangeEquipView::setData(PartnerMap& partners, const ItemMap& warehouse) {
    _partners = &partners;
    _warehouse = &warehouse;
    _wardrobe.stock(warehouse);
    // Sorting has to come before the column is built, since the column knows its partners by their
    // place in the roster.
    if (_opening.sort)
        sortRoster(partners);

    _column = own<PartnerColumn>(_ui->clip("partnerList"), partners, _opening.index);
    _column->redrawn.add({this, &ChangeEquipView::showOpeningSlot});
    _column->switched.add({this, [this] {
                               loadOneselfEquip();
                               showExplain(ItemType::Weapon);
                           }});
    // The listeners above were added after the column was constructed, so the first drawing is
    // asked for directly.
    showOpeningSlot();
}

// Keeps the slot but not the choice in it: showExplain() goes back to the first page and selects
// the worn item, so a checked spare item is dropped.
void ChangeEquipView::refreshEquip() {
    _wardrobe.stock(*_warehouse);
    loadOneselfEquip();
    showExplain(_slotType);
}

void ChangeEquipView::showGuide(int step) {
    switch (step) {
    case GUIDE_EQUIP_1:
    case GUIDE_EQUIP_4:
    case GUIDE_QIAN_2:
    case GUIDE_QIAN_3: return guide().showGuide2(step);
    case GUIDE_EQUIP_2: return guide().pointAt(step, RIGHT, _grid->firstCell(), {this, [this] { pickStorage(0); }});
    case GUIDE_EQUIP_3:
        // Selects the first spare item beforehand, so that the button pointed at has something to
        // put on. pickStorage() would not do, as it removes the guide.
        showStorage(0);
        return guide().pointAt(step, UP, *_equip->view, _wearing.guard(this, &ChangeEquipView::equip));
    case GUIDE_QIAN_1:
        // The strengthening screen shows this step again, once it lies on top.
        if (parent()->children().back().get() == this)
            guide().pointAt(step, UP, *_strengthen->view, {this, &ChangeEquipView::strengthen});
        return;
    case GUIDE_EQUIP_5:
    case GUIDE_QIAN_4: return guide().pointAt(step, LEFT, *_ui->node("btn_close"), {this, &ChangeEquipView::close});
    }
}

void ChangeEquipView::showOpeningSlot() {
    loadOneselfEquip();
    // The opening slot is a last digit, so a digit d below the hat's type stands for the type d +
    // 10; the others are the type itself.
    showExplain(_opening.slot < ItemType::Hat ? _opening.slot + 10 : _opening.slot);
}

// Without a partner the wardrobe finds nothing worn and nothing spare, so all slots are drawn
// empty and the previous figure stays.
void ChangeEquipView::loadOneselfEquip() {
    const Ref<PartnerVO> partner = _partners->at(_column->selected());
    _wardrobe.setPartner(partner);
    for (const Slot& slot : _slots) {
        const Ref<ItemVO> worn = _wardrobe.worn(slot.type);
        slot.item.show(worn ? worn->row() : Row());
        slot.view->node("label")->setVisible(!worn);
        // Marks an empty slot that some spare item could fill. A filled slot gets no mark, even if
        // a better item is at hand.
        slot.view->node("tx")->setVisible(!worn && _wardrobe.improvement(slot.type));
    }
    // A new figure is taken from the pool only when the skin differs, not at each change of the
    // warehouse.
    if (partner && (!_figure || _figure->skin() != partner->skin())) {
        _figure = pool().create_ui_role(*_ui->clip("figure"));
        _figure->commission(partner->skin());
    }
}

// Selects a slot and resets whatever depended on the last one. The selection starts at the worn
// item, or at null if the slot is empty.
void ChangeEquipView::showExplain(int type) {
    playSound(Sound::Click);
    _slotType = type;
    for (const Slot& slot : _slots)
        slot.view->node("mark")->setVisible(slot.type == type);
    _grid->setItems(_wardrobe.spare(type));
    select(_wardrobe.worn(type));

    // A worn item can't be resolved from here; showStorage() enables the button once a spare one
    // is checked.
    _resolve->setUseable(false);
    _strengthen->setUseable(type != ItemType::Pet);
    hideItemButtons();
    _strengthen->setVisible(_selected && !_run);
    _discharge->setVisible(_selected && !_run);
}

void ChangeEquipView::showStorage(int index) {
    const Ref<ItemVO> item = _grid->check(index);
    if (!item)
        return;
    playSound(Sound::Click);
    select(item);
    _resolve->setUseable();
    _strengthen->setVisible(!_run);
    _equip->setVisible(!_run);
}

// A tap by the player ends the guide's step. showStorage() is kept apart from this so that
// showGuide() can check an item with the guide still up.
void ChangeEquipView::pickStorage(int index) {
    guide().removeGuide2();
    showStorage(index);
}

// Null is a valid choice and stands for an empty slot: the notice appears, the name is drawn from
// an empty row and the details are hidden.
void ChangeEquipView::select(Ref<ItemVO> item) {
    _selected = std::move(item);
    _ui->text("null_text")->setText(_selected ? "" : "这个部位没有装备");
    ItemTexts::showName(*_ui->text("txt_equip_name"), _selected ? _selected->row() : Row());
    if (_selected)
        _details->showEquipExplain(*_selected, _wardrobe.wornTemplates());
    else
        _details->hide();
}

void ChangeEquipView::equip() {
    guide().removeGuide2();
    toggleSelected();
}

// One request serves both directions: a selected worn item is taken off, a selected spare one is
// put on.
void ChangeEquipView::toggleSelected() {
    if (!_selected)
        return;
    playSound(Sound::Equip);
    signals.changeEquip.dispatch(_wardrobe.partnerId(), _selected->id, 0);
}

// Double clicks do nothing during the guide, because this way round would change the item without
// removing the guide's pointer as equip() does.
void ChangeEquipView::quickEquip() {
    if (!guide().getIsGuide())
        toggleSelected();
}

void ChangeEquipView::strengthen() {
    if (_selected)
        signals.openStrengthenView.dispatch(_selected->id);
    guide().removeGuide2(true);
}

void ChangeEquipView::resolve() {
    const auto confirmed = [this, asked = _selected] {
        // The warehouse may change while the question is open, so the item is looked up again by
        // id. If it was spare with stat 0 and now has stat 7, partner 7 wears it and nothing is
        // sent.
        const Ref<ItemVO> item = asked ? _warehouse->get(asked->id) : nullptr;
        if (!item || item->stat != asked->stat || item->rein_att != asked->rein_att)
            return;
        // Taken out before the answer comes, so that neither the grid's next filling nor a one-key
        // run offers it again. The next stock() goes by the warehouse once more.
        _wardrobe.remove(item->id);
        signals.resolveEquip.dispatch(item->id);
    };
    popups().ask("系统提示", "你确定要分解选中的道具吗？", {this, confirmed}, {"确定", "取消"});
}

void ChangeEquipView::back() {
    playSound(Sound::Close);
    signals.closeView.dispatch();
}

// Differs from back() in that it also asks for the bag to be closed.
void ChangeEquipView::close() {
    guide().removeGuide2();
    back();
    ReinforcementViewSignalBus::closeBagView.dispatch();
}

// Queues the slots that can be improved and leaves the work to the timer. The queue points into
// `_slots`, which therefore must not grow during a run. An empty queue still starts one, so that
// startEquip() can report that there was nothing to change.
void ChangeEquipView::allEquip() {
    _run = std::make_unique<OneKeyRun>();
    for (const Slot& slot : _slots) {
        if (_wardrobe.improvement(slot.type))
            _run->pending.push_back(&slot);
    }
    // The lock belongs to the run and goes when `_run` is reset.
    _run->lock = stage().lockInput(this);
    _pace.start(OneKeyPace, {this, &ChangeEquipView::startEquip});
    hideItemButtons();
}

void ChangeEquipView::startEquip() {
    if (!_run->pending.empty()) {
        const Slot& slot = *_run->pending.front();
        _run->pending.pop_front();
        showExplain(slot.type);
        // Asked again, because the warehouse may have changed since the slot was queued; if
        // nothing better is left, the slot is passed over.
        if (const Ref<ItemVO> best = _wardrobe.improvement(slot.type)) {
            _run->changedAny = true;
            playSound(Sound::Equip);
            signals.changeEquip.dispatch(_wardrobe.partnerId(), best->id, SocketSend7::OneKeyEquip);
            // showExplain() has just selected what the slot was wearing, so a null selection means
            // that it was empty.
            popups().info(slot.name, _selected ? "更换成功" : "装备成功");
        }
    }
    // Tested after the slot is handled, so the last one and the closing message share a tick:
    // three queued slots take three ticks, not four.
    if (_run->pending.empty()) {
        popups().info(_run->changedAny ? "一键换装完成" : "没有装备可以更换");
        _pace.stop();
        _run.reset();
    }
}

void ChangeEquipView::hideItemButtons() {
    for (const Ref<MCButton>& button : {_strengthen, _discharge, _equip})
        button->setVisible(false);
}

} // namespace kestu
