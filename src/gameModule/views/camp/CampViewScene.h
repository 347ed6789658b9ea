#pragma once

#include "gameModule/views/camp/Realms.h"
#include "platform/display/Clip.h"
#include "platform/display/Tween.h"

namespace kestu {

/// A realm's tile on the scene: the player's standing there, and a mark when one of its orders is done.
class CampViewScene : public Object {
public:
    CampViewScene(Ref<Clip> tile, const Realm& realm, Callback<> tapped);

    void setData(const CampData& data);

private:
    enum Hint { Claimable = 1, None, Claimed };

    void show(const Standing& standing, Hint hint);

    Ref<Clip> _tile;
    Realm _realm;
};

/// The cloud that drifts over the scene, fading in and out, again and again.
class CampCloud : public Bitmap {
public:
    CampCloud();

    void pause() { _step.pause(); }
    void resume() { _step.resume(); }

private:
    void init() override { appear(); }
    void appear();
    void thin(double cycle);
    void vanish(double cycle);
    void drift(double seconds, double distance, double toAlpha, Callback<> next);

    Tween _step;
};

} // namespace kestu
