#pragma once

#include "gameModule/views/common/ScreenMediator.h"
#include "platform/display/Tween.h"

namespace kestu {

/// What the world map asks for.
struct MapViewSignalBus {
    /// The area's id.
    Signal<int> scene_choose;
    Signal<> open_bag;
};

/// The world map: wider than the screen, dragged sideways, and still while another screen covers it.
class MapView : public ZDBaseView {
public:
    MapView();

    /// These take an area's place on the road, from 1: the area reached, and that of the hang-up or 0.
    void set_pro(int current);
    void set_farm(int area);

    void showGuide(int step);

    MapViewSignalBus signals;

private:
    /// An area's clip, whose frames are its states.
    struct MapArea {
        enum State { Open = 1, Current, Locked };

        int id;
        Ref<Clip> clip;
    };

    void prepare() override;
    void addClouds();
    void clickArea(const MapArea& area);
    void guideClick();
    void guideClickBag();

    void press(const PointerEvent& event);
    void drag(const PointerEvent& event);
    void release();
    void glide();

    /// Goes as far as the map's edges allow, and returns whether that was all the way.
    bool scrollTo(double x);

    void set_animation();

    std::vector<MapArea> _areas;
    Ref<Clip> _proSign;
    Ref<Clip> _farmSign;
    Ref<Clip> _farmAni;
    std::optional<Point> _target;
    Tween _markerMove;
    Scope _drag;
    double _mapWidth = 0;
    double _grip = 0;
    double _lastX = 0;
    double _speed = 0;
    bool _pressed = false;
    bool _running = true;
    bool _tutorialEnded = false;
};

/// Tells the map how far the player has come, and makes the first queries of a session.
class MapViewMediator : public ScreenMediator<MapView> {
    void viewAdded() override;
    void viewPerpared() override;
    void recive_scene_updata();
    void recive_farm_updata();
};

} // namespace kestu
