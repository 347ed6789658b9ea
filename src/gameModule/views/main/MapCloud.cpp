/*
 * Drifts a cloud left a little on each render while it fades in and later out, and starts it again
 * elsewhere once it is invisible or too far left.
 */
#include "gameModule/views/main/MapCloud.h"

#include "core/AppSettings.h"
#include "platform/Random.h"

namespace kestu {
namespace {

constexpr double LeftmostStart = 300;
constexpr double Journey = 1200;
constexpr double FadeStep = 0.02;

} // namespace

void MapCloud::init() {
    start();
    ZDRenderManager::getInstance().add(this);
    PLAY.add({this, [this] { ZDRenderManager::getInstance().add(this); }});
    PAUSE.add({this, [this] { ZDRenderManager::getInstance().remove(this); }});
}

void MapCloud::start() {
    setY(Random::next() * (AppSettings::SCREEN_HEIGHT - 100));
    setX(LeftmostStart + Random::next() * (_mapWidth - LeftmostStart));
    setAlpha(0);
    _travelled = 0;
    _speed = 0.05 + Random::next() * 0.3;
}

void MapCloud::render() {
    setX(x() - _speed);
    _travelled += _speed;
    setAlpha(alpha() + (_travelled < Journey ? FadeStep : -FadeStep));
    // After start() alpha is 0, but the next render adds 0.02 before this test, so the cloud does
    // not restart at once.
    if (alpha() <= 0 || x() < -image().width() / 2)
        start();
}

} // namespace kestu
