/*
 * Draws partners or souls as pages of four cards and turns presses on them into signals. Tab
 * changes, page turns and refreshes all end in showContent(), which throws the cards away and
 * builds them anew from _partners or _souls around the strip's current page. The soul list must
 * therefore be filled, and the page chosen, before it runs. Card buttons mostly remember an index
 * into those lists, which the actions look up again when pressed. _zfParId links a trip to the
 * formation screen with the refresh that follows it.
 */
#include "gameModule/views/partner/PartnerViewSurvey.h"

#include "commonModule/services/OperateSoundPlay.h"
#include "gameModule/views/common/Dragging.h"
#include "gameModule/views/common/Figures.h"
#include "gameModule/views/common/Flash.h"
#include "gameModule/views/common/KeyItem.h"
#include "gameModule/views/common/Profession.h"
#include "gameModule/views/common/TabRow.h"
#include "gameModule/views/guide/GuideManage.h"
#include "gameModule/views/partner/AscensionPopup.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

using namespace GuideConst;

constexpr int CardsPerPage = 4;
constexpr double CardGap = 10;
// How far the strip travels per page. addCard() spaces cards by the width of their art plus
// CardGap, so a change to either needs a look at this number too.
constexpr double PageStep = 878;
constexpr double FigureScale = 0.82;
constexpr Millis ComposeTime = 1300;

/// What being deployed adds to a partner's `price`.
constexpr std::int64_t DeployedPrice = 100'000'000'000;

// Places on a card.
constexpr Point Feet{105, 209};
constexpr Point TopLeft{37, 76};
constexpr Point TopRight{173, 76};
constexpr Point Middle{105, 224};
constexpr Point Foot{105, 362};

BitmapButton::Label buttonLabel(const QString& text) {
    return {.text = text, .colors = {0xFFFFFF, 0xFFFCB5, 0xE1E1E1}};
}

Node& addFigure(Container& card, int skin) {
    Lease<UIRole> lease = pool().create_ui_role(card);
    UIRole& figure = lease->commission(skin, Feet);
    figure.setScale(FigureScale);
    // Detaching lets the figure outlive the lease, as a child of the card. The returned reference
    // is good until showContent() disposes of that card.
    lease.detach();
    return figure;
}

} // namespace

// The view parameter is moved from first, so the later initialisers read _view; this relies on
// _view being declared ahead of _composing and _ascension.
PartnerViewSurvey::PartnerViewSurvey(Ref<Clip> view, PartnerViewSignalBus& signals, const ShownTeam& team,
                                     PartnerViewBitMapData art, PartnerMode mode)
    : _view(std::move(view)), _signals(signals), _team(team), _art(std::move(art)), _mode(mode),
      _composing(own<Flash>(_view->clip("tx"), ComposeTime)),
      _ascension(own<AscensionPopup>(_view->clip("flyTips"), signals.partnerFly.relay(this))) {
    // The strip is built before the tabs because their callback reaches _strip through showTab().
    buildStrip();
    own<MCButton>(_view->clip("btn_close"), signals.closeView.relay(this));
    own<MCButton>(_view->clip("btn_help"), signals.doOpenHelpView.relay(this));

    const auto chosen = [this](int tab) { tab == Souls ? openSoulTab() : showTab(Partners); };
    _tabs = own<TabRow>(std::vector{_view->clip("btn_survey"), _view->clip("btn_soul")}, Callback<int>{this, chosen});
    // Layout mode offers just the reserve to deploy from, so both tabs are hidden there and goMC
    // is shown instead.
    for (const Tab tab : {Partners, Souls})
        _tabs->tab(tab).setVisible(mode != PartnerMode::Layout);
    _view->node("goMC")->setVisible(mode == PartnerMode::Layout);

    signals.doOpenSurvey.add({this, &PartnerViewSurvey::refreshParData});
}

void PartnerViewSurvey::buildStrip() {
    _layers = _view->clip("layers");
    _strip = own<PagedStrip>(_layers, _layers,
                             PagedStrip::Options{.step = PageStep,
                                                 .threshold = 10,
                                                 .speed = PageStep,
                                                 .recycles = true,
                                                 .locksInput = true,
                                                 .pageSound = true,
                                                 .soundOnReturn = true});
    _strip->turned.add({this, &PartnerViewSurvey::showContent});
    _strip->showArrows(_view->node("btn_left"), _view->node("btn_right"));
    // Any press on the cards forgets the partner being followed. The press comes before the click,
    // so sendToFormation() can still set a new id afterwards.
    _layers->pointerDown.add({this, [this] { _zfParId = 0; }});
    addButton(this, _view->clip("btn_left"), [this] { stepPage(-1); });
    addButton(this, _view->clip("btn_right"), [this] { stepPage(1); });
}

void PartnerViewSurvey::showFirstData() {
    // The list must exist before the badge counts it. The badge is filled here as well because
    // showTab() skips it for the soul tab.
    listSouls(false);
    showBadge();
    showTab(_mode == PartnerMode::Soul ? Souls : Partners);
}

void PartnerViewSurvey::refreshParData() {
    listSouls(true);
    if (_tabs->selected() == Partners)
        showBadge();
    // This may change the page, so it has to precede showContent(), which builds cards around the
    // current one.
    followDeployment();
    showContent();
}

void PartnerViewSurvey::listSouls(bool byPrice) {
    _souls = _team.souls();
    if (byPrice)
        std::ranges::stable_sort(_souls, std::greater(), &ItemVO::soulPrice);
    // Both steps are stable, so the price order survives within each group. Prices 5, 9, 7 and 8,
    // of which 9 and 7 are composable, are sorted to 9, 8, 7, 5 and end as 9, 7, 8, 5. Without
    // byPrice the team's own order is kept in the same way.
    std::ranges::stable_partition(_souls, &ItemVO::compound);
}

void PartnerViewSurvey::showBadge() {
    const auto composable = std::ranges::count_if(_souls, &ItemVO::compound);
    _view->node("btn_soul/infoMC")->setVisible(composable > 0);
    _view->text("btn_soul/infoMC/t_num")->setText(composable);
}

void PartnerViewSurvey::showTab(Tab tab) {
    _tabs->select(tab);
    if (tab == Partners)
        showBadge();
    _strip->setPage(0);
    showContent();
}

// Used when the player opens the tab. showGuide() calls showTab() directly, so its own switch does
// not take the guide down.
void PartnerViewSurvey::openSoulTab() {
    showTab(Souls);
    guide().removeGuide2();
}

/// The first refresh may be for the partner who had to make room, so the place is foreseen rather than looked up.
void PartnerViewSurvey::followDeployment() {
    const PartnerMap& roster = _team.partners();
    // Exchanging the id for 0 means a single refresh follows the partner, and later ones leave the
    // page alone.
    const Ref<PartnerVO> sent = roster.get(std::exchange(_zfParId, 0));
    if (!sent)
        return;
    const Ref<PartnerVO> lastOfFirstPage = roster.at(CardsPerPage - 1);
    // A price of 5,000 becomes 100,000,005,000 once deployed, which beats an undeployed fourth
    // partner at 8,000, so page 0 is shown. Against a deployed fourth at 100,000,008,000 it loses,
    // and page 1 is shown if the partner stands fifth. In other cases the page stays. With fewer
    // than four partners the first page holds them all.
    if (!lastOfFirstPage || sent->price + DeployedPrice > lastOfFirstPage->price)
        _strip->setPage(0);
    else if (roster.indexOfKey(sent->id) == CardsPerPage)
        _strip->setPage(1);
}

void PartnerViewSurvey::stepPage(int direction) {
    playSound(Sound::Click);
    _strip->setPage(_strip->page() + direction);
    showContent();
}

void PartnerViewSurvey::showContent() {
    _partners = _mode == PartnerMode::Layout ? _team.reserve() : _team.partners().values();
    const int count = _tabs->selected() == Souls ? sizeOf(_souls) : sizeOf(_partners);
    // Rounds up: 9 cards make (9 + 3) / 4 = 3 pages, and 8 make 2.
    _strip->setPageCount((count + CardsPerPage - 1) / CardsPerPage);
    _view->text("txt_page")->setText(_strip->page() + 1, " / ", _strip->pageCount());

    _layers->disposeChildren();
    // The neighbouring pages are built too, so that they are there when the strip is dragged. With
    // 9 cards, page 0 builds places 0 to 7 and page 1 places 0 to 11, of which 9 to 11 are blank
    // cards.
    const int end = std::min(_strip->page() + 2, _strip->pageCount()) * CardsPerPage;
    for (int index = std::max(_strip->page() - 1, 0) * CardsPerPage; index < end; ++index)
        addCard(index, index < count);
}

void PartnerViewSurvey::addCard(int index, bool filled) {
    const Ref<Container> card = _layers->add<Container>();
    // pointAtFirstCard() finds its button by this name.
    card->setName(concat("card_", index));
    // Positions are relative to the current page: on page 1, card 4 stands at 0 and card 3 one
    // card width and gap to the left.
    card->setX((index - _strip->page() * CardsPerPage) * (_art.info_mc2.width() + CardGap));
    card->add<Bitmap>(filled ? _art.info_mc2 : _art.info_mc1);
    if (filled)
        _tabs->selected() == Souls ? fillSoulCard(*card, index) : fillPartnerCard(*card, index);
}

void PartnerViewSurvey::fillPartnerCard(Container& card, int index) {
    // The index needs no check here, as addCard() fills only places below the count taken from
    // this same list.
    const Ref<PartnerVO> partner = _partners[index];
    Node& figure = addFigure(card, partner->skin());
    figure.setName(concat("par", index));
    card.add<PartnerItemType1>()->set_data(
        partner->hbjgwpz(), {partner->hbmc(), "职业:", professionName(partner->hbzylx()),
                             "等级:", toText(partner->level()), "战力:", GameUtils::setNumberText(partner->capacity)});
    // In Layout mode a card has this one action; the figure is not clickable and the small buttons
    // are left out.
    if (_mode == PartnerMode::Layout)
        return addLargeButton(card, "上  阵", {this, [this, index] { deploy(index); }});

    const auto inspect = [this, index] {
        playSound(Sound::Click);
        _signals.doOpenDetail.dispatch(index);
    };
    figure.click.add({this, [this, index] { _signals.doOpenDetail.dispatch(index); }});
    addLargeButton(card, "升  级", {this, [this, index] { upgrade(index); }});
    addSmallButton(card, TopLeft, "查看", {this, inspect});
    // The lambda holds the partner itself but reads _souls at the time of the press, so the popup
    // gets the current list.
    addSmallButton(card, TopRight, "飞升", {this, [this, partner] { _ascension->open(*partner, _souls); }},
                   !AscensionPopup::canAscend(*partner));
    // The button and the deployed mark share one place on the card, and stat decides between them.
    if (partner->stat == 0) {
        addSmallButton(card, Middle, "上阵", {this, [this, partner] { sendToFormation(partner->id); }});
    } else {
        const Ref<Bitmap> mark = card.add<Bitmap>(_art.gomc);
        mark->setName("deployed");
        mark->centerOn(Middle);
    }
}

void PartnerViewSurvey::fillSoulCard(Container& card, int index) {
    const ItemVO& soul = *_souls[index];
    // Two lookups through the same column: the soul names the partner's card, and that card names
    // the character whose figure and profession are shown.
    const Row partnerCard = config().getItem(soul.row()["jnsxxID"]);
    const Row character = config().getCharacter(partnerCard["jnsxxID"]);
    const int needed = exchangePrice(partnerCard);
    addFigure(card, character["gwxx"].number());
    card.add<PartnerItemType1>()->set_data(soul.pz(), {soul.name(), "数量:", concat(soul.count, "/", needed),
                                                       "职业:", professionName(character["hbzylx"].number()),
                                                       "战力:", partnerCard["zlz"].text()});
    addLargeButton(card, "肉身重铸", {this, [this, index] { compose(index); }}, !soul.compound);
}

// The name set here is what the guide searches for within a card, so small buttons stay unnamed.
void PartnerViewSurvey::addLargeButton(Container& card, const QString& label, Callback<> action, bool disabled) {
    card.add<BitmapButton>(Foot, _art.largeButton, std::move(action), buttonLabel(label), disabled)
        ->setName("btn_main");
}

void PartnerViewSurvey::addSmallButton(Container& card, Point at, const QString& label, Callback<> action,
                                       bool disabled) {
    card.add<BitmapButton>(at, _art.smallButton, std::move(action), buttonLabel(label), disabled);
}

// The player's way into feeding, which also ends the guide; guideUpgrade() uses openFeeding() and
// leaves the guide standing.
void PartnerViewSurvey::upgrade(int index) {
    guide().removeGuide2();
    openFeeding(index);
}

void PartnerViewSurvey::openFeeding(int index) {
    playSound(Sound::Click);
    // guideUpgrade() passes 0 without knowing whether there is a partner, so an empty list must
    // end quietly here.
    if (const Ref<PartnerVO> partner = elementAt(_partners, index))
        _signals.doOpenUpgrade.dispatch(partner);
}

void PartnerViewSurvey::sendToFormation(int partnerId) {
    _signals.doOpenZhenFaView.dispatch(partnerId);
    // Stored after the dispatch, so a refresh set off during it cannot use up the id.
    _zfParId = partnerId;
}

void PartnerViewSurvey::deploy(int index) {
    if (const Ref<PartnerVO> partner = elementAt(_partners, index))
        _signals.sendParGo.dispatch(partner->id);
    // Closing comes last because the mediator reads the view's checkId while handling sendParGo.
    // The screen closes even if no partner was found.
    _signals.closeView.dispatch();
}

void PartnerViewSurvey::compose(int index) {
    // Presses are ignored while the effect of the last one plays, so quick tapping does not send a
    // second request.
    if (_composing->playing())
        return;
    guide().removeGuide2();
    playSound(Sound::Click);
    if (const Ref<ItemVO> soul = elementAt(_souls, index)) {
        _signals.sendSoulIdAdd.dispatch(soul->row()["jnsxxID"].number());
        _composing->play();
    }
}

void PartnerViewSurvey::showGuide(int step) {
    // The tab is switched first because the steps below point at card_0, which must be a soul's
    // card by then. The comparison relies on these steps having consecutive numbers.
    if (step >= GUIDE_SOUL_2 && step <= GUIDE_SOUL_4)
        showTab(Souls);
    switch (step) {
    case GUIDE_PARTNER_3: return pointAtFirstCard(step, UP, {this, [this] { upgrade(0); }});
    case GUIDE_SOUL_1: return guide().pointAt(step, DOWN, _tabs->tab(Souls), {this, &PartnerViewSurvey::openSoulTab});
    case GUIDE_SOUL_2: return pointAtFirstCard(step, DOWN, {this, [this] { compose(0); }});
    case GUIDE_SOUL_3: return guide().showGuide2(step);
    case GUIDE_PARTNER_8:
    case GUIDE_SOUL_4: return pointAtClose(step);
    case GUIDE_ZHENFA_1: return pointAtFirstCard(step, UP, {this, [this] { deploy(0); }});
    }
}

void PartnerViewSurvey::pointAtFirstCard(int step, Direction hand, Callback<> action) {
    // card_0 is built while page 0 or 1 is current, and a blank card has no btn_main, so the
    // search can come back empty.
    const Ref<Node> button = _layers->find("card_0/btn_main");
    // Without a card to press, closing the screen is what finishes the step.
    if (!button)
        return pointAtClose(step);
    const Point corner = guideRect(*button).topLeft();
    guide().showGuide2(step, SHOW_TYPE_0, hand, Rect{corner.x, corner.y, 132, 80}, {}, std::move(action));
}

void PartnerViewSurvey::pointAtClose(int step) {
    guide().pointAt(step, LEFT, *_view->node("btn_close"), _signals.closeView.relay(this));
}

} // namespace kestu
