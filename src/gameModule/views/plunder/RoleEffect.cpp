/*
 * Advances one frame per due tick of the render manager, from frame 0, and runs the cue just after
 * its frame is drawn.
 */
#include "gameModule/views/plunder/RoleEffect.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "gameModule/views/common/Figures.h"

namespace kestu {
namespace {

constexpr double FramesPerSecond = 15;

/// The length taken for a sheet that has not arrived.
constexpr int AssumedFrames = 30;

} // namespace

RoleEffect::RoleEffect(int id, int cueFrame, Callback<> cue) : _id(id), _cueFrame(cueFrame), _cue(std::move(cue)) {}

void RoleEffect::init() {
    _bmp = add<Bitmap>();
    setInputEnabled(false);
    _pacer.restart();
    ZDRenderManager::getInstance().add(this);
}

void RoleEffect::render() {
    if (!_pacer.due(FramesPerSecond))
        return;
    const QString sheet = AssetPathHelper::spritePath(_id);
    const int frames = sprites().getSpriteActionFrameNum(sheet);
    // Ends when the last index is reached, without drawing it: 30 frames show 0 to 28. A cue
    // therefore needs a sheet of at least its number plus 2 frames, or it is never called.
    if (_point >= (frames == 0 ? AssumedFrames : frames) - 1)
        return dispose();
    showAnchoredFrame(*_bmp, sprites().getSpriteAsset(sheet, _point));
    if (_point++ == _cueFrame)
        _cue();
}

QString RoleEffect::getName() const {
    return toText(_id);
}

} // namespace kestu
