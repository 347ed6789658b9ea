/*
 * Assembles the pet screen: prepare sets up its buttons and the entry pictures, and setData then
 * creates the three panels, which reach one another only through `signals`.
 */
#include "gameModule/views/pet/PetView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "gameModule/views/common/LayoutArt.h"
#include "gameModule/views/pet/PetInfoView.h"
#include "gameModule/views/pet/PetTrainView.h"
#include "gameModule/views/pet/PetUpgradeView.h"
#include "libs/utils/MCButton.h"
#include "utils/GameUtils.h"

namespace kestu {

PetView::PetView() : ZDBaseView(AssetPathHelper::uiPath("pet")) {}

void PetView::prepare() {
    GameUtils::centerIt(*this);
    own<MCButton>(_ui->clip("b_close"), signals.close.relay(this));
    own<MCButton>(_ui->clip("b_help"), signals.help.relay(this));
    // The order must match the fields of `PetResources`.
    _art = {takePicture(*_ui, "icon_unactivated"), takePicture(*_ui, "icon_activated"),
            takePicture(*_ui, "info_unactivated"), takePicture(*_ui, "info_activated")};
}

void PetView::setData(const ItemMap& pets, const PartnerMap& roster) {
    // The panels keep references to the maps and to `_art`, so these must outlive them, and `_art`
    // must be filled before the lists make entries.
    own<PetInfoView>(_ui->clip("p_info"), signals, pets, roster, _art);
    own<PetTrainView>(_ui->clip("p_train"), signals, pets);
    own<PetUpgradeView>(_ui->clip("p_upgrade"), signals, pets, _art);
}

} // namespace kestu
