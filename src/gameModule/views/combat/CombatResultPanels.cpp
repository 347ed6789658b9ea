/*
 * Fills the result panels with texts and rewards and wires their buttons. show calls the virtual
 * fill before the panel becomes visible; once the zoom is over, zoomedIn starts the stamp or
 * brings out the rewards, where a panel has them. fillRewards appends to _icons and hide disposes
 * of them, so a panel must be hidden before it is filled again, or the icons of two fights would
 * pile up. The panels hold the signal bus by reference, so it has to outlive them.
 */
#include "gameModule/views/combat/CombatResultPanels.h"

#include "gameModule/views/common/ItemIcon.h"
#include "gameModule/views/guide/GuideManage.h"
#include "libs/utils/MCButton.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

// Measured from one icon to the next, which leaves 0.6 of an icon's width between them.
constexpr double RewardPitch = ItemIcon::WIDTH * 1.6;
constexpr double RewardY = 127;

// The level is worked out from the team's experience.
QString sideText(const CombatTeamVO& side, bool withGuild) {
    const QString text = concat(side.name, "\n等级：", GameUtils::getLevel(side.exp), "\n战力：", side.combat);
    return withGuild ? concat(text, "\n宗派：", side.faction) : text;
}

} // namespace

CombatResultPanel::CombatResultPanel(Ref<Clip> ui, CombatRecordViewSignalBus& signals)
    : _ui(std::move(ui)), _signals(signals) {
    // close is virtual, and a pointer to a virtual member calls the override, so this one
    // registration also reaches Victory2::close.
    addButton(this, _ui->clip("b_close"), &CombatResultPanel::close);
}

void CombatResultPanel::show(const CombatOutcome& outcome, const CombatVerdict& verdict) {
    fill(outcome, verdict);
    _ui->show();
}

void CombatResultPanel::hide() {
    _ui->hide();
    // Looked up with find and tested, because not every panel need have a sign; stamp takes it for
    // granted.
    if (const Ref<Node> sign = _ui->find("m_sign"))
        sign->hide();
    // The member is emptied before the first icon is disposed of, and the old list lives until the
    // loop ends.
    for (const Ref<Node>& icon : std::exchange(_icons, {}))
        icon->dispose();
}

void CombatResultPanel::setText(const char* field, const QString& text) {
    _ui->text(field)->setText(text);
}

void CombatResultPanel::fillSides(const CombatOutcome& outcome, bool withGuilds) {
    setText("t_left", sideText(outcome.ctl, withGuilds));
    setText("t_right", sideText(outcome.ctr, withGuilds));
}

void CombatResultPanel::fillGains(int exp, int money) {
    setText("t_exp", concat("队伍经验：", exp));
    setText("t_money", concat("获得银两：", money));
}

// Shared by Victory3 and Defeat3. The reputation comes from the verdict, unlike the experience and
// money, which come from the record.
void CombatResultPanel::fillArena(const CombatOutcome& outcome, const CombatVerdict& verdict) {
    setText("t_tip", verdict.tip);
    fillSides(outcome);
    fillGains(outcome.crVO.exp, outcome.crVO.money);
    setText("t_reputation", concat("获得声望：", verdict.reputation));
}

void CombatResultPanel::fillPlunder(const CombatOutcome& outcome) {
    const std::int64_t points = outcome.crVO.plunder;
    // One side gains what the other loses. With 30 points and the right side as winner, the left
    // shows -30 and the right 30.
    const std::int64_t left = outcome.crVO.winner == CombatResultVO::Left ? points : -points;
    setText("t_left", outcome.ctl.name);
    setText("t_right", outcome.ctr.name);
    setText("t_plunder_l", concat("掠夺值：", left, "点"));
    setText("t_plunder_r", concat("掠夺值：", -left, "点"));
    fillRewards(outcome.crVO.items);
}

void CombatResultPanel::fillRewards(const std::vector<Ref<ItemVO>>& items) {
    // Centres the row on x = 0: three icons stand at about -1, 0 and 1 pitch, a single one at 0.
    // An empty list skips the loop.
    const int start = cut(-(sizeOf(items) - 1) * RewardPitch / 2);
    for (int i = 0; i < sizeOf(items); ++i) {
        // The reference points into the vector and holds only until the next emplace_back, which
        // may move the elements.
        const Ref<Node>& icon = _icons.emplace_back(_ui->add<ItemIcon>(items[i], _signals.icon_click.relay(this)));
        icon->setName(concat("reward_", i));
        icon->setPosition(start + i * RewardPitch, RewardY);
        icon->setScale(0);
    }
}

void CombatResultPanel::revealRewards() {
    for (const Ref<Node>& icon : _icons)
        tween(icon, 0.3).scale(1).ease(Ease::StrongOut);
}

void CombatResultPanel::stamp() {
    const Ref<Node> sign = _ui->node("m_sign");
    sign->setScale(5);
    sign->show();
    // Panels without rewards can use the stamp too, as revealRewards then loops over an empty
    // list.
    tween(sign, 0.2).scale(1).ease(Ease::StrongIn).onComplete({this, &CombatResultPanel::revealRewards});
}

// Called from constructors, once for each panel; a call at every show would add another button to
// the same clip.
void CombatResultPanel::offerReplay() {
    own<MCButton>(_ui->clip("b_replay"), _signals.replay.relay(this));
}

Victory1::Victory1(Ref<Clip> ui, CombatRecordViewSignalBus& signals) : CombatResultPanel(std::move(ui), signals) {
    // _isHeaven is read when the button is pressed, not when it is built, so the choice follows
    // the latest fill.
    addButton(this, _ui->clip("b_continue"),
              [this] { (_isHeaven ? _signals.heaven_continue : _signals.inferno_continue).dispatch(); });
}

void Victory1::fill(const CombatOutcome& outcome, const CombatVerdict&) {
    _isHeaven = outcome.type == CombatRecordVO::Heaven;
    fillSides(outcome);
    fillGains(outcome.crVO.exp, outcome.crVO.money);
    fillRewards(outcome.crVO.items);
}

void Victory2::fill(const CombatOutcome& outcome, const CombatVerdict&) {
    guide().showView();
    fillSides(outcome);
    setText("t_tip", concat(config().getInstances(outcome.scene)["fbmc"], "的挂机功能开启"));
    fillGains(outcome.crVO.exp, outcome.crVO.money);
    fillRewards(outcome.crVO.items);
}

void Victory2::zoomedIn() {
    using namespace GuideConst;
    stamp();
    // The stamp plays in any case; from this step on, the close button gets no pointer.
    if (guideStep() >= GUIDE_BATTLE_FOUR_3)
        return;
    // The steps that follow the tutorial's four fights. It takes the first that it has not passed.
    for (const int step : {GUIDE_STATUS_0, GUIDE_BATTLE_TWO_2, GUIDE_JY_0, GUIDE_BATTLE_FOUR_2})
        guide().pointAt(step, UP, *_ui->node("b_close"), {this, &Victory2::close});
}

// Serves both the close button and the callback handed to pointAt.
void Victory2::close() {
    CombatResultPanel::close();
    guide().removeGuide2(true);
}

void Victory4::fill(const CombatOutcome& outcome, const CombatVerdict& verdict) {
    setText("t_tip", verdict.tip);
    // The one panel that adds the guild line to both sides.
    fillSides(outcome, true);
    setText("t_score", concat("帮战积分：", outcome.crVO.faction_score));
    fillGains(outcome.crVO.exp, outcome.crVO.money);
}

void Victory5::fill(const CombatOutcome& outcome, const CombatVerdict& verdict) {
    setText("t_tip", verdict.tip);
    fillSides(outcome);
}

CombatGrow::CombatGrow(const Ref<Clip>& ui, CombatRecordViewSignalBus& signals) {
    const auto addShortcut = [&](const char* child, GrowScreen screen) {
        // The screen is captured by value because the parameter is gone once addShortcut returns;
        // the bus is captured by reference.
        addButton(this, ui->clip(child), [&signals, screen] { signals.open_ui.dispatch(screen); });
    };
    addShortcut("m_recruit", GrowScreen::Recruit);
    addShortcut("m_upgrade", GrowScreen::Upgrade);
    addShortcut("m_strengthen", GrowScreen::Strengthen);
    addShortcut("m_formation", GrowScreen::Formation);
    addShortcut("m_skill", GrowScreen::Skill);
}

// No stamp here: the icons jump to full size at once instead of growing.
void Defeat0::zoomedIn() {
    for (const Ref<Node>& icon : _icons)
        icon->setScale(1);
}

// Neither this panel nor Defeat2 overrides fill, so show sets no texts or rewards on them.
Defeat1::Defeat1(Ref<Clip> ui, CombatRecordViewSignalBus& signals) : CombatResultPanel(std::move(ui), signals) {
    own<CombatGrow>(_ui->clip("m_grow"), signals);
}

Defeat3::Defeat3(Ref<Clip> ui, CombatRecordViewSignalBus& signals) : CombatResultPanel(std::move(ui), signals) {
    offerReplay();
}

Defeat4::Defeat4(Ref<Clip> ui, CombatRecordViewSignalBus& signals) : CombatResultPanel(std::move(ui), signals) {
    offerReplay();
}

void Defeat4::fill(const CombatOutcome& outcome, const CombatVerdict& verdict) {
    setText("t_tip", verdict.tip);
    fillSides(outcome);
    setText("t_score", "帮战积分：0");
    // Fixed zeros, whatever gains the record carries.
    fillGains(0, 0);
}

} // namespace kestu
