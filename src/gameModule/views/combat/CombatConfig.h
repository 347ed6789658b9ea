#pragma once

#include "commonModule/models/Table.h"
#include "libs/services/ZDRenderManager.h"
#include "libs/services/ZDSpriteManager.h"
#include "platform/Numbers.h"

/// The playback's constants and its pace.
namespace kestu::CombatConfig {

/// Frames a second. A faster playback keeps these rates and skips frames.
inline constexpr double FRAME_SPEED = 15;
inline constexpr double SlowFrameSpeed = 8;

/// The sheet of digits, skill names, state names and formation badges.
inline constexpr auto LetteringSheet = "skill";
inline constexpr auto StartSheet = "333333333";
inline constexpr auto CutInSound = "10000";

/// The factor that the speed button sets.
double speed();

/// A duration and a number of heartbeat ticks at the present speed.
double seconds(double atNormalSpeed);
int ticks(int atNormalSpeed);

/// Whether a cut-in comes before the skill.
bool isSuperSkill(int skill);

/// The whole logical screen.
Rect screen();

/// A frame of the lettering sheet.
ZDSpriteFrameAsset lettering(const QString& frameName);

} // namespace kestu::CombatConfig

namespace kestu {

/// A place in a sprite sheet that moves on at the playback's speed.
class SheetCursor {
public:
    /// Goes to the first frame of a sheet, and begins the wait for the first step.
    void start(const QString& sheet);

    /// Changes the sheet and keeps the place.
    void setSheet(const QString& sheet) { _sheet = sheet; }

    bool due(double framesPerSecond) { return _pacer.due(framesPerSecond); }
    void advance(double frames = CombatConfig::speed()) { _pointer += frames; }
    void rewind() { _pointer = 0; }

    /// A step at raised speed may jump over a frame, so this is true from that frame on.
    bool reached(int frame) const { return _pointer >= frame; }

    /// 0 while the sheet is missing.
    int count() const { return sprites().getSpriteActionFrameNum(_sheet); }

    /// Between two frames, the one before and the nearer one.
    ZDSpriteFrameAsset frame() const { return sprites().getSpriteAsset(_sheet, cut(_pointer)); }
    ZDSpriteFrameAsset nearestFrame() const { return sprites().getSpriteAsset(_sheet, cut(_pointer + 0.5)); }

private:
    QString _sheet;
    FramePacer _pacer;
    double _pointer = 0;
};

} // namespace kestu
