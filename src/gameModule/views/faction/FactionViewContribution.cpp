/*
 * Fills the cards of the contribution shop from the item table and lays them out on pages that
 * slide sideways. The goods are fixed, so prepare does all of this once. After that, a press only
 * dispatches buyGift with the item's id.
 */
#include "gameModule/views/faction/FactionViewContribution.h"

#include "commonModule/services/OperateSoundPlay.h"
#include "gameModule/models/ItemIds.h"
#include "gameModule/views/common/ItemCell.h"
#include "gameModule/views/faction/FactionLists.h"
#include "libs/utils/MCButton.h"
#include "platform/Numbers.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

constexpr int PagePack = 106'011'015;
constexpr int Elixir = 105'002'045;
constexpr int BeadPack = 106'004'001;

// An item's position here is the number of its card in the layout, from award0 to award7.
constexpr std::array Offers = {Item::RerollPill,         Item::DragonScale,   PagePack, Elixir, Item::HookBagExtension,
                               Item::WarehouseExtension, Item::RecruitToken2, BeadPack};
constexpr int OffersPerPage = 4;
constexpr double PageWidth = 920;

} // namespace

void FactionViewContribution::prepare() {
    GameUtils::centerIt(*this);
    addTabs(FactionTab::Contribution);
    const Ref<Clip> strip = _ui->clip("gxList/gxMC");
    for (int offer = 0; offer < sizeOf(Offers); ++offer)
        fillCard(*strip->clip(concat("page1/award", offer)), Offers[offer]);

    const auto pages = own<PagedStrip>(strip, strip,
                                       PagedStrip::Options{.step = PageWidth,
                                                           .threshold = 0,
                                                           .seconds = FactionSlideSeconds,
                                                           .pageSound = true,
                                                           .soundOnReturn = true});
    // Eight offers at four a page make 2 pages. The division drops a remainder, so the number of
    // offers has to stay a multiple of four, or the last cards would lie beyond the last page.
    pages->setPageCount(sizeOf(Offers) / OffersPerPage);
    pages->showArrows(_ui->node("gxList/btn_left"), _ui->node("gxList/btn_right"));
}

void FactionViewContribution::fillCard(const Clip& card, int tpl) {
    const Row item = config().getItem(tpl);
    card.text("txt_gxlb")->setText(item["djmc"]);
    card.text("txt_lbsm")->setText(item["djzbsm"]);
    // The price is the second field of the fourth entry in the item's dh column, so an item added
    // to Offers must have that entry.
    card.text("txt_dhds")->setText("贡献点:", item["dh"].list()[3].fields()[1]);
    ItemCell(*card.clip("wpIcon"), card.clip("pzIcon")).show(item);
    addButton(this, card.clip("btn_dh"), _presses.guard(this, [this, tpl] {
        playSound(Sound::Click);
        signals.buyGift.dispatch(tpl);
    }));
}

} // namespace kestu
