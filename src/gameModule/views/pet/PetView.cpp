#include "gameModule/views/pet/PetView.h"

#include "commonModule/helpers/AssetPathHelper.h"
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
    _art = {takeArt("icon_unactivated"), takeArt("icon_activated"), takeArt("info_unactivated"),
            takeArt("info_activated")};
}

Image PetView::takeArt(const char* child) {
    const Ref<Node> art = _ui->node(child);
    Image picture = art->capture();
    art->dispose();
    return picture;
}

void PetView::setData(const ItemMap& pets, const PartnerMap& roster) {
    own<PetInfoView>(_ui->clip("p_info"), signals, pets, roster, _art);
    own<PetTrainView>(_ui->clip("p_train"), signals, pets);
    own<PetUpgradeView>(_ui->clip("p_upgrade"), signals, pets, _art);
}

} // namespace kestu
