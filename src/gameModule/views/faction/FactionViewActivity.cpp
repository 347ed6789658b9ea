/*
 * Shows a card for the dungeon and one for the guild war, each with the action open to the player.
 * Opening the screen asks for the guild's record and repeats this every minute. A record that
 * arrives leads to showRecord, which builds both cards anew, so their buttons follow the state of
 * the war.
 */
#include "gameModule/views/faction/FactionViewActivity.h"

#include "gameModule/views/common/LayoutArt.h"
#include "gameModule/views/common/PictureSlot.h"
#include "gameModule/views/faction/FactionItems.h"
#include "gameModule/views/faction/FactionLists.h"
#include "libs/services/ZDHeartBeatService.h"
#include "platform/Numbers.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

/// The keys of the table "activity".
enum Activity { Dungeon = 1, War };

constexpr int DungeonLevel = 22;
constexpr Millis RefreshPeriod = 60'000;
constexpr double CardGap = 5;
constexpr Point IconPlace{73, 66};

} // namespace

void FactionViewActivity::prepare() {
    GameUtils::centerIt(*this);
    addTabs(FactionTab::Activity);
    _cardBackground = takePicture(*_ui, "infoMC");
    _iconFrame = takePicture(*_ui, "k_bg");
    _signedUpBadge = takePicture(*_ui, "bm_bg");
    _skin = takeButtonSkin(*_ui);
    _cards = addMaskedLayer(*_ui, "mask", {22, 90});

    // Both cards fit on one page, so a drag, or a tap, only slides back.
    own<PagedStrip>(_cards, _cards,
                    PagedStrip::Options{
                        .seconds = FactionSlideSeconds, .pageSound = true, .soundOnReturn = true, .tapsSettle = true})
        ->showArrows(_ui->node("btn_left"), _ui->node("btn_right"));
}

// Replaces the base's single query. The timer keeps the war card current, since its state also
// changes with time.
void FactionViewActivity::opened() {
    query();
    _refresh.start(RefreshPeriod, {this, [this] { query(); }});
}

void FactionViewActivity::showRecord() {
    if (const SocketFactionMemberVO* self = ownMember(); self && self->position == SocketFactionMemberVO::Member)
        _isOrdinaryMember = true;
    // The old cards must go first, because addCard places a card by the number already there.
    _cards->disposeChildren();
    addAction(addCard(Dungeon), "前往地府", _playerLevel >= DungeonLevel, signals.doOpenInferno.relay(this));
    addWarAction(addCard(War));
}

Container& FactionViewActivity::addCard(int activity) {
    const Row row = config().getAcvtivity(activity);
    // Read before the new card is added: the first card stands at 0, the second one card's width
    // plus 5 further right.
    const double x = _cards->numChildren() * (_cardBackground.width() + CardGap);
    Container& card = *_cards->add<Container>();
    card.setName(concat("activity", activity));
    card.setX(x);
    card.add<Bitmap>(_cardBackground);
    card.add<FactionItemType4>(row);
    // Added before the icon, which shares its place and so lies on top of the frame.
    card.add<Bitmap>(_iconFrame)->setPosition(IconPlace);

    const Ref<PictureSlot> icon = card.add<PictureSlot>();
    icon->setPosition(IconPlace);
    icon->loadIcon("attain", row["icon"].number());
    return card;
}

// Goes by the time first, then by whether the guild has signed up. Before facCombat, apply 0
// brings the button to join, disabled for ordinary members, and another value the badge. From
// facCombat on there is the report button, enabled only if apply is 1.
void FactionViewActivity::addWarAction(Container& card) {
    if (cut64(heartBeat().getTime()) >= _record->facCombat) {
        addAction(card, "查看战报", _record->apply == 1, signals.doOpenCombat.relay(this));
    } else if (_record->apply == 0) {
        addAction(card, "立即参加", !_isOrdinaryMember, {this, [this] { request(SocketSend40::SignUpForWar); }});
    } else {
        const Ref<Bitmap> badge = card.add<Bitmap>(_signedUpBadge);
        badge->setName("bm_bg");
        badge->setPosition(72, 420);
    }
}

void FactionViewActivity::addAction(Container& card, const QString& label, bool enabled, Callback<> press) const {
    // The button's last argument says whether it is disabled, hence the negation.
    card.add<BitmapButton>(Point{110, 430}, _skin, std::move(press), buttonLabel(label), !enabled);
}

} // namespace kestu
