/*
 * Lets the player choose partners and souls to feed to one target, and previews the result. A Meal
 * holds the target and the choices; open() and refreshParView() start a new one through listFor(),
 * and confirm() sends it. Taps, quick options and reselecting change the Meal and then call
 * mealChanged(), which enforces the team's level as the limit before redrawing. That limit comes
 * from playerExp(), so it has to be set before choices are made.
 */
#include "gameModule/views/partner/PartnerViewUpgrade.h"

#include "commonModule/models/packets/PartnerPackets.h"
#include "commonModule/services/OperateSoundPlay.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/views/common/Flash.h"
#include "gameModule/views/guide/GuideManage.h"
#include "libs/utils/MCButton.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

using namespace FormulaHelper;
using namespace GuideConst;

constexpr Millis LevelUpDelay = 300;
constexpr Millis LevelUpTime = 800;

// Gives five lines, in the order of the formulas. Their last three arguments stay empty, so the
// numbers depend on the character's row and the level alone.
QString primaryStatistics(const Row& character, int level) {
    QStringList lines;
    for (const auto formula : {Partner_con, Partner_power, Partner_agi, Partner_zl, Partner_savvy})
        lines << toText(formula(character, level, {}, {}, {}));
    return lines.join('\n');
}

} // namespace

PartnerViewUpgrade::PartnerViewUpgrade(Ref<Clip> view, PartnerViewSignalBus& signals, const ShownTeam& team,
                                       PartnerViewBitMapData art)
    : _view(std::move(view)), _signals(signals), _team(team), _art(std::move(art)),
      _levelUp(own<Flash>(_view->clip("tx"), LevelUpTime)) {
    buildLists();
    // The number serves both as the option's key in _options and as the quality limit handed to
    // the Meal.
    for (const auto& [name, limit] : {std::pair{"greed_option", 2}, {"blue_option", 3}}) {
        const auto toggled = [this, quality = limit](bool on) { selectQuickly(quality, on); };
        _options[limit] = own<MCToggle>(_view->clip(name), Callback<bool>{this, toggled});
    }
    addButton(this, _view->clip("btn_reelect"), &PartnerViewUpgrade::reselect);
    addButton(this, _view->clip("btn_check"), _feeding.guard(this, &PartnerViewUpgrade::confirm));
    own<MCButton>(_view->clip("btn_back"), signals.doOpenSurvey.relay(this));
    own<MCButton>(_view->clip("btn_close"), signals.closeView.relay(this));
    signals.doOpenUpgrade.add({this, &PartnerViewUpgrade::open});
}

void PartnerViewUpgrade::buildLists() {
    _fodderList = own<FeedingList>(*_view, FeedingList::Parts{"L_list", "btn_left_up", "btn_left_down", "l_zw"},
                                   _art.upPar1.height(), [this](int row) { return fodderRow(row); });
    _soulList = own<FeedingList>(*_view, FeedingList::Parts{"R_list", "btn_right_up", "btn_right_down", "r_zw"},
                                 _art.upSoul1.height(), [this](int row) { return soulRow(row); });
    _fodderList->tapped.add({this, &PartnerViewUpgrade::toggleFodder});
    _soulList->tapped.add({this, &PartnerViewUpgrade::pickSoul});
    // While the guide is pointing at a soul, holding a row does nothing. A tap still picks, and
    // pickSoul() clears the flag.
    _soulList->held.add({this, [this](int row) {
                             if (!_guided)
                                 pickSoul(row);
                         }});
}

void PartnerViewUpgrade::playerExp(int teamExp) {
    // Just the limit changes here; a meal already chosen is measured against it at the next
    // mealChanged().
    _teamLevel = GameUtils::getLevel(teamExp);
}

void PartnerViewUpgrade::open(const Ref<PartnerVO>& target) {
    showFigure(*_view->clip("parIcon"), *target);
    listFor(target);
    // The ticks referred to the Meal that listFor() has just replaced.
    for (const auto& [quality, option] : _options)
        option->setCheck(false);
}

void PartnerViewUpgrade::refreshParView() {
    if (!_view->visible())
        return;
    // The target is looked up again by id, since the roster may hold a new object for it or none
    // at all; in the latter case the roster screen takes over.
    if (const Ref<PartnerVO> target = _team.partners().get(_meal.target().id))
        listFor(target);
    else
        _signals.doOpenSurvey.dispatch();
}

void PartnerViewUpgrade::listFor(const Ref<PartnerVO>& target) {
    // The new Meal must be in place before the lists are reset, because their row callbacks read
    // from it.
    _meal = Meal(target, _team.reserve(), _team.souls());
    showNameAndProfession(*_view, *target);
    _fodderList->reset(sizeOf(_meal.fodder()));
    _soulList->reset(sizeOf(_meal.souls()));
    mealChanged();
}

FeedingRow::Content PartnerViewUpgrade::fodderRow(int row) const {
    const auto& [partner, ticked] = _meal.fodder().at(row);
    return {.ground = ticked ? _art.upPar2 : _art.upPar1,
            .iconKind = "character",
            .iconId = partner->skin(),
            .quality = partner->hbjgwpz(),
            .texts = {partner->hbmc(), "等级:", toText(partner->level()),
                      "战力:", GameUtils::setNumberText(partner->capacity)}};
}

FeedingRow::Content PartnerViewUpgrade::soulRow(int row) const {
    const auto& [stack, picked] = _meal.souls().at(row);
    // The second background marks a stack that is used up. With 5 souls and 2 picked the row shows
    // 3 on the normal one; with all 5 picked it shows 0 on the other.
    return {.ground = picked == stack->count ? _art.upSoul2 : _art.upSoul1,
            .iconKind = "item",
            .iconId = stack->imageKey(),
            .quality = stack->pz(),
            .texts = {stack->name(), "数量:", toText(stack->count - picked)}};
}

void PartnerViewUpgrade::toggleFodder(int row) {
    _meal.toggleFodder(row);
    // Read after the toggle, so the notice about worn equipment appears on ticking and not on
    // unticking.
    const auto& [partner, ticked] = _meal.fodder()[row];
    if (ticked && !_team.wornBy(*partner).empty())
        popups().info("当前伙伴穿着装备，吞噬伙伴装备将返还包裹！");
    mealChanged();
}

void PartnerViewUpgrade::pickSoul(int row) {
    // The guide asks for row 0 even when there are no souls. Nothing is picked then, but the guide
    // step still ends below.
    if (row < sizeOf(_meal.souls()))
        _meal.pickSoul(row);
    _guided = false;
    guide().removeGuide2();
    mealChanged();
}

void PartnerViewUpgrade::selectQuickly(int quality, bool on) {
    const auto pass = [this](int limit, bool picking) {
        if (_meal.selectUpTo(limit, picking, _teamLevel))
            popups().info("伙伴等级已经持平于队伍等级~~~~");
        mealChanged();
    };
    // The options exclude one another. The other one's choices are withdrawn before this one's are
    // made, as doing it afterwards could undo rows just picked.
    for (const auto& [other, option] : _options) {
        if (other != quality) {
            option->setCheck(false);
            pass(other, false);
        }
    }
    pass(quality, on);
}

void PartnerViewUpgrade::reselect() {
    playSound(Sound::Click);
    _meal.clear();
    for (const auto& [quality, option] : _options)
        option->setCheck(false);
    mealChanged();
}

void PartnerViewUpgrade::confirm() {
    guide().removeGuide2();
    _signals.sendEat.dispatch(_meal.request());
    // The request is already sent, and what follows is for the screen. With a target at level 10
    // and a team at 20, a meal reaching 12 plays the effect after a short delay, one that stays at
    // 10 plays nothing, and one beyond 20 clears the choices.
    if (_meal.levelAfter() > _teamLevel) {
        reselect();
    } else if (_meal.levelAfter() > _meal.target().level()) {
        callLater(LevelUpDelay, {this, [this] {
                                     playSound(Sound::LevelUp);
                                     _levelUp->play();
                                 }});
    }
}

void PartnerViewUpgrade::mealChanged() {
    // Reaching the team's level is allowed, passing it is not: with a team at 20, a result of 20
    // stands and 21 is taken back. This happens before the redraw, so rows and preview show the
    // corrected meal.
    if (_meal.levelAfter() > _teamLevel) {
        popups().info("伙伴等级将要超过队伍等级，无法选中");
        _meal.takeBack();
    }
    _fodderList->updateRows();
    _soulList->updateRows();
    showPreview();
}

void PartnerViewUpgrade::showPreview() {
    const PartnerVO& target = _meal.target();
    const int level = _meal.levelAfter();
    _view->text("txt_nowLevel")->setText(target.level());
    _view->text("txt_now")->setText(primaryStatistics(target.row(), target.level()));
    _view->text("txt_upLevel")->setText(level);
    // The column shows one level's growth more than the meal gives.
    _view->text("txt_last")->setText(primaryStatistics(target.row(), level + 1));

    // The total is reduced to the part earned within the level. If the total is 1250, the level
    // starts at 1000 and spans 400, the text reads 250/400.
    const std::int64_t inLevel = _meal.expAfter() - Partner_levelExp(target.hbjgwpz(), level);
    const std::int64_t span = Partner_currentExp(target.hbjgwpz(), level);
    // The clamp keeps the bar within its frame, while the text below shows the unclamped numbers.
    _view->node("mc_exp/current_exp")->setScaleX(std::clamp(Partner_ShowExp(double(inLevel), double(span)), 0.0, 1.0));
    _view->text("txt_exp")->setText(inLevel, "/", span);
}

void PartnerViewUpgrade::showGuide(int step) {
    if (step == GUIDE_PARTNER_5) {
        _guided = true;
        // Without a soul row the hand points at the list's r_zw node instead, and pressing it
        // still finishes the step through pickSoul().
        const Ref<Node> row = _view->find("R_list/row_0");
        guide().pointAt(step, DOWN, row ? *row : *_view->node("r_zw"), {this, [this] { pickSoul(0); }});
    } else if (step == GUIDE_PARTNER_6) {
        guide().pointAt(step, UP, *_view->node("btn_check"), {this, &PartnerViewUpgrade::confirm});
    }
}

} // namespace kestu
