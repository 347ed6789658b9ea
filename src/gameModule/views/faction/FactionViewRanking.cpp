/*
 * Lists the guilds, where a player without one can apply or found his own, and passes a member on
 * to the guild's main screen. setData is told the player's guild and either hands over or shows
 * the list, then asks for the guilds, which getData puts into rows. Founding only notes the
 * arrival and sends the request; the hand-over follows when setData is called with the guild's
 * name.
 */
#include "gameModule/views/faction/FactionViewRanking.h"

#include "commonModule/services/OperateSoundPlay.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/views/common/LayoutArt.h"
#include "gameModule/views/faction/FactionItems.h"
#include "gameModule/views/faction/FactionLists.h"
#include "gameModule/views/faction/FactionNames.h"
#include "gameModule/views/faction/FactionTabs.h"
#include "libs/utils/MCButton.h"
#include "platform/Numbers.h"
#include "utils/GameUtils.h"
#include "utils/GuildRules.h"

namespace kestu {

FactionViewRanking::FactionViewRanking(Mode mode)
    : ZDBaseView(AssetPathHelper::uiPath("factionRanking")), _mode(mode) {}

void FactionViewRanking::prepare() {
    // Stays hidden until setData knows whether the player has a guild, so that a member who is
    // passed on does not see the list flash up.
    _ui->hide();
    _applySkin = takeButtonSkin(*_ui);
    _appliedStamp = takePicture(*_ui, "bm_mc");
    _rows = own<FactionRows>(
        *_ui,
        FactionRows::Options{
            .origin = {4, 150}, .background = "facInfoMC", .up = "b_up", .down = "b_down", .tapsSettle = true},
        Callback<Container*, int>{this, &FactionViewRanking::fillRow});
    own<MCButton>(_ui->clip("btn_close"), signals.closeView.relay(this));
    addButton(this, _ui->clip("btn_back"), [this] { handOver(FactionArrival::Normal); });
    prepareFounding();
}

void FactionViewRanking::prepareFounding() {
    const Ref<Clip> dialog = _ui->clip("kslpMC");
    const Ref<TextField> name = dialog->text("txt_facName");
    // The leading ^ turns the set round: these characters, blanks included, are the ones that
    // cannot be typed.
    name->inputRules().restrict = "^ \t@#!$%&";
    dialog->hide();
    addButton(this, _ui->clip("btn_kslp"), [dialog, name] {
        playSound(Sound::Click);
        dialog->show();
        name->setText(randomFactionName());
    });
    addButton(this, dialog->clip("btn_random"), [name] {
        playSound(Sound::SwitchPage);
        name->setText(randomFactionName());
    });
    addButton(this, dialog->clip("btn_no"), [dialog] {
        playSound(Sound::SwitchPage);
        dialog->hide();
    });
    addButton(this, dialog->clip("btn_yes"), &FactionViewRanking::found);
}

// Either notice returns before anything is sent and leaves the dialog open, so that the name can
// be changed.
void FactionViewRanking::found() {
    playSound(Sound::SwitchPage);
    const QString name = _ui->text("kslpMC/txt_facName")->text();
    if (name.size() > GuildRules::LongestName)
        return popups().info(config().getLang("FACTION_NAME_LONG"));
    if (name.isEmpty())
        return popups().info(config().getLang("FACTION_NAME_NULL"));
    // Kept until setData hands it over, so that the next screen knows that the guild is new.
    _arrival = FactionArrival::Founded;
    signals.factionHandle.dispatch({SocketSend40::Create, name});
    _ui->node("kslpMC")->hide();
}

void FactionViewRanking::setData(const QString& factionName) {
    const bool isMember = !factionName.isEmpty();
    _ui->node("t_exp")->setX(isMember ? 126 : 226);
    if (isMember)
        _ui->node("btn_kslp")->hide();

    // Only the Entry mode passes a member on; in another mode he may look at the list. The view is
    // placed and shown once, so later calls just refresh the list.
    if (isMember && _mode == Entry) {
        handOver(_arrival);
    } else if (!_ui->visible()) {
        _ui->node("btn_back")->hide();
        GameUtils::centerIt(*this);
        _ui->show();
    }
    signals.factionHandle.dispatch({SocketSend40::List});
}

// Only the first call gets through. setData may be called again before the view has closed, and
// the main screen would then be opened twice.
void FactionViewRanking::handOver(FactionArrival arrival) {
    if (std::exchange(_handedOver, true))
        return;
    signals.doOpenInfo.dispatch(arrival);
    closeSoon(this, signals);
}

// The list is kept because the rows are filled from it by index, and applyFac later changes it in
// place.
void FactionViewRanking::getData(const std::vector<SocketFactionListVO>& guilds) {
    _guilds = guilds;
    _rows->show(sizeOf(_guilds));
}

// Marks the guild in the held list, so that its row turns from button to stamp without another
// query. A name that is not in the list marks nothing.
void FactionViewRanking::applyFac(const QString& factionName) {
    const auto guild = std::ranges::find(_guilds, factionName, &SocketFactionListVO::factionName);
    if (guild != _guilds.end())
        guild->request = 1;
    _rows->show(sizeOf(_guilds));
}

void FactionViewRanking::fillRow(Container* row, int index) {
    constexpr Point ActionPlace{896, 36};
    const SocketFactionListVO& guild = _guilds[index];
    row->add<FactionItemType1>(index + 1, guild);
    // A guild already applied to gets the stamp in the button's place, and the return keeps the
    // button from being added too.
    if (guild.request == 1) {
        const Ref<Bitmap> stamp = row->add<Bitmap>(_appliedStamp);
        stamp->setName("bm_mc");
        stamp->centerOn(ActionPlace);
        return;
    }
    // The name is copied into the callback, so that a press does not depend on the list, which
    // getData may have replaced by then.
    const Callback<> apply{this, [this, name = guild.factionName] {
                               playSound(Sound::Click);
                               signals.factionHandle.dispatch({SocketSend40::Apply, name});
                           }};
    // A guild at its cap counts as full: if its level allows 30 members, the thirtieth makes this
    // true.
    const bool full = guild.people >= GuildRules::memberCap(GuildRules::level(guild.factionExp));
    row->add<BitmapButton>(ActionPlace, _applySkin, apply, buttonLabel("申  请"), _mode != Entry || full);
}

} // namespace kestu
