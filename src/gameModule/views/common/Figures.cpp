/*
 * Plays sprite sheets as pooled figures and effects. A commission starts with a fresh bitmap at
 * frame 0 and, if animated, joins the render manager; each due render then draws the frame at
 * `_pointer` before `advance` steps it, so `_pointer` names the next frame to draw. The wrap back
 * to 0 marks the end of a pass, which moves the action queue on or disposes a bead. A still figure
 * draws through heartbeat retries instead.
 */
#include "gameModule/views/common/Figures.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "libs/services/ZDHeartBeatService.h"

namespace kestu {
namespace {

/// Where the anchor lies in a cell, across and down.
constexpr double Anchor = 400;
constexpr int RetryTicks = 2;

} // namespace

// Mirroring flips the picture about the anchor, not about its own middle. With offsetX -380 and a
// width of 100, x is -20 and the picture spans -20 to 80; facing left it is put at 20 - 100 = -80
// and spans -80 to 20.
void showAnchoredFrame(Bitmap& bitmap, const ZDSpriteFrameAsset& frame, Facing facing) {
    const bool left = facing == Facing::Left;
    const double x = -Anchor - frame.offsetX;
    bitmap.setImage(frame.isPlaceholder() ? Image() : left ? frame.bitmapData.mirrored() : frame.bitmapData);
    bitmap.setPosition(left ? -x - frame.bitmapData.width() : x, -Anchor - frame.offsetY);
}

void SheetFigure::begin(Point position, double frameSpeed) {
    disposeChildren();
    _ava = add<Bitmap>();
    _frameSpeed = frameSpeed;
    _pointer = 0;
    _pacer.restart();
    setPosition(position);
}

bool SheetFigure::advance(const QString& sheet) {
    const int frames = sprites().getSpriteActionFrameNum(sheet);
    if (frames == 0)
        return false;
    // `>=` also wraps a pointer left beyond the end of a shorter sheet. A sheet of one frame wraps
    // on every call.
    _pointer = _pointer >= frames - 1 ? 0 : _pointer + 1;
    return _pointer == 0;
}

void CharacterFigure::begin(int skin, Point position, bool dynamic, double frameSpeed) {
    SheetFigure::begin(position, frameSpeed);
    _isDynamic = dynamic;
    if (dynamic) {
        PAUSE.add({this, [this] { ZDRenderManager::getInstance().remove(this); }});
        PLAY.add({this, [this] { start(_skin); }});
    }
    start(skin);
}

void CharacterFigure::start(int skin) {
    _skin = skin;
    if (skin == 0) {
        ZDRenderManager::getInstance().remove(this);
        // A retry may still be pending from a still figure whose sheet had not arrived.
        heartBeat().remove({this, &CharacterFigure::showStill});
    } else if (_isDynamic) {
        _pacer.restart();
        ZDRenderManager::getInstance().add(this);
    } else {
        showStill();
    }
}

void CharacterFigure::showStill() {
    if (!showFrame())
        heartBeat().addOnce({this, &CharacterFigure::showStill}, RetryTicks);
}

UIRole& UIRole::commission(int skin, Point position, Facing facing, bool dynamic, double frameSpeed) {
    _ori = facing;
    // Must precede `begin`: a still figure may draw and show itself in there, and hiding it
    // afterwards would leave it unseen. `_ori` is set early for the same reason.
    hide();
    begin(skin, position, dynamic, frameSpeed);
    return *this;
}

void UIRole::setSkin(int skin) {
    hide();
    _pointer = 0;
    start(skin);
}

void UIRole::render() {
    // The first frame does not wait for its turn, so that a refilled card does not blink.
    if ((!visible() || _pacer.due(_frameSpeed)) && showFrame())
        advance(AssetPathHelper::spritePath(skin(), "stand"));
}

bool UIRole::showFrame() {
    const ZDSpriteFrameAsset frame = sprites().getSpriteAsset(AssetPathHelper::spritePath(skin(), "stand"), _pointer);
    showAnchoredFrame(*_ava, frame, _ori);
    if (!frame.isPlaceholder())
        show();
    return !frame.isPlaceholder();
}

FrontUIRole& FrontUIRole::commission(int skin, Point position, bool dynamic, const QStringList& actions,
                                     Callback<> demonstrated, double frameSpeed) {
    // `begin` can draw at once through `showStill`, and the action left from the last commission
    // would then choose the sheet.
    _action.clear();
    _callFunc = std::move(demonstrated);
    begin(skin, position, dynamic, frameSpeed);
    play(actions);
    return *this;
}

void FrontUIRole::play(const QStringList& actions) {
    // The results are dropped; the calls request each action's sheet ahead of its turn.
    for (const QString& action : skin() == 0 ? QStringList() : actions)
        sprites().getSpriteAsset(AssetPathHelper::spritePath(skin(), action), 0);
    _isStop = false;
    _queue = actions;
    // An empty queue keeps the present action, which makes the last one loop. {"yanshi", "front"}
    // plays "yanshi" once, then calls play({"front"}), and from then on play({}) at each wrap.
    if (!_queue.isEmpty()) {
        _action = _queue.takeFirst();
        _pointer = 0;
    }
}

void FrontUIRole::stop() {
    _isStop = true;
    _action = Idle;
    _pointer = 0;
    showFrame();
}

void FrontUIRole::render() {
    if (_isStop || _action.isEmpty() || sprites().getSpriteActionFrameNum(sheet()) == 0 || !_pacer.due(_frameSpeed))
        return;
    showFrame();
    if (!advance(sheet()))
        return;
    if (_action == Demonstration)
        _callFunc();
    // The callback may have stopped or disposed the figure, and `play` would undo the stop. The
    // queue is copied because `play` overwrites `_queue`.
    if (!_isStop && !disposed())
        play(QStringList(_queue));
}

bool FrontUIRole::showFrame() {
    const ZDSpriteFrameAsset frame = sprites().getSpriteAsset(sheet(), _pointer);
    showAnchoredFrame(*_ava, frame);
    return !frame.isPlaceholder();
}

QString FrontUIRole::sheet() const {
    return skin() == 0 || _action.isEmpty() ? QString() : AssetPathHelper::spritePath(skin(), _action);
}

UIBead& UIBead::commission(const QString& skin, Point position, int count, double frameSpeed) {
    _skin = skin;
    _count = count;
    begin(position, frameSpeed);
    setAdditive(true);
    ZDRenderManager::getInstance().add(this);
    return *this;
}

void UIBead::render() {
    if (!_pacer.due(_frameSpeed))
        return;
    const QString sheet = AssetPathHelper::spritePath("bead", _skin);
    const ZDSpriteFrameAsset frame = sprites().getSpriteAsset(sheet, _pointer);
    _ava->setImage(frame.bitmapData);
    _ava->setPosition(-frame.width() / 2 - frame.offsetX, -frame.height() / 2 - frame.offsetY);
    if (advance(sheet) && _count == 1)
        dispose();
}

} // namespace kestu
