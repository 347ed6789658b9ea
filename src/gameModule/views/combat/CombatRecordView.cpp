#include "gameModule/views/combat/CombatRecordView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "gameModule/views/combat/CombatDrops.h"
#include "gameModule/views/combat/CombatGuide.h"
#include "gameModule/views/combat/CombatResult.h"
#include "gameModule/views/common/LayoutArt.h"
#include "libs/services/ZDAssetsLoadService.h"
#include "libs/services/ZDHeartBeatService.h"
#include "libs/services/ZDLayoutsAhead.h"
#include "libs/utils/MCButton.h"
#include "libs/utils/ZDLogger.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

#include <numbers>

namespace kestu {
namespace {

using CombatConfig::screen;

/// The pause after a run of state steps.
constexpr int StateTicks = 5;

/// The five seats of a side stand on an ellipse: one in front, then two above and below it, then two behind.
Point homeOf(CombatSide side, int seat) {
    constexpr std::array LeftSlots{0, 4, 1, 3, 2};
    constexpr std::array RightSlots{0, 1, 4, 2, 3};
    const bool left = side == CombatSide::Left;
    const double angle = (left ? 72 * LeftSlots.at(seat) : 72 * RightSlots.at(seat) + 180) * std::numbers::pi / 180;
    const int radius = cut(screen().width / 8);
    return {std::trunc(screen().width * (left ? 1 : 3) / 4 + std::cos(angle) * radius),
            std::trunc(screen().height * 3 / 4 + std::sin(angle) * radius / 3 * 2)};
}

/// The fourth digit of a scene's id is the first of its area's number.
bool isElite(int scene) {
    return toText(scene).mid(3, 1).toInt() >= 5;
}

} // namespace

CombatRecordView::CombatRecordView(Ref<CombatRecordVO> crVO)
    : ZDBaseView(AssetPathHelper::uiPath("combat")), _crVO(std::move(crVO)) {
    add<Shape>(screen(), 0x000000);
    _roleLayer = add<Container>();
    _roleLayer->setInputEnabled(false);
    _figures = _roleLayer->add<Container>();
    _effects = _roleLayer->add<Container>();
    _texts = _roleLayer->add<Container>();
}

void CombatRecordView::prepare() {
    // A fight holds the most memory, and the layouts of screens not shown come back once it is over.
    ZDLayoutsAhead::getInstance().makeRoom();
    _art = {takePicture(*_ui, "r_icons"), takePicture(*_ui, "r_hp"), takePicture(*_ui, "r_border"),
            takePicture(*_ui, "r_box")};

    buildHud();
    _drops = own<CombatDrops>(*this, _ui->clip("r_drop"), _art);
    _guide = own<CombatGuide>(_ui->clip("r_guide"), signals);
    _resultMask = _ui->clip("p_mask");
    _resultMask->add<Shape>(screen(), 0x000000, 0.8);
    _resultMask->hide();
    _result = own<CombatResult>(_ui->clip("m_result"), signals);

    // A hit that ends its action at once does so while other fighters have still to hear of it.
    signals.action_over.add({this, [this] { callLater(0, {this, &CombatRecordView::playNext}); }});
    signals.replay.add({this, &CombatRecordView::replay});
    signals.role_dead.add({this, [this](Point home, CombatSide side) {
                               if (side == CombatSide::Right)
                                   _drops->enemyFell(home);
                           }});
    stage().keyDown.add({this, [this](const KeyEvent& key) {
                             if (key.ctrl && key.text == "E" && _immediateEnd->useable())
                                 skip();
                         }});
    createScene();
}

void CombatRecordView::buildHud() {
    _aval = own<CombatAvatar>(_ui->clip("ava_l"), CombatSide::Left);
    _avar = own<CombatAvatar>(_ui->clip("ava_r"), CombatSide::Right);
    _round.emplace(_ui->node("p_round"), _ui->node("m_round"));
    _ui->node("m_roundBoard")->setX(screen().center().x);

    const Ref<Clip> speedButton = _ui->clip("c_speed");
    speedButton->setPosition(cut(speedButton->width()) >> 1, screen().height - (cut(speedButton->height()) >> 1));
    _speedControl = own<CombatSpeedButton>(speedButton, speed);

    // Players do not see this button. While it is usable, Ctrl+E presses it.
    _immediateEnd = addButton(this, _ui->clip("b_immediateEnd"), &CombatRecordView::skip);
    _immediateEnd->view->setX(screen().width - _immediateEnd->view->width() / 2);
    _immediateEnd->setUseable(false).setVisible(false);
}

void CombatRecordView::createScene() {
    const auto failed = [this](const QString& path, const QString& reason) {
        ZDLogger::warn("load err:", path, reason);
        signals.scene_ready.dispatch();
    };
    // A backdrop that cannot be built is left out, and the fight plays without it.
    const auto arrived = [this, failed](const QString& path, const Asset& scene) {
        Ref<Node> first;
        try {
            first = scene.isMovie() ? scene.movie().instantiate()->getChildAt(0) : nullptr;
        } catch (const Error& fault) {
            failed(path, fault.what());
            return;
        }
        const auto picture = std::dynamic_pointer_cast<Bitmap>(first);
        if (!picture) {
            signals.scene_ready.dispatch();
            return;
        }
        // Made at the device's size on a worker while the loading screen shows, so that the fight's first frame
        // does not scale the whole screen's picture.
        const Image image = picture->image();
        const double density = stage().deviceScale();
        EventLoop::getInstance().inBackground<Image>([image, density] { return image.atDensity(density); },
                                                     {this, &CombatRecordView::showBackdrop});
    };
    loadAsset(AssetPathHelper::mapPath(config().getScene(_crVO->scene)["cjpfid"]), {this, arrived}, {this, failed});
    signals.playBGM.dispatch(isElite(_crVO->scene) ? "eliteBGM" : "ordinaryBGM");
}

void CombatRecordView::showBackdrop(const Image& image) {
    if (image) {
        const auto backdrop = make<Bitmap>(image);
        backdrop->setName("backdrop");
        backdrop->setX((screen().width - backdrop->width()) / 2);
        _roleLayer->addChildAt(backdrop, 0);
    }
    signals.scene_ready.dispatch();
}

void CombatRecordView::setData(const QString& selfName, int recharge, const QString& selfFaction) {
    _selfName = selfName;
    _selfFaction = selfFaction;
    _speedControl->set_recharge(recharge);
    playFromStart();
}

void CombatRecordView::playFromStart() {
    _drops->reset(loot());
    _fightPointer = 0;
    playRecord();
}

void CombatRecordView::playRecord() {
    for (; _fightPointer < stepCount(); ++_fightPointer) {
        if (std::visit([this](const auto& step) { return play(unbox(step)); }, _crVO->record[_fightPointer]) ==
            Walk::Waits)
            return showRound();
    }
    showRound();
    // There was no result, and so there is no panel to leave by.
    signals.close.dispatch();
}

void CombatRecordView::playNext() {
    ++_fightPointer;
    playRecord();
}

CombatRecordView::Walk CombatRecordView::play(const CombatSidesVO& sides) {
    const auto& [left, right] = sides.teams;
    _aval->setData(left, right.formation);
    _avar->setData(right, left.formation);
    if (left.name == _selfName)
        _selfForce = CombatSide::Left;
    else if (right.name == _selfName)
        _selfForce = CombatSide::Right;

    _immediateEnd->setUseable(false);
    signals.team_into_battle.dispatch(sides, skillsOfWave());
    setRoundNum(1);
    return Walk::Waits;
}

CombatRecordView::Walk CombatRecordView::play(const CombatAttackVO& attack) {
    const auto standing = [this](int id) { return fighter(id) && fighter(id)->current_hp() > 0; };
    ZDLogger::debug(attack.toString());
    // Nobody would end a blow by a fighter who is not there, or one on nobody who still stands. Of a blow on some
    // who have fallen, those who stand take their hits, and the first of them ends it.
    CombatAttackVO blow = attack;
    std::vector<int> fallen;
    std::ranges::copy_if(attack.targets.keys(), std::back_inserter(fallen), std::not_fn(standing));
    blow.targets.removeAll(fallen);
    if (!standing(attack.attacker) || blow.targets.isEmpty())
        return Walk::GoesOn;
    signals.attack.dispatch(blow);
    return Walk::Waits;
}

CombatRecordView::Walk CombatRecordView::play(const CombatRoundVO&) {
    // The strip moves once the walk waits, so a run of rounds that take no time costs one move, not one each.
    ++_roundNum;
    return Walk::GoesOn;
}

CombatRecordView::Walk CombatRecordView::play(const CombatRoleStateVO& state) {
    signals.role_state.dispatch(state);
    if (stepAt<CombatRoleStateVO>(_fightPointer + 1))
        return Walk::GoesOn;
    heartBeat().addOnce({this, &CombatRecordView::playNext}, CombatConfig::ticks(StateTicks));
    return Walk::Waits;
}

CombatRecordView::Walk CombatRecordView::play(const CombatHPVO&) {
    // A run is shown from its last step to its first, so a fighter's second change has to wait for the next run.
    std::vector<CombatHPVO> run;
    for (int index = _fightPointer; const auto* step = stepAt<CombatHPVO>(index); _fightPointer = index++) {
        if (std::ranges::count(run, step->id, &CombatHPVO::id) > 0)
            break;
        if (fighter(step->id))
            run.push_back(*step);
    }
    for (auto step = run.rbegin(); step != run.rend(); ++step)
        signals.hp_change.dispatch(*step, step == run.rbegin());
    return run.empty() ? Walk::GoesOn : Walk::Waits;
}

CombatRecordView::Walk CombatRecordView::play(const CombatResultVO& result) {
    _immediateEnd->setUseable(false);
    _drops->reset();
    clearField();
    _resultMask->show();
    signals.result_shown.dispatch();
    if (!_result->show(
            {_crVO->type, _crVO->scene, result, _aval->getData(), _avar->getData(), _selfForce, _selfFaction}))
        signals.close.dispatch();
    return Walk::Waits;
}

void CombatRecordView::createCombatRoles() {
    const auto& sides = getAs<CombatSidesVO>(_crVO->record.at(_fightPointer));
    clearField();
    const CombatField field{signals, _art, *this, *_effects, *_texts};
    for (const CombatSide side : {CombatSide::Left, CombatSide::Right}) {
        const auto& seats = side == CombatSide::Left ? sides.partners.front() : sides.partners.back();
        for (int seat = 0; seat < sizeOf(seats); ++seat) {
            // Two fighters of one id would both play its steps, and each end them.
            if (seats[seat]->hp > 0 && !fighter(seats[seat]->id))
                _fighters.emplace_back(create_combat_role(*_figures))
                    ->commission(seats[seat], homeOf(side, seat), side, field);
        }
    }
    std::ranges::stable_sort(_fighters, {}, [](const Lease<CombatRole>& each) { return each->y(); });
    for (const Lease<CombatRole>& each : _fighters)
        each->bringToFront();

    _immediateEnd->setUseable(true);
    if (_fightPointer == 0)
        return CombatStart::commission(*this, {this, &CombatRecordView::start_over});
    CombatRole::PLAY.dispatch();
    playNext();
}

void CombatRecordView::start_over() {
    CombatRole::PLAY.dispatch();
    _guide->show(_crVO->scene, {this, &CombatRecordView::playNext});
}

void CombatRecordView::skip() {
    // What is under way ends as usual, and its end plays the last step.
    _fightPointer = std::max(_fightPointer, stepCount() - 2);
    _immediateEnd->setUseable(false);
}

void CombatRecordView::replay() {
    _resultMask->hide();
    _result->hide();
    playFromStart();
}

void CombatRecordView::clearField() {
    _fighters.clear();
    _effects->disposeChildren();
    _texts->disposeChildren();
}

void CombatRecordView::setRoundNum(int round) {
    _roundNum = round;
    showRound();
}

void CombatRecordView::showRound() {
    if (std::exchange(_roundShown, _roundNum) != _roundNum)
        _round->setRound(_roundNum);
}

std::vector<int> CombatRecordView::skillsOfWave() const {
    std::vector<int> skills;
    for (int index = _fightPointer + 1; index < stepCount(); ++index) {
        if (stepAt<CombatSidesVO>(index) || stepAt<CombatResultVO>(index))
            break;
        if (const auto* attack = stepAt<CombatAttackVO>(index); attack && attack->attack_type > 0)
            skills.push_back(attack->attack_type);
    }
    return skills;
}

std::vector<Ref<ItemVO>> CombatRecordView::loot() const {
    const int kind = _crVO->type;
    const bool drops =
        kind == CombatRecordVO::Stage || kind == CombatRecordVO::Heaven || kind == CombatRecordVO::Inferno;
    const auto* result = stepAt<CombatResultVO>(stepCount() - 1);
    return drops && result ? result->items : std::vector<Ref<ItemVO>>();
}

const CombatRole* CombatRecordView::fighter(int id) const {
    const auto found =
        std::ranges::find_if(_fighters, [id](const Lease<CombatRole>& each) { return each && each->id() == id; });
    return found == _fighters.end() ? nullptr : found->get();
}

} // namespace kestu
