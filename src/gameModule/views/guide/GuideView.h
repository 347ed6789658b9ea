#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/views/guide/GuideConst.h"
#include "platform/display/Stage.h"
#include "platform/mvc/Mediator.h"

namespace kestu {

class Shape;

/// What the overlay needs of the status strip.
class LogStrip : public ZDBaseView {
public:
    virtual void set_farm_detail_immediate(const QString& html) = 0;

    /// A picture of its bounds as it looks now.
    virtual Image snapshot() = 0;

protected:
    using ZDBaseView::ZDBaseView;
};

/// What the player sees of the tutorial: the hand, the dialogs and two scripted scenes. They take no input. The mask
/// that dims and blocks the screen is a node of its own at the bottom of the same layer, under the busy veils.
class GuideView : public Container {
public:
    bool isGuide() const { return _isGuide; }
    bool isHiddenForBattle() const { return _hiddenForBattle; }

    void showGiude2(GuideConst::ShowType showType, GuideConst::Direction dir, std::optional<Rect> ret,
                    const QString& text, std::optional<Rect> ret2, Callback<> fun);
    void showPop(Callback<> fun, const QString& text);

    /// These two scenes play once in an overlay's life.
    void showGJ();
    void showTween(int type, LogStrip& dis, int avatar);

    /// Takes the step off and leaves the screen blocked, or hides altogether until `showView`.
    void clear(bool forBattle);
    void showView();

    /// Disposes it, unless it announces an unlocked feature: that stays until it is tapped.
    void close();

    /// The holes in the mask.
    const std::vector<Rect>& holes() const { return _holes; }

private:
    void init() override;
    void onDispose() override;

    void setShown(bool shown);
    void hidePieces();
    void drawMask(std::optional<Rect> ret = {}, std::optional<Rect> ret2 = {}, double radius = 0);
    void point(GuideConst::Direction dir, const Rect& ret, std::optional<Rect> ret2);
    void showDrag(Node& hand, Point from, Point to);
    void showDialog(const QString& text);
    void showFrames(const Rect& ret, std::optional<Rect> ret2, const QString& text);
    void tapMask();
    void pressKey(const KeyEvent& event);
    void watchGJ();

    Ref<Clip> _ui;
    Ref<Container> _mask;
    Ref<Shape> _dim;
    std::vector<Rect> _holes;
    Callback<> _pointed;
    Callback<> _popped;
    QString _report;
    int _gjCount = 0;
    int _type = 0;
    bool _isGuide = false;
    bool _isDialog = false;
    bool _hiddenForBattle = false;
    bool _ispop = false;
    bool _isGJ = false;
};

/// Talks to the server for the overlay.
class GuideViewMediator : public Mediator<GuideView> {
    void initialize() override;
    void addStep();
};

} // namespace kestu
