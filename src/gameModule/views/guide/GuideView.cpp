/*
 * Draws the tutorial's overlay: a dimmed mask with holes, a hand, dialogs, frames and two scripted
 * scenes. `GuideManage` starts each of them, and the show methods set the flags by which `tapMask`
 * decides what a tap means. Steps end in `guide().removeGuide2()`, which comes back to `clear` and
 * leaves the screen dimmed without holes. The mask is a sibling of the view and not its child, so
 * it is shown, hidden and disposed along with the view by hand. The mediator turns `addStep` into
 * a packet to the server.
 */
#include "gameModule/views/guide/GuideView.h"

#include "commonModule/models/AssetsCacheModel.h"
#include "commonModule/models/packets/SessionPackets.h"
#include "commonModule/services/AppSocketService.h"
#include "commonModule/signals/SocketSignalBus.h"
#include "core/AppSettings.h"
#include "gameModule/views/common/PictureSlot.h"
#include "gameModule/views/guide/GuideManage.h"
#include "libs/services/ZDHeartBeatService.h"
#include "platform/Numbers.h"
#include "platform/display/FrameClock.h"
#include "platform/display/Shape.h"
#include "platform/display/Tween.h"
#include "platform/mvc/Injector.h"
#include "utils/GameUtils.h"

#include <cmath>

namespace kestu {

using namespace GuideConst;

namespace {

constexpr int GuidePortrait = 1016;
constexpr double HoleRadius = 50;
constexpr Color FrameColor = 0xF8E3A0;
constexpr Point FrameOffset{-58, -50};
constexpr Point HangUpOffset{170, 100};

/// How far the hand bobs, by `Direction`.
constexpr Point Bob[] = {{0, -10}, {10, 0}, {0, 10}, {-10, 0}};

/// One pass of the scripted hang-up, with the totals after it.
struct HangUpPass {
    const char* enemy;
    const char* prize;
    int silver, exp, items;
};

// The numbers are running totals, while the texts name the gain of one pass: silver goes 150, 300,
// 800 as 150, 150 and 500 are won.
constexpr HangUpPass HangUpPasses[] = {
    {"试炼弟子", "获得队伍经验20，银两150.", 150, 20, 0},
    {"试炼弟子", "获得队伍经验20，银两150.", 300, 40, 0},
    {"菩提祖师分身", "获得队伍经验40，银两500.物品：<font color='#ff9900 '>战意仙种</font>。", 800, 80, 1},
};

QString starterWeapon(int avatar) {
    return avatar == 405000003 || avatar == 405000004 ? "桃木法杖" : "无锋剑";
}

QString timeOfDay() {
    // Keeps the seconds within the day: 90'061 leaves 3'661, which is 01:01:01.
    return GameUtils::formToTimeString(static_cast<double>(cut64(heartBeat().getTime()) % (24 * 3600)));
}

Point middleOfEdge(const Rect& rect, Direction side) {
    const Point middle{rect.x + std::floor(rect.width / 2), rect.y + std::floor(rect.height / 2)};
    // In the order of `Direction`, which is the index. A rectangle at (100, 50) of 81 by 40 has
    // its middle at (140, 70), so UP gives (140, 50) and RIGHT gives (181, 70).
    const Point edges[] = {{middle.x, rect.y}, {rect.right(), middle.y}, {middle.x, rect.bottom()}, {rect.x, middle.y}};
    return edges[side];
}

/// Where a node stands in the middle of the screen.
Point centred(const Node& node) {
    return {std::floor((AppSettings::SCREEN_WIDTH - node.width()) / 2),
            std::floor((AppSettings::SCREEN_HEIGHT - node.height()) / 2)};
}

void playAt(Clip& clip, Point position) {
    clip.setPosition(position);
    clip.show();
    clip.gotoAndPlay(1);
}

} // namespace

void GuideView::init() {
    addChild(_ui = cachedLayout("guide"));
    _ui->clip("dialog/portrait")->add<PictureSlot>()->loadIcon("partner", GuidePortrait);
    // Taps are meant for the mask, or for the control under a hole, and not for the drawing above
    // them.
    setInputEnabled(false);
    hidePieces();
    hide();

    // Made here but not yet on screen; `drawMask` puts it under the parent.
    _mask = make<Container>();
    _mask->setName("guide_mask");
    _mask->click.add({this, &GuideView::tapMask});
    _dim = _mask->add<Shape>();
    stage().keyDown.add({this, &GuideView::pressKey});
}

void GuideView::onDispose() {
    // The parent holds the mask as a child of its own, so it would outlast the view.
    _mask->dispose();
}

void GuideView::showGiude2(ShowType showType, Direction dir, std::optional<Rect> ret, const QString& text,
                           std::optional<Rect> ret2, Callback<> fun) {
    _isGuide = true;
    // A step offered while the overlay is hidden for a battle is prepared but stays out of sight
    // until `showView`.
    setShown(!_hiddenForBattle);
    if (showType == SHOW_TYPE_1) {
        drawMask(ret, {}, HoleRadius);
        showDialog(text);
        _isDialog = true;
    } else if (ret && showType == SHOW_TYPE_2) {
        showFrames(*ret, ret2, text);
        _isDialog = true;
    } else if (ret) {
        point(dir, *ret, ret2);
        // Kept just for a pointing step; a dialog ends through `_isDialog`, and its `fun` is not
        // used.
        _pointed = std::move(fun);
    }
}

void GuideView::showPop(Callback<> fun, const QString& text) {
    // Marks the view as an announcement: `close` spares it, and the tap is handled ahead of a
    // step's. `_isGuide` is left alone, so `getIsGuide` doesn't count it.
    _ispop = true;
    _popped = std::move(fun);
    drawMask();
    showDialog(text);
    setShown(true);
}

void GuideView::showGJ() {
    // The flag isn't lowered again, so a view plays the scene once and a repeated call can't add a
    // second watcher.
    if (std::exchange(_isGJ, true))
        return;
    _isGuide = true;
    drawMask();
    setShown(true);
    Clip& scene = *_ui->clip("gj");
    playAt(scene, centred(scene) + HangUpOffset);
    FrameClock::getInstance().enterFrame.add({this, &GuideView::watchGJ});
}

void GuideView::watchGJ() {
    Clip& scene = *_ui->clip("gj");
    // Called each frame; a pass counts when the clip reaches its last frame.
    if (scene.currentFrame() != scene.totalFrames())
        return;
    const HangUpPass& pass = HangUpPasses[_gjCount++];
    // The count has already moved on, so it is 3 during the third pass, which equals the number of
    // passes.
    const bool last = _gjCount == std::ssize(HangUpPasses);
    _report += concat("【战果】", timeOfDay(), "， 你挑战", pass.enemy, "，<font color='#00DB00 '>大获全胜！</font>",
                      pass.prize, "\n");
    if (last)
        _report += concat("【系统】", timeOfDay(), "， <font color='#00DB00 '>恭喜你完成出师试炼。</font>");
    GuideViewSignalBus::getGuidMsg.dispatch(_report, pass.silver, pass.exp, pass.items);
    if (!last)
        return scene.gotoAndPlay(1);

    // The watcher must go before the step ends, or a further call could read past the last pass.
    FrameClock::getInstance().enterFrame.remove({this, &GuideView::watchGJ});
    scene.stop();
    scene.hide();
    guide().removeGuide2();
}

void GuideView::showTween(int type, LogStrip& dis, int avatar) {
    // A hidden overlay returns before the type is recorded, so the same offer can still succeed
    // later. Once recorded, a repeat is ignored.
    if (_hiddenForBattle || std::exchange(_type, type) == type || type != GUIDE_STATUS_0)
        return;
    const QString line =
        concat("【战果】你挑战魔王随从，<font color='#0ded22'>大获全胜！</font>获得", starterWeapon(avatar), "。");
    _isGuide = true;
    drawMask();
    setShown(true);

    // The strip shows the line just long enough to be copied into a picture, and is then emptied.
    // The picture flies in its place, and the text returns when it lands.
    dis.set_farm_detail_immediate(line);
    const Ref<Bitmap> picture = add<Bitmap>(dis.snapshot());
    picture->setPosition(dis.x(), centred(*picture).y);
    dis.set_farm_detail_immediate({});

    const auto land = [strip = refTo(dis), flown = picture.get(), line] {
        // The strip may have been disposed during the three seconds of flight; the step must still
        // finish.
        if (!strip->disposed())
            strip->set_farm_detail_immediate(line);
        flown->dispose();
        guide().removeGuide2();
    };
    tween(picture, 3).position({dis.x() + 8, dis.y() - std::floor(dis.height() / 2)}).onComplete({this, land});
}

void GuideView::clear(bool forBattle) {
    _isGuide = _isDialog = false;
    _hiddenForBattle = forBattle;
    // Dropped so that a tap on the dimmed screen can't call the finished step's control.
    _pointed = {};
    hidePieces();
    // Without rectangles the mask has no holes, so the controls stay blocked until the next step
    // is drawn.
    drawMask();
    if (forBattle)
        setShown(false);
}

void GuideView::showView() {
    _hiddenForBattle = false;
    setShown(true);
}

void GuideView::close() {
    // An announcement ends by its own tap instead.
    if (!_ispop)
        dispose();
}

void GuideView::setShown(bool shown) {
    setVisible(shown);
    _mask->setVisible(shown);
}

void GuideView::hidePieces() {
    for (const Ref<Node>& piece : _ui->children()) {
        piece->hide();
        // The bobbing hand repeats without end and the dragging one restarts itself, so hiding
        // them would not stop them.
        stopTweens(*piece);
    }
    for (const char* animated : {"animation", "mc1", "mc2"})
        _ui->clip(animated)->stop();
}

void GuideView::drawMask(std::optional<Rect> ret, std::optional<Rect> ret2, double radius) {
    _dim->clear().fillRect({0, 0, 1.0 * AppSettings::SCREEN_WIDTH, 1.0 * AppSettings::SCREEN_HEIGHT}, 0x000000, 0.4);
    _holes.clear();
    for (const std::optional<Rect>& hole : {ret, ret2}) {
        if (hole)
            _dim->cutHole(_holes.emplace_back(*hole), radius);
    }
    // Index 0 puts the mask beneath the parent's other children, this view among them. The view
    // must have a parent by now.
    parent()->addChildAt(_mask, 0);
}

void GuideView::point(Direction dir, const Rect& ret, std::optional<Rect> ret2) {
    drawMask(ret, ret2, HoleRadius);
    playAt(*_ui->clip("animation"), ret.center());

    // One hand clip for each side: LEFT is 3 and takes hand3.
    Node& hand = *_ui->node(concat("hand", static_cast<int>(dir)));
    const Point start = middleOfEdge(ret, dir);
    hand.show();
    hand.setPosition(start);
    // With a second rectangle the hand drags from one to the other, at the same side of both.
    // Otherwise it bobs at the edge, for UP between the edge and 10 above it.
    if (ret2)
        showDrag(hand, start, middleOfEdge(*ret2, dir));
    else
        tween(hand, 0.3).position(start + Bob[dir]).repeat(-1, true);
}

void GuideView::showDrag(Node& hand, Point from, Point to) {
    hand.setPosition(from);
    // Each finished drag begins the next from `from`, after a second's pause. The loop lasts until
    // `hidePieces` stops the tween.
    tween(hand, 1).delay(1).position(to).onComplete({this, [=, this, &hand] { showDrag(hand, from, to); }});
}

void GuideView::showDialog(const QString& text) {
    Clip& dialog = *_ui->clip("dialog");
    dialog.text("text")->setHtml(text);
    dialog.setPosition(centred(dialog));
    dialog.show();
}

void GuideView::showFrames(const Rect& ret, std::optional<Rect> ret2, const QString& text) {
    drawMask(ret, ret2);
    for (int index = 0; index < sizeOf(_holes); ++index) {
        _dim->strokeRect(_holes[index], FrameColor, 3);
        // The first hole takes mc1 and the second mc2. A hole at (200, 100) puts its clip at (142,
        // 50).
        playAt(*_ui->clip(concat("mc", index + 1)), _holes[index].topLeft() + FrameOffset);
    }
    Clip& dialog = *_ui->clip("dialog_s");
    dialog.text("text")->setHtml(text);
    dialog.setPosition(AppSettings::SCREEN_WIDTH - dialog.width(), 0);
    dialog.show();
}

void GuideView::tapMask() {
    // The exchange lowers the flag before anything is called, so a second tap can't repeat the
    // announcement's action.
    if (std::exchange(_ispop, false)) {
        _popped();
        guide().removeSingGuide();
        // Needed where the manager no longer holds this view, as after a later announcement, and
        // `removeSingGuide` didn't reach it.
        dispose();
    } else if (std::exchange(_isDialog, false)) {
        guide().removeGuide2();
    } else if (alpha() > 0) {
        // Emptied before the call, so the callback runs once even if it leads back here.
        std::exchange(_pointed, {})();
    }
}

void GuideView::pressKey(const KeyEvent& event) {
    if (event.ctrl && event.key == Key::Letter && event.text == "Q")
        guide().skip();
}

void GuideViewMediator::initialize() {
    // Asks for the current step as soon as the overlay exists, so that `guideStep` is up to date.
    inject<AppSocketService>().doSend(SocketSend47{SocketSend47::Query});
    GuideViewSignalBus::addStep.add({this, &GuideViewMediator::addStep});
    inject<SocketSignalBus>().whenDisconnected.add({&view(), &GuideView::close});
}

void GuideViewMediator::addStep() {
    // The limit is 96: a step of 96 still advances, and one of 97 or more sends nothing.
    if (guideStep() <= GUIDE_MENU_END + 1)
        inject<AppSocketService>().doSend(SocketSend47{SocketSend47::Advance});
}

} // namespace kestu
