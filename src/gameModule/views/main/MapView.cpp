/*
 * Runs the world map: area clips, a progress marker, hang-up markers and clouds on a view wider
 * than the screen. The mediator works out the area reached from the stage records and hands it to
 * set_pro(), while clicks travel back through signals to open an area or the bag. Dragging and
 * gliding both move the map through scrollTo(), which keeps it within its edges. The heartbeat
 * runs set_animation(), which stops the animations while another screen covers the map and sends
 * the marker on its way when the map shows again.
 */
#include "gameModule/views/main/MapView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/models/ConfigModel.h"
#include "commonModule/models/packets/FactionPackets.h"
#include "commonModule/models/packets/SessionPackets.h"
#include "commonModule/signals/BGMusicSignalBus.h"
#include "core/AppSettings.h"
#include "core/IZDGameContainer.h"
#include "gameModule/models/FarmModel.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/models/SceneModel.h"
#include "gameModule/signals/TeamSignalBuses.h"
#include "gameModule/views/common/LayoutArt.h"
#include "gameModule/views/guide/GuideManage.h"
#include "gameModule/views/main/MapCloud.h"
#include "libs/services/ZDHeartBeatService.h"
#include "libs/services/ZDLayoutsAhead.h"
#include "platform/EventLoop.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/display/FrameClock.h"
#include "platform/display/Stage.h"
#include "platform/layout/DrawingsAhead.h"

#include <cmath>

namespace kestu {

using namespace GuideConst;

namespace {

constexpr int CloudCount = 5;

/// A press with a single move longer than this is no tap.
constexpr double DragStep = 10;

/// The row of the "map" table that lists the areas, and the column of the others that lists their stages.
constexpr int AreaList = 0;
constexpr int StagesColumn = 1;

// During these steps the guide points at area 1, so press() refuses to drag and the farm sign does
// not open the bag.
bool pointsAtFirstArea(int step) {
    return step == GUIDE_BATTLE_2 || step == GUIDE_BATTLE_TWO_0 || step == GUIDE_BATTLE_THREE_0 ||
           step == GUIDE_BATTLE_FOUR_0;
}

/// The table counts y from the bottom edge.
Point pointOf(int area, const char* column) {
    const Cells point = config().getMap(area)[column].fields();
    return {1.0 * point[0].number(), 1.0 * AppSettings::SCREEN_HEIGHT + point[1].number()};
}

bool isCleared(int area) {
    const Cells stages = config().getMap(area)[StagesColumn].fields();
    return inject<SceneModel>().records().containsKey(stages[stages.size() - 1].number());
}

} // namespace

MapView::MapView() : ZDBaseView(AssetPathHelper::uiPath("map")) {}

void MapView::prepare() {
    for (const Cell& id : config().getMap(AreaList)) {
        // A copy, because the click handler keeps it, and a reference into _areas would dangle
        // when the vector grows.
        const MapArea area = _areas.emplace_back(MapArea{id.number(), _ui->clip(concat("m_", id))});
        area.clip->click.add({this, [this, area] { clickArea(area); }});
    }
    _mapWidth = _ui->node("size")->width();
    _proSign = _ui->clip("pro_sign");
    _farmSign = _ui->clip("farm_sign");
    _farmAni = _ui->clip("farm_ani");
    _farmSign->setHandCursor(true);
    _farmSign->click.add({this, [this] {
                              if (!pointsAtFirstArea(guide().currType()))
                                  guideClickBag();
                          }});
    addClouds();

    pointerDown.add({this, &MapView::press});
    FrameClock::getInstance().enterFrame.add({this, &MapView::glide});
    heartBeat().add({this, &MapView::set_animation});
}

void MapView::addClouds() {
    std::vector<Image> pictures;
    for (const char* name : {"cloud_1", "cloud_2", "cloud_3"})
        pictures.push_back(takePicture(*_ui, name));
    const Ref<Container> sky = _ui->add<Container>();
    sky->setName("clouds");
    // The clouds lie over the area clips, so they must not take the clicks meant for those.
    sky->setInputEnabled(false);
    for (int count = 0; count < CloudCount; ++count)
        sky->add<MapCloud>(pictures[Random::below(sizeOf(pictures))], _mapWidth);
}

void MapView::set_pro(int current) {
    for (int place = 1; const MapArea& area : _areas) {
        // With current at 3, places 1 and 2 are Open, 3 is Current and the rest are Locked; place
        // is raised only on the next line, after its last use.
        area.clip->gotoAndStop(place < current ? MapArea::Open : place == current ? MapArea::Current : MapArea::Locked);
        area.clip->setHandCursor(place++ <= current);
    }
    // Later the marker waits, so that the player sees it move on coming back to the map.
    if (!std::exchange(_target, pointOf(current, "dtdw"))) {
        // Only the first call finds no earlier target, so it sets the marker down at once and
        // centres the map on it as far as the edges allow.
        _proSign->setPosition(*_target);
        scrollTo(AppSettings::SCREEN_WIDTH / 2.0 - _target->x);
    }
}

void MapView::set_farm(int area) {
    for (const Ref<Clip>& marker : {_farmSign, _farmAni}) {
        marker->setVisible(area != 0);
        marker->setPosition(area != 0 ? pointOf(area, "bgdw") : Point());
    }
}

void MapView::clickArea(const MapArea& area) {
    guide().removeGuide2();
    if (area.clip->currentFrame() != MapArea::Locked)
        signals.scene_choose.dispatch(area.id);
}

void MapView::showGuide(int step) {
    if (pointsAtFirstArea(step)) {
        guide().pointAt(step, RIGHT, *_ui->node("m_1"), {this, &MapView::guideClick});
    } else if (step == GUIDE_BAG_ONE_0) {
        guide().pointAt(step, DOWN, *_farmSign, {this, &MapView::guideClickBag});
    } else if (step == GUIDE_GJ || step == GUIDE_BATTLE_1 || step == GUIDE_BATTLE_8 || step == GUIDE_SOUL_00 ||
               step == GUIDE_TEXT_0 || step == GUIDE_LEFT_0) {
        guide().showGuide2(step);
    } else if (step >= GUIDE_END) {
        // Every query in flight tells the last step again, and it must advance only once.
        if (step == GUIDE_END && !std::exchange(_tutorialEnded, true)) {
            guide().addStep();
            guide().clear();
        }
        guide().setIsEnd(true);
    }
}

void MapView::guideClick() {
    guide().removeGuide2();
    signals.scene_choose.dispatch(1);
}

void MapView::guideClickBag() {
    guide().removeGuide2();
    signals.open_bag.dispatch();
}

void MapView::press(const PointerEvent& event) {
    if (pointsAtFirstArea(guide().currType()))
        return;
    _pressed = true;
    _lastX = event.position.x;
    // The gap between map and pointer stays fixed for the whole drag: with the map at -200 and a
    // press at 500 it is -700, so moving to 480 puts the map at -220.
    _grip = x() - _lastX;
    stage().pointerMove.add({&_drag, [this](const PointerEvent& move) { drag(move); }});
    stage().pointerUp.add({&_drag, [this] { release(); }});
}

void MapView::drag(const PointerEvent& event) {
    const double step = event.position.x - std::exchange(_lastX, event.position.x);
    if (std::abs(step) > DragStep)
        setMouseChildren(false);
    // The last move becomes the glide's speed; trunc turns anything under one pixel into 0, so a
    // slow finish does not glide.
    _speed = std::trunc(step);
    scrollTo(_grip + _lastX);
}

void MapView::release() {
    _drag.reset();
    _pressed = false;
    setMouseChildren(true);
}

void MapView::glide() {
    if (_pressed || _speed == 0)
        return;
    // Each frame takes off a tenth, so 10 becomes 9, then 8.1, and the glide ends once the speed
    // is under 0.5 or the map meets an edge.
    _speed -= _speed / 10;
    if (!scrollTo(x() + _speed) || std::abs(_speed) < 0.5)
        _speed = 0;
}

bool MapView::scrollTo(double wanted) {
    // x runs from screen width minus map width up to 0: with 1000 and 2500, a request for -1600
    // gives -1500 and returns false. The min is applied last, so a map narrower than the screen
    // would rest at 0.
    setX(std::min(std::max(wanted, AppSettings::SCREEN_WIDTH - _mapWidth), 0.0));
    return x() == wanted;
}

void MapView::set_animation() {
    // The main screen is the layer's lowest child, so a second child means that something covers
    // the map.
    const bool uncovered = inject<IZDGameContainer>().getUILayer().numChildren() <= 1;
    const EventLoop& loop = EventLoop::getInstance();
    const bool idle = uncovered && loop.workPending() == 0 && loop.transfers() == 0;
    ZDLayoutsAhead::getInstance().setIdle(idle);
    DrawingsAhead::getInstance().setIdle(idle, stage().deviceScale());
    // Past this point only a change counts; _running starts as true, so the first beat on an
    // uncovered map stops here.
    if (std::exchange(_running, uncovered) == uncovered)
        return;
    Log::info(_running ? "地图动画播放" : "地图动画停止");
    (_running ? MapCloud::PLAY : MapCloud::PAUSE).dispatch();
    for (const Ref<Clip>& marker : {_farmSign, _farmAni, _proSign, _proSign->clip("ripple")})
        _running ? marker->play() : marker->stop();

    // set_pro() may have changed the target while the map was covered, so the marker sets off now;
    // without a target it has nowhere to go.
    if (!_running || !_target)
        return;
    if (!_markerMove.running() || (_proSign->x() != _target->x && _proSign->y() != _target->y))
        _markerMove = tween(_proSign, 2).position(*_target);
}

void MapViewMediator::viewAdded() {
    inject<BGMusicSignalBus>().playBGMusic.dispatch(AssetPathHelper::bgMusicPath("rootBGM"));
    send(SocketSend50{SocketSend50::Query});
    if (const QString faction = inject<PlayerModel>().self()->faction; !faction.isEmpty())
        send(SocketSend40{SocketSend40::Query, faction});
}

void MapViewMediator::viewPerpared() {
    const auto openArea = [](int area) {
        inject<CommonViewSignalBus>().instancing_do_open.dispatch(area, InstancingTab::Normal);
    };
    view().signals.scene_choose.add({this, openArea});
    view().signals.open_bag.add({this, [] { inject<BagSignalBus>().doOpen.dispatch(BagTab::HookBag); }});
    inject<SceneSignalBus>().updata.add({this, &MapViewMediator::recive_scene_updata});
    inject<CommonViewSignalBus>().farm_updata.add({this, &MapViewMediator::recive_farm_updata});
    // The signals report only later changes, so the present state is shown once by hand before the
    // guide is followed.
    recive_scene_updata();
    recive_farm_updata();
    followGuide(&view(), &MapView::showGuide);
}

void MapViewMediator::recive_scene_updata() {
    const int areas = config().getMap(AreaList).size();
    int current = 1;
    // Stops at the first area not cleared: with 1 and 2 cleared, current is 3. The bound keeps it
    // on the last area when all are cleared.
    while (current < areas && isCleared(current))
        ++current;
    view().set_pro(current);
}

void MapViewMediator::recive_farm_updata() {
    const Ref<FarmVO> farm = inject<FarmModel>().data();
    view().set_farm(farm && farm->scene != 0 ? config().getInstances(farm->scene)["ssfb"].number() : 0);
}

} // namespace kestu
