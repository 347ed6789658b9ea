/*
 * Plays one fighter's part in a fight told by signals. The attack signal stores a blow and starts
 * a run-up or a cast; render draws the act, and at its hit frame applyHit sends the blow on
 * through under_attack. Each target then reacts, at once or half-way through a skill effect, and
 * the first target's reaction, number or effect reports action_over. The blow waits in _caVO and
 * lands only while _canTrigger is set. commission must come first, since the other methods read
 * _pVO and _field.
 */
#include "gameModule/views/combat/CombatRole.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/models/AssetsCacheModel.h"
#include "gameModule/views/combat/CombatHud.h"
#include "gameModule/views/combat/SoundEffect.h"
#include "gameModule/views/combat/TextEffects.h"
#include "libs/helpers/ZDDisplayHelper.h"
#include "platform/Random.h"

namespace kestu {
namespace {

constexpr double RunSeconds = 0.3;
constexpr double BattleCryChance = 0.3;

/// A number that comes while another is popping in is given this much less height.
constexpr int NumberSpacing = 35;

/// The state in which a fighter is translucent.
constexpr int Unseen = 83;

void sound(const QString& id) {
    SoundEffect::getInstance().play(id);
}

/// Commissions a pooled effect and leaves it to end by itself.
template <class Effect, class... Args>
void launch(Lease<Effect> effect, Args&&... args) {
    effect->commission(std::forward<Args>(args)...);
    effect.detach();
}

} // namespace

void CombatRole::commission(Ref<PartnerVO> pVO, Point home, CombatSide team, const CombatField& field) {
    _field.emplace(field);
    _pVO = std::move(pVO);
    _team = team;
    _defaultPos = home;
    // A pooled fighter may come back with leftovers of an earlier fight, so the counter, the flags
    // and the pending blow are cleared before it listens.
    _numbersPoppingIn = 0;
    _atTarget = _canTrigger = false;
    _caVO.reset();
    setName(concat("fighter_", id()));

    add<Bitmap>(cachedPicture("shadow"))->centerOn();
    _ava = add<Bitmap>();
    _hp = add<CombatHp>(*_pVO, roleHight(), field.art, Callback<>{this, &CombatRole::fall});
    _effects = field.effects.add<Container>();
    _texts = field.texts.add<Container>();
    for (Node* each : std::initializer_list<Node*>{this, _effects.get(), _texts.get()})
        each->setPosition(home);

    _cursor = {};
    setAct(ACTION_STAND);
    listen();
}

int CombatRole::current_hp() const {
    return _hp->current_hp();
}

void CombatRole::listen() {
    CombatRecordViewSignalBus& signals = _field->signals;
    // PLAY is shared by all fighters, so one dispatch starts everyone; the other signals belong to
    // the field.
    PLAY.add({this, &CombatRole::play});
    signals.attack.add({this, &CombatRole::attack});
    signals.under_attack.add({this, &CombatRole::underAttack});
    signals.role_state.add({this, &CombatRole::showState});

    const auto changeOwnHp = [this](const CombatHPVO& hp, bool isLast) {
        if (hp.id == id())
            changeHp(hp.c_hp, isLast);
    };
    const auto tellAttackPoint = [this](int target, const Callback<Point>& answer) {
        if (target == id())
            answer(attackerPos());
    };
    const auto tellIconPosition = [this](int profession, const Callback<Point>& answer) {
        if (_team == CombatSide::Right && profession == _pVO->hbzylx())
            answer(_defaultPos + _hp->get_icon_position());
    };
    signals.hp_change.add({this, changeOwnHp});
    signals.attack_point_query.add({this, tellAttackPoint});
    signals.query_type_icon_position.add({this, tellIconPosition});
}

void CombatRole::play() {
    // At once, so that the survivors of a wave do not blink when the next one replaces them.
    showAnchoredFrame(*_ava, _cursor.frame(), facingOf(_team));
    ZDRenderManager::getInstance().add(this);
}

void CombatRole::setAct(const QString& act) {
    _act = act;
    _cursor.setSheet(AssetPathHelper::spritePath(_pVO->skin(), act));
    _cursor.rewind();
}

void CombatRole::render() {
    if (!_cursor.due(_act == ACTION_STAND ? CombatConfig::SlowFrameSpeed : CombatConfig::FRAME_SPEED))
        return;
    showAnchoredFrame(*_ava, _cursor.frame(), facingOf(_team));
    const int count = _cursor.count();
    // Counted from 0, a sheet of nine frames lands its blow on frame 6 as an attack (9 / 3.0 * 2)
    // and on frame 4 as a skill (9 / 2). The test comes before the advance, so it concerns the
    // frame just drawn. Standing is tested too, but has no blow to land.
    if (_cursor.reached(_act == ACTION_ATTACK ? cut(count / 3.0 * 2) : count / 2))
        applyHit();
    _cursor.advance();
    if (_cursor.reached(count))
        endAction();
}

void CombatRole::endAction() {
    // A short sheet at raised speed may end before its hit frame has been drawn.
    applyHit();
    if (_atTarget)
        runHome();
    // Standing also ends here, which is how it loops.
    setAct(ACTION_STAND);
}

void CombatRole::attack(const CombatAttackVO& caVO) {
    if (caVO.attacker != id())
        return;
    _caVO = caVO;
    _canTrigger = false;
    // The target answers with the place to strike from, and that answer starts the run.
    if (caVO.attack_type == CombatAttackVO::NormalAttack)
        return _field->signals.attack_point_query.dispatch(caVO.targets.at(0)->id, {this, &CombatRole::runUp});

    // A skill is cast from home, and the cast does not wait for the run back. A normal attack
    // needs no such step, as runUp leads straight from one target to the next.
    if (_atTarget)
        runHome();
    if (CombatConfig::isSuperSkill(caVO.attack_type))
        SuperSkillEffect::commission(_field->screen, *_pVO, _team, _defaultPos, {this, &CombatRole::cast});
    else
        cast();
}

void CombatRole::runUp(Point to) {
    battleCry();
    const auto strike = [this] {
        // Set only on arrival, because moveTo clears it at the start; endAction reads it to know
        // that a run home is due.
        _atTarget = true;
        sound(_pVO->attackSound());
        beginBlow(ACTION_ATTACK);
    };
    moveTo(to, RunSeconds).onComplete({this, strike});
}

void CombatRole::cast() {
    beginBlow(ACTION_SKILL);
    // The skill must be read before the hit frame, as applyHit empties _caVO.
    launch(create_skill_name(*_texts), _caVO->attack_type, roleHight());
    battleCry();
}

void CombatRole::beginBlow(const QString& act) {
    setAct(act);
    _canTrigger = true;
}

// Lands the pending blow once, however often render and endAction call it: the first call clears
// the flag. The blow is moved into a local first, so a listener that starts another attack during
// the dispatch cannot change it. The attacker's own change is never the ending one, since the
// first target closes the action.
void CombatRole::applyHit() {
    if (!std::exchange(_canTrigger, false))
        return;
    const CombatAttackVO caVO = *std::exchange(_caVO, {});
    _field->signals.under_attack.dispatch(caVO);
    if (caVO.attacker_hp != CombatAttackVO::HpUnchanged)
        changeHp(caVO.attacker_hp, false);
}

void CombatRole::battleCry() const {
    if (Random::next() < BattleCryChance)
        sound(_pVO->linesSound());
}

void CombatRole::underAttack(const CombatAttackVO& caVO) {
    const Ref<CombatTargetVO> target = caVO.targets.get(id());
    if (!target)
        return;
    // One target alone may close the action, or action_over would be sent once for each of them.
    const bool ending = target == caVO.targets.at(0);
    if (caVO.attack_type == CombatAttackVO::NormalAttack)
        return react(*target, true, ending);
    // The skill effect reports the end itself, so the reaction is told that it is not the ending
    // one.
    const Callback<> hit{this, [this, target] { react(*target, false, false); }};
    launch(create_skill_effect(*_effects), _team, caVO.attack_type, hit, _field->signals, ending);
}

void CombatRole::react(const CombatTargetVO& target, bool plain, bool ending) {
    if (target.crit)
        ZDDisplayHelper::shake(*_field->effects.parent());

    // A miss is tested first, so it shows its mark even when the hp stays the same. Without a
    // miss, equal hp brings no number, and the end must be reported here because no number will do
    // it.
    if (target.miss) {
        sway({{forward(-30), -15}}, 0.1);
    } else if (target.c_hp == current_hp()) {
        if (ending)
            _field->signals.action_over.dispatch();
        return;
    } else if (target.c_hp < current_hp()) {
        sound(_pVO->underAttackSound());
        if (plain)
            sway({{forward(-10), -15}, {forward(10), 15}}, 0.06);
    }
    changeHp(target.c_hp, ending, target.miss, target.crit);
}

// Takes the new hp, not the difference: from 500 to 380 gives -120, worked out in 64 bits so that
// it cannot overflow, and before the bar is updated. With a height of 160, a number that comes
// while one other is popping in gets 160 - 35 = 125. The number reports the end of the action once
// it has popped in.
void CombatRole::changeHp(int after, bool ending, bool miss, bool crit) {
    const std::int64_t change = std::int64_t{after} - current_hp();
    _hp->setData(change);
    const int height = roleHight() - NumberSpacing * _numbersPoppingIn++;
    launch(create_hit_text_effect(*_texts), NumberEffectMaker::makeEffect(miss, crit, change), height,
           Callback<>{this, [this] { --_numbersPoppingIn; }}, _field->signals, ending);
}

void CombatRole::fall() {
    _field->signals.role_dead.dispatch(_defaultPos, _team);
    sound(_pVO->deadSound());
    dispose();
}

void CombatRole::showState(const CombatRoleStateVO& state) {
    if (state.id != id())
        return;
    const bool enabled = state.enabled != 0;
    if (state.state == CombatRoleStateVO::FullRage || state.state == CombatRoleStateVO::RisingRage) {
        // Full rage hides rising rage, so news of the lesser one is ignored while the greater is
        // worn. The other way round, full rage simply replaces the sheet.
        const bool outshone =
            state.state == CombatRoleStateVO::RisingRage && _rage && _rage->id() == CombatRoleStateVO::FullRage;
        if (!outshone)
            wear(_rage, state.state, enabled);
        return;
    }

    if (std::ranges::count(config().getCombatEffectIndex(), state.state, &Cell::number) == 0)
        return;
    const Row look = config().getCombatEffect(state.state);
    if (const int text = look["text"].number(); text != 0 && enabled)
        launch(create_role_state_text(*_texts), text, look["dir"].number(), roleHight());
    if (const int sheet = look["effect"].number(); sheet != 0)
        wear(_state, sheet, enabled);
    if (state.state == Unseen)
        _ava->setAlpha(enabled ? 0.7 : 1);
}

// Keeps one loop per slot, and the latest sheet wins. If sheet 7 is worn, 9 replaces it and then 7
// is switched off, 9 stays, because only the sheet now shown can end the loop.
void CombatRole::wear(Lease<RoleStateEffect>& loop, int sheet, bool enabled) {
    if (enabled && !loop) {
        loop = create_role_state(*this);
        loop->commission(_team);
    }
    if (enabled)
        loop->setId(sheet);
    else if (loop && loop->id() == sheet)
        loop.reset();
}

// Hands back the stored tween, so that the caller can add what follows the move. The two places
// are not children of the fighter and have to be carried along at each update.
Tween& CombatRole::moveTo(Point to, double seconds) {
    const auto followed = [this] {
        _effects->setPosition(position());
        _texts->setPosition(position());
    };
    _atTarget = false;
    _move.stop();
    _move = tween(*this, CombatConfig::seconds(seconds));
    return _move.position(to).onUpdate({this, followed});
}

void CombatRole::runHome() {
    moveTo(_defaultPos, RunSeconds);
}

// Each leg passes a shortened copy of the list to the next, and the empty list makes the last leg,
// back home. Two offsets at 0.06 thus take three legs, 0.18 in all before speed is applied.
void CombatRole::sway(std::vector<Point> offsets, double secondsEach) {
    Tween& leg = moveTo(_defaultPos + elementAt(offsets, 0), secondsEach);
    if (offsets.empty())
        return;
    offsets.erase(offsets.begin());
    leg.onComplete({this, [=, this] { sway(offsets, secondsEach); }});
}

} // namespace kestu
