/*
 * Drives the two panels that open over the arena: an opponent's team and the rank reward.
 * ArenaPanel gives both the same opening and closing, with a pause signal on the one and a play
 * signal on the other. The team panel opens itself on openOtherInfo and keeps the opponent's id
 * for its buttons. The reward panel is opened through setData, which turns the rank into table
 * keys and starts a countdown.
 */
#include "gameModule/views/arena/ArenaPanels.h"

#include "gameModule/models/ArenaModel.h"
#include "gameModule/models/ItemIds.h"
#include "gameModule/views/common/Figures.h"
#include "gameModule/views/common/PictureSlot.h"
#include "gameModule/views/common/Placing.h"
#include "libs/utils/MCButton.h"
#include "platform/display/TextField.h"
#include "utils/FormulaHelper.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

constexpr int FormationKinds = 5;

/// A tier has three cells: silver, prestige and an item.
constexpr int BetterTierCells = 0;
// The current tier fills cells 3 to 5, the better one cells 0 to 2.
constexpr int CurrentTierCells = 3;

void showInQuality(TextField& field, const QString& text, const Cell& quality) {
    field.setColor(FormulaHelper::calculatePzColor(quality.number()));
    field.setText(text);
}

// The division drops the remainder: 25,000 gives "2万", while 9,999 stays "9999".
QString inTenThousands(int amount) {
    return amount >= 10'000 ? concat(amount / 10'000, "万") : toText(amount);
}

} // namespace

ArenaPanel::ArenaPanel(Ref<Clip> view) : _view(std::move(view)) {
    centreOnScreen(*_view);
    // hide is virtual, so the button also runs an override, such as the one that stops the
    // countdown.
    addButton(this, _view->clip("btn_close"), &ArenaPanel::hide);
    // Hides the clip directly, since hide() would also dispatch PLAY although nothing was paused.
    _view->hide();
}

void ArenaPanel::show() {
    _view->show();
    UIRole::PAUSE.dispatch();
}

void ArenaPanel::hide() {
    _view->hide();
    UIRole::PLAY.dispatch();
}

// A panel disposed of while open has not passed through hide, so the figures are set going again
// here.
void ArenaPanel::onDispose() {
    if (_view->visible())
        UIRole::PLAY.dispatch();
}

ArenaViewInfo::ArenaViewInfo(Ref<Clip> view, ArenaViewSignalBus& signals) : ArenaPanel(std::move(view)) {
    for (int seat = 0; seat < sizeOf(_portraits); ++seat) {
        _portraits[seat] = _view->clip(concat("partner_item", seat, "/mc"))->add<PictureSlot>();
        _portraits[seat]->setPosition(19, -1);
    }
    addButton(this, _view->clip("btn_check"), [this, &signals] { signals.checkPartner.dispatch(_id); });
    addButton(this, _view->clip("btn_challenge"), [this, &signals] {
        signals.challenge.dispatch(_id);
        hide();
    });
    signals.openOtherInfo.add({this, &ArenaViewInfo::open});
}

void ArenaViewInfo::open(const ArenaTargetVO& target) {
    _id = target.id;
    _view->text("txt_name")->setText(target.name);
    _view->text("txt_Level")->setText(GameUtils::getLevel(target.exp));
    _view->text("txt_ranking")->setText(target.ranking, "名");
    _view->text("txt_power")->setText(target.power);
    showFormation(target.tactical);

    for (int seat = 0; seat < sizeOf(_portraits); ++seat) {
        const ArenaPartnerVO& partner = target.vec[seat];
        const Ref<Clip> cell = _view->clip(concat("partner_item", seat));
        // A modle of 0 marks an empty seat. Its cell is hidden, so the texts of an earlier
        // opponent can stay in it unseen.
        cell->setVisible(partner.modle > 0);
        if (!cell->visible())
            continue;
        const Row character = config().getCharacter(partner.modle);
        showInQuality(*cell->text("txt_par_name"), character["hbmc"].text(), character["hbjgwpz"]);
        cell->text("txt_lv")->setText(FormulaHelper::Partner_level(partner.exp, character["hbjgwpz"].number()), "级");
        _portraits[seat]->loadIcon("character", character["gwxx"].number());
    }
    show();
}

// The name takes the colour of the formation's book, an item whose id is FormationBookBase plus
// the formation's number. If the formation is not found, no book is looked up and an empty row
// takes its place.
void ArenaViewInfo::showFormation(int tactical) {
    const Row formation = config().getFormation(tactical);
    const Row book = formation ? config().getItem(Item::FormationBookBase + tactical) : Row();
    showInQuality(*_view->text("txt_tactical_name"), formation["zfmc"].text(), book["pz"]);
    // Kinds count from 1, so a kind of 0 leaves all five pictures hidden.
    for (int kind = 1; kind <= FormationKinds; ++kind)
        _view->node(concat("img", kind))->setVisible(kind == formation["zfzl"].number());
}

ArenaViewAward::ArenaViewAward(Ref<Clip> view, ArenaViewSignalBus& signals) : ArenaPanel(std::move(view)) {
    for (int cell = 0; cell < sizeOf(_icons); ++cell) {
        _icons[cell] = make<PictureSlot>();
        _icons[cell]->setPosition(-5, -5);
        _view->clip(concat("item", cell))->addChildAt(_icons[cell], 1);
    }
    // A claim disables the button at once, without waiting for the answer; the next setData
    // decides anew from the prize.
    _claim = addButton(this, _view->clip("btn_get_reward"), _presses.guard(this, [this, &signals] {
        signals.acceptThePrize.dispatch();
        _claim->setUseable(false);
    }));
    showTime();
}

// Ranks 1 to 10 are tiers of their own, and ranges follow. Rank 1 has no better tier, and rank 2
// has "1". Rank 11 falls into "11-50" with "10" as the better one. Rank 70 passes over "11-50",
// which becomes the better tier, and stops at "51-100".
ArenaViewAward::Tiers ArenaViewAward::tiersOf(int rank) {
    constexpr int SingleRanks = 10;
    if (rank <= 0)
        return {};
    if (rank <= SingleRanks)
        return {toText(rank), rank == 1 ? QString() : toText(rank - 1)};

    QString better = toText(SingleRanks);
    int first = SingleRanks + 1;
    for (const int last : {50, 100, 500, 1000, 2000}) {
        const QString tier = concat(first, "-", last);
        if (rank <= last)
            return {tier, better};
        better = tier;
        first = last + 1;
    }
    return {concat(first, "-"), {}};
}

void ArenaViewAward::setData(int rank, int time, int prize) {
    const Tiers tiers = tiersOf(rank);
    showTier(tiers.current, CurrentTierCells, "txt_award0");
    showTier(tiers.better, BetterTierCells, "txt_award1");
    _secondsLeft = time;
    _timer.start(1000, {this, [this] {
                            // Stops at 0: a 1 becomes 0, and a 0 is first raised to 1 and so
                            // becomes 0 again.
                            _secondsLeft = std::max(_secondsLeft, 1) - 1;
                            showTime();
                        }});
    _claim->setUseable(prize == 1);
    show();
}

void ArenaViewAward::hide() {
    _timer.stop();
    ArenaPanel::hide();
}

void ArenaViewAward::showTier(const QString& key, int firstCell, const char* description) {
    const Row tier = key.isEmpty() ? Row() : config().getArena(key);
    _view->text(description)->setText(tier["jlsm"]);
    // Without a tier the three cells are written with empty texts, so nothing of an earlier tier
    // is left to read there.
    if (!tier) {
        for (int cell = firstCell; cell < firstCell + 3; ++cell)
            showPrize(cell, {}, {});
        return;
    }

    const Cells silver = tier["jlyl"].fields(), prestige = tier["jlsw"].fields(), gift = tier["jlwp"].fields();
    showPrize(firstCell, config().getItem(silver[0]), "银两X" + inTenThousands(silver[1].number()));
    showPrize(firstCell + 1, config().getItem(prestige[0]), "声望X" + inTenThousands(prestige[1].number()));
    // An item id of 0 means that the tier has no gift. The visibility is set in both cases,
    // because an earlier tier may have hidden the cell.
    const bool hasGift = gift[0].number() != 0;
    _view->node(concat("item", firstCell + 2))->setVisible(hasGift);
    if (hasGift) {
        const Row item = config().getItem(gift[0]);
        showPrize(firstCell + 2, item, concat(item["djmc"], "X", gift[1]));
    }
}

void ArenaViewAward::showPrize(int cell, const Row& item, const QString& text) {
    showInQuality(*_view->text(concat("item", cell, "/txt_num")), text, item["pz"]);
    _icons[cell]->loadIcon("item", item["iconid"].number());
}

void ArenaViewAward::showTime() {
    _view->text("time")->setText("领取奖励倒计时：", GameUtils::formToTimeString(_secondsLeft));
}

} // namespace kestu
