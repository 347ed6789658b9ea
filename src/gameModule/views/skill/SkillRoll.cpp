/*
 * Steps a marker around eight cells on timers, slows it, blinks it and then reports the end.
 * `start` must come before `stopOn`, because it resets the goal to the first cell.
 */
#include "gameModule/views/skill/SkillRoll.h"

#include "platform/Numbers.h"

#include <array>

namespace kestu {
namespace {

/// The ring's cells, clockwise from the top.
constexpr std::array<Point, 8> RollP{
    {{357, 120}, {444, 198}, {444, 323}, {357, 414}, {230, 414}, {143, 323}, {143, 198}, {230, 120}}};

constexpr int ThreeRounds = 24;
constexpr Millis StepTime = 100;

/// Each of the last steps takes this much longer than the one before.
constexpr Millis Slowing = 50;
constexpr int SlowSteps = 8;

constexpr Millis RestTime = 200;
constexpr Millis TwinkleTime = 150;
constexpr int Toggles = 6;

} // namespace

SkillRoll::SkillRoll(Ref<Node> marker, Callback<> ended) : _marker(std::move(marker)), _ended(std::move(ended)) {
    _marker->hide();
}

void SkillRoll::start() {
    _running = true;
    _time = StepTime;
    _count = 0;
    _countMax = ThreeRounds;
    _marker->show();
    step();
}

void SkillRoll::stopOn(int cell) {
    // Three whole rounds plus the cell: 5 gives 29 steps, and 29 % 8 is 5. Once the marker rests,
    // this has no effect.
    _countMax = ThreeRounds + cell;
}

void SkillRoll::step() {
    _marker->setPosition(RollP[_count % sizeOf(RollP)]);
    if (_count >= _countMax)
        return callLater(RestTime, {this, [this] { twinkle(Toggles); }});
    // In a run of 24, steps 16 to 23 wait 150, 200 and so on up to 500 ms.
    if (_count++ >= _countMax - SlowSteps)
        _time += Slowing;
    callLater(_time, {this, &SkillRoll::step});
}

void SkillRoll::twinkle(int togglesLeft) {
    if (togglesLeft > 1) {
        _marker->setVisible(!_marker->visible());
        return callLater(TwinkleTime, {this, [this, togglesLeft] { twinkle(togglesLeft - 1); }});
    }
    _marker->hide();
    // Cleared before the callback, since SkillView doesn't refresh while the roll is running.
    _running = false;
    _ended();
}

} // namespace kestu
