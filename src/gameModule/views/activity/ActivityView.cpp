/*
 * Builds the events screen and switches between its panels. The tabs stand for panels 2 to 7, and
 * both a tapped tab and the mediator go through refresh. That dispatches gotoPanel, which sets the
 * tab icons, and then hands the chosen panel the values it needs from the models. prepare must
 * have run before refresh, which uses the panels made there.
 */
#include "gameModule/views/activity/ActivityView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "gameModule/models/ActivityModel.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/models/ShopModel.h"
#include "gameModule/views/activity/ActivityPanels.h"
#include "gameModule/views/common/PictureSlot.h"
#include "libs/utils/MCButton.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

constexpr int TabCount = 6;

} // namespace

/// The plain and the selected icon of a panel's tab.
class TabIcon : public Object {
public:
    // Loads both pictures at once, so a change of tab only switches their visibility. For panel 2
    // they are "2_1" and "2_2".
    TabIcon(Clip& slot, int panel) : _panel(panel), _plain(loadItem(slot, 1)), _selected(loadItem(slot, 2)) {}

    void showFor(int chosenPanel) {
        _plain->setVisible(chosenPanel != _panel);
        _selected->setVisible(chosenPanel == _panel);
    }

private:
    Ref<PictureSlot> loadItem(Clip& slot, int frame) const {
        const auto icon = slot.add<PictureSlot>();
        icon->load(AssetPathHelper::iconPath("activity", concat(_panel, "_", frame)));
        return icon;
    }

    // Stays ahead of the icons: members are initialised in the order of declaration, and loadItem
    // reads this number.
    int _panel;
    Ref<PictureSlot> _plain, _selected;
};

ActivityView::ActivityView() : ZDBaseView(AssetPathHelper::uiPath("activity")) {}

void ActivityView::prepare() {
    GameUtils::centerIt(*this);
    addButton(this, _ui->clip("btn_close"), [this] { dispose(); });
    _tiers = own<TiredPanel>(_ui->clip("tiredPanel"), signals);
    _cards = own<CardPanel>(_ui->clip("cardPanel"), signals);
    _sale = own<OpenSalePanel>(_ui->clip("openSalePanel"), signals);
    _store = own<StorePanel>(_ui->clip("storePanel"), signals);

    for (int index = 1; index <= TabCount; ++index) {
        const int panel = index + 1;
        const Ref<Clip> slot = _ui->clip(concat("tabbar/tabar_", index));
        signals.gotoPanel.add({own<TabIcon>(*slot, panel).get(), &TabIcon::showFor});
        // A tab whose panel has no row in "czhd" keeps its icon but gets no button.
        if (config().table("czhd").find(panel))
            addButton(this, slot, [this, panel] { refresh(panel); });
    }
}

void ActivityView::refresh(int panel) {
    signals.gotoPanel.dispatch(panel);
    const ActivityModel& events = inject<ActivityModel>();
    const int recharge = inject<PlayerModel>().self()->recharge;
    const Row row = config().getCzhd(panel);
    switch (panel) {
    case TiredPanel::Number: return _tiers->setData(recharge, row["hdsj"], events.state());
    case CardPanel::Number: return _cards->setData(events.date1(), events.date2(), recharge);
    case OpenSalePanel::Number: return _sale->setData(row, inject<ShopModel>().restHash(), events.parterEndTime());
    case StorePanel::Number: return _store->setData(events.time(), events.goodsArr(), events.isbuyArr());
    // Panels 6 and 7 are not filled here; for them the signal above is all that happens.
    default: return;
    }
}

} // namespace kestu
