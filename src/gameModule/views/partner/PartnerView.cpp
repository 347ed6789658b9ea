/*
 * Runs four panels of one layout, of which `showPanel` leaves one visible. The panels share a
 * signal bus and the data in `_team`: a panel dispatches an opening signal, and this view answers
 * by switching to the panel asked for. New data goes into `_team` first, and then the panels are
 * told to read it.
 */
#include "gameModule/views/partner/PartnerView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/services/OperateSoundPlay.h"
#include "gameModule/views/guide/GuideManage.h"
#include "gameModule/views/partner/PartnerViewAttribute.h"
#include "gameModule/views/partner/PartnerViewDetail.h"
#include "gameModule/views/partner/PartnerViewSurvey.h"
#include "gameModule/views/partner/PartnerViewUpgrade.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

using namespace GuideConst;

// These are the children's names in the layout, and also the keys that `showPanel` compares.
constexpr const char* Roster = "panel_survey";
constexpr const char* AttributeSheet = "panel_attribute";
constexpr const char* DetailSheet = "panel_detail";
constexpr const char* Feeding = "panel_upgrade";

} // namespace

PartnerView::PartnerView(PartnerMode mode, int position)
    : ZDBaseView(AssetPathHelper::uiPath("partnerInfo")), type(mode), checkId(position) {}

void PartnerView::prepare() {
    GameUtils::centerIt(*this);
    // The art lives only until the end of `prepare`, so a panel must copy the pictures it needs
    // later.
    const PartnerViewBitMapData art(*_ui);
    _survey = own<PartnerViewSurvey>(_ui->clip(Roster), signals, _team, art, type);
    _attribute = own<PartnerViewAttribute>(_ui->clip(AttributeSheet), signals, _team);
    _detail = own<PartnerViewDetail>(_ui->clip(DetailSheet), signals, _team, type == PartnerMode::Friend);
    _upgrade = own<PartnerViewUpgrade>(_ui->clip(Feeding), signals, _team, art);

    signals.doOpenSurvey.add({this, [this] { showPanel(Roster); }});
    signals.doOpenAttribute.add({this, [this] { showPanel(AttributeSheet); }});
    signals.doOpenDetail.add({this, [this] { showPanel(DetailSheet); }});
    signals.doOpenUpgrade.add({this, [this] { showPanel(Feeding); }});
    // A friend's team skips the roster and starts at the detail sheet of position 0.
    if (type == PartnerMode::Friend)
        signals.doOpenDetail.dispatch(0);
    else
        showPanel(Roster);
}

void PartnerView::onDispose() {
    playSound(Sound::Close);
}

// Compares text, so a name that is none of the four would hide every panel.
void PartnerView::showPanel(const QString& name) {
    for (const char* panel : {Roster, AttributeSheet, DetailSheet, Feeding})
        _ui->node(panel)->setVisible(name == panel);
}

// Uses `_survey`, so `prepare` must have run. The team is filled first because the roster shows
// what it holds.
void PartnerView::setData(const PartnerMap& partners, const ItemMap& items, int avatarId) {
    _team.showOwn(partners, items, avatarId);
    _survey->showFirstData();
}

void PartnerView::refreshParDataView() {
    _upgrade->refreshParView();
    _detail->refreshParView();
    _survey->refreshParData();
}

void PartnerView::checkFriend(const SocketRecive48& team) {
    _team.showOther(team);
    // A team that arrives early is only stored, as the panels do not exist yet. `prepare` then
    // dispatches the opening itself in `Friend` mode.
    if (isPrepared())
        signals.doOpenDetail.dispatch(0);
}

void PartnerView::playerExp_updata(int exp) {
    _upgrade->playerExp(exp);
}

// Steps 4 to 7 happen on the feeding panel, which must be open before the guide points into it.
// Steps 5 and 6 are passed on to that panel, and a step not listed goes to the roster.
void PartnerView::showGuide(int step) {
    switch (step) {
    case GUIDE_PARTNER_1:
    case GUIDE_PARTNER_2: guide().showGuide2(step); break;
    case GUIDE_PARTNER_4:
    case GUIDE_PARTNER_7:
        showFeedingForGuide();
        guide().showGuide2(step);
        break;
    case GUIDE_PARTNER_5:
    case GUIDE_PARTNER_6:
        showFeedingForGuide();
        _upgrade->showGuide(step);
        break;
    default: _survey->showGuide(step);
    }
}

void PartnerView::showFeedingForGuide() {
    // An open panel is left as it is, so that a new step does not start the feeding over.
    if (!_ui->node(Feeding)->visible())
        _survey->guideUpgrade();
}

} // namespace kestu
