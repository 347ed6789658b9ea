/*
 * Shows the guild war from the last record given to refreshView: the figures, one round's fights
 * in a scrolling strip, the two rankings and the encouragements. A countdown ticks every second
 * from the first record on; when it runs out, it queries the war again and lets the answer turn
 * the view to its own round. The fights of the chosen round are filtered out of the record into a
 * list, from which the strip's cells are filled.
 */
#include "gameModule/views/faction/FactionViewCombat.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/models/ItemIds.h"
#include "gameModule/views/common/KeyItem.h"
#include "gameModule/views/common/SteppedStrip.h"
#include "gameModule/views/common/TabRow.h"
#include "gameModule/views/faction/FactionLists.h"
#include "libs/services/ZDHeartBeatService.h"
#include "platform/Numbers.h"
#include "utils/GameUtils.h"
#include "utils/GuildRules.h"

namespace kestu {
namespace {

constexpr double PageHeight = 400;
constexpr int HornPrice = 20;
constexpr Millis Second = 1000;

} // namespace

FactionViewCombat::FactionViewCombat() : ZDBaseView(AssetPathHelper::uiPath("factionCombat")) {}

void FactionViewCombat::prepare() {
    GameUtils::centerIt(*this);
    own<MCButton>(_ui->clip("b_close"), signals.closeView.relay(this));
    addButton(this, _ui->clip("b_yl"), _presses.guard(this, [this] { request(SocketSend40::EncourageWithSilver); }));
    addButton(this, _ui->clip("b_hj"), _presses.guard(this, &FactionViewCombat::blowHorn));
    _guildsButton = addButton(this, _ui->clip("b_faction"), [this] { showRanking(Guilds); });
    _playersButton = addButton(this, _ui->clip("b_person"), [this] { showRanking(Players); });

    const Ref<Clip> rankings = _ui->clip("mc_rankin");
    rankings->hide();
    addButton(this, rankings->clip("b_close"), [rankings] { rankings->hide(); });
    prepareFights();
}

void FactionViewCombat::prepareFights() {
    std::vector<Ref<Clip>> tabs;
    for (int round = 1; round <= GuildRules::WarRounds; ++round)
        tabs.push_back(_ui->clip(concat("mc", round)));
    // Tabs count from 0 and rounds from 1, so a press on tab 0 selects round 1.
    _rounds = own<TabRow>(tabs, Callback<int>{this, [this](int tab) { selectRound(tab + 1); }});
    _rounds->select(0);

    const Ref<Clip> panel = _ui->clip("mc_info");
    panel->hide();
    _strip = own<SteppedStrip>(panel->clip("info"),
                               SteppedStrip::Options{.axis = Axis::Vertical,
                                                     .pageLength = PageHeight,
                                                     .cellName = "info",
                                                     .previous = panel->node("b_up"),
                                                     .next = panel->node("b_down"),
                                                     .seconds = FactionSlideSeconds},
                               Callback<int, int>{this, &FactionViewCombat::fillRow});
    _strip->followDrags(panel);
    // One id for each cell, not for each fight, because the cells are reused as the strip moves.
    // The size has to be set before selectRound gives the strip its fights, since fillRow writes
    // by cell index.
    _replays.resize(_strip->cells().size());
    for (int cell = 0; cell < sizeOf(_replays); ++cell)
        addButton(this, _strip->cells()[cell]->clip("b_combat"), [this, cell] { replay(cell); });
}

// Keeps its own copy of the record and sorts that by rank. The sort is stable, so guilds or
// players of equal rank stay in the order in which they came.
void FactionViewCombat::refreshView(const SocketFactionCombatVO& war) {
    _war = war;
    std::ranges::stable_sort(_war->fac, {}, &SocketFactionCombatRankinVO::rankin);
    std::ranges::stable_sort(_war->person, {}, &SocketFactionCombatRankinVO::rankin);
    showFigures();
    _guildsButton->setUseable(war.facLs != 0);
    _playersButton->setUseable(war.facLs != 0);
    _ui->node("mc_info")->show();
    // The flag is set at the start and whenever the countdown runs out. A record that comes at
    // another time therefore leaves the player on the round he has chosen.
    if (_awaitsRound)
        selectRound(war.facLs);
    // A running timer needs no restart, since each tick reads facTime from the new _war. It starts
    // again here after countDown has stopped it.
    if (!_countdown.running())
        _countdown.start(Second, {this, &FactionViewCombat::countDown});
    _ui->text("t_time")->setText("");
}

void FactionViewCombat::showFigures() {
    const SocketFactionCombatVO& war = *_war;
    _ui->text("t_ranking")->setText(war.facRankin);
    _ui->text("t_facname")->setText(war.facName);
    _ui->text("t_level")->setText(GuildRules::level(war.facExp));
    _ui->text("t_master")->setText(war.master);
    _ui->text("t_numP")->setText(war.facMember);
    _ui->text("t_zl")->setText(war.facZl);
    _ui->text("t_score")->setText(war.facScore);
    _ui->text("t_ls")->setText(war.facLs);
    // While the record's round is 0, the player is shown as first, whatever rank the record gives.
    _ui->text("t_my_rankin")->setText(war.facLs == 0 ? 1 : war.myRankin);
    _ui->text("t_my_score")->setText(war.myScore);
    _ui->text("t_my_zl")->setText(war.myZl);
    _ui->text("t_zl_up")->setText("全属性提升:", war.myPowerUp, "%");
    _ui->text("t_yl")->setText("银两:", GameUtils::setNumberText(GuildRules::encouragementPrice(war.myPowerUpNum)));
}

// Round 3 marks tab 2 and keeps the fights whose count is 3. Round 0 marks tab -1, which is none
// of the tabs. Before the first record the list is empty and the note that there are no fights
// appears.
void FactionViewCombat::selectRound(int round) {
    _awaitsRound = false;
    _rounds->select(std::max(round, 0) - 1);
    _fights = _war ? _war->event : std::vector<SocketFactionCombatListVO>();
    std::erase_if(_fights, [round](const SocketFactionCombatListVO& fight) { return fight.count != round; });
    _strip->reset(sizeOf(_fights));
    _ui->node("mc_info/noFights")->setVisible(_fights.empty());
}

void FactionViewCombat::fillRow(int cell, int index) {
    const SocketFactionCombatListVO& fight = _fights[index];
    const Clip& row = *_strip->cells()[cell];
    row.clip("mc_sf")->gotoAndStop(fight.result);
    row.text("t_explian")->setHtml(fight.explain);
    // Overwritten each time the cell gets another fight, so that its button plays the fight now in
    // view.
    _replays[cell] = fight.combatId;
}

// An id of 0 means that the guild had no opponent in this fight, so there is a notice instead of a
// replay.
void FactionViewCombat::replay(int cell) {
    if (_replays[cell] == 0)
        popups().info("这场战斗轮空了，没有相对应的战斗录像");
    else
        signals.checkReport.dispatch(_replays[cell]);
}

void FactionViewCombat::showRanking(Ranking ranking) {
    const Ref<Clip> panel = _ui->clip("mc_rankin");
    // Each column is a single text with one line for each guild or player. All four walk the same
    // sorted list, which keeps a rank, its name and its figures on the same line. Without a record
    // the columns are emptied.
    const auto fillColumn = [&](const char* name, auto field) {
        QString lines;
        if (_war) {
            for (const SocketFactionCombatRankinVO& row : ranking == Guilds ? _war->fac : _war->person)
                lines += concat(row.*field, "\n");
        }
        panel->text(name)->setText(lines);
    };
    fillColumn("t_rankin", &SocketFactionCombatRankinVO::rankin);
    fillColumn("t_name", &SocketFactionCombatRankinVO::name);
    fillColumn("t_zl", &SocketFactionCombatRankinVO::zl);
    fillColumn("t_score", &SocketFactionCombatRankinVO::score);
    panel->clip("mc_rankId")->gotoAndStop(ranking);
    panel->show();
}

// Blows a horn only if the player holds one. Otherwise it offers a purchase, which sends no
// encouragement by itself.
void FactionViewCombat::blowHorn() {
    if (KeyItem(Item::WarHorn).count() > 0)
        request(SocketSend40::EncourageWithHorn);
    else if (_war)
        popups().buy({.title = "购买号角", .id = Item::WarHorn, .price = HornPrice}, signals.buyItem.relay(this));
}

void FactionViewCombat::request(SocketSend40::Act act) {
    if (_war)
        signals.factionHandle.dispatch({act, _war->facName});
}

// Reads _war without a test, because the timer is started only in refreshView, after the record
// has been stored. The time left is counted in seconds and held at 0, so that a late tick shows no
// negative time.
void FactionViewCombat::countDown() {
    const std::int64_t left = std::max<std::int64_t>(_war->facTime - cut64(heartBeat().getTime()), 0);
    _ui->text("t_time")->setText(left / 60, ":", left % 60);
    if (left > 0)
        return;
    // Stopped before the query, so that one expiry asks only once; refreshView starts the timer
    // again when the answer comes. When the war is over no query follows, and the guild ranking
    // opens instead.
    _countdown.stop();
    _awaitsRound = true;
    if (_war->facLs != SocketFactionCombatVO::WarOver)
        return request(SocketSend40::QueryWar);
    popups().info("宗派战结束！");
    showRanking(Guilds);
}

} // namespace kestu
