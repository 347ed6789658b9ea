#pragma once

#include "gameModule/views/guide/GuideConst.h"
#include "platform/Singleton.h"
#include "platform/display/Container.h"

namespace kestu {

class GuideView;
class LogStrip;

/// What the tutorial announces.
struct GuideViewSignalBus {
    /// The overlay's mediator is to ask the server for the next step.
    static inline Signal<> addStep;

    /// The scripted hang-up, for the window under it: the report so far, and the totals of silver, experience and
    /// items.
    static inline Signal<QString, int, int, int> getGuidMsg;
};

/// Decides which of the steps that screens offer is shown, and holds the one overlay. The server keeps the step and
/// `GuideModel` mirrors it. An offer that is not allowed does nothing, so a screen tests nothing but the step.
///
/// A finished step leaves the screen dimmed and blocked until the next one is drawn.
class GuideManage : public Singleton<GuideManage> {
public:
    void setOwner(Container& owner);

    /// Offers a step, by default as a dialog. The rectangles are `guideRect`s. A tap in a hole reaches the control
    /// itself; while the hand points, a tap anywhere else calls `fun`, once.
    void showGuide2(int type, GuideConst::ShowType showType = GuideConst::SHOW_TYPE_1,
                    GuideConst::Direction dir = GuideConst::RIGHT, std::optional<Rect> ret = {},
                    std::optional<Rect> ret2 = {}, Callback<> fun = {});

    /// Offers a step that points at a control.
    void pointAt(int type, GuideConst::Direction dir, const Node& target, Callback<> fun = {});

    /// The same for the first button of the open confirmation, if there is one. Pressing that finishes the step.
    void pointAtConfirmation(int type, GuideConst::Direction dir);

    /// The same, but it is no step: it asks the server for nothing, ends with the confirmation, and gives way to any
    /// step.
    void hintAtConfirmation(GuideConst::Direction dir);

    /// Finishes the step on screen, if any, and asks the server for the next unless `stay` is set.
    void removeGuide2(bool stay = false);

    /// Asks the server for the next step, whatever is on screen.
    void addStep();

    /// Plays the scripted hang-up, which finishes its step by itself.
    void showGJ(int value);

    /// Flies the first victory's line down to the status strip, and then finishes the step. `avatar` picks the prize.
    void showTween(int type, LogStrip& dis, int avatar);

    /// Announces an unlocked feature; a tap calls `fun`. This does not count as a step on screen.
    void showPop(Callback<> fun, const QString& text);
    void removeSingGuide();

    /// Brings back the overlay that hid for a battle.
    void showView();

    /// Forgets the overlay, the step and the end; nothing while `isHeaven` or `isInfer` is set.
    void clear();

    /// Switches the tutorial off for the life of the process.
    void skip();

    /// Whether a step is on screen.
    bool getIsGuide() const;

    /// The overlay, or none. At alpha 0 it ignores taps beside the hole.
    Ref<Node> getGuideViw() const;

    /// The step shown last, or -1.
    int currType() const { return _currType; }
    void setIsEnd(bool ended) { _isEnd = ended; }

    /// The heaven ladder's or the guild dungeon's own guide is pending; its steps show after the tutorial's end too.
    bool isHeaven = false;
    bool isInfer = false;

private:
    friend Singleton;
    GuideManage() = default;

    bool isActive() const;
    Ref<GuideView> held() const;
    GuideView& overlay();
    void dropOverlay();
    void dropHint();

    Ref<Container> _owner;
    std::weak_ptr<GuideView> _guideView;
    std::weak_ptr<GuideView> _hint;
    Scope _forever;
    int _currType = -1;
    bool _isEnd = false;
    bool _isSkin = false;
};

inline GuideManage& guide() {
    return GuideManage::getInstance();
}

/// A node's bounds as the overlay takes them.
Rect guideRect(const Node& node);

/// The server's step as last told, or -1.
int guideStep();

/// Asks the server for the step, and calls back whenever it tells one.
void followGuide(Callback<> told);

/// The same for a method or lambda that takes the step: `followGuide(&view(), &BagView::showGuide)`.
template <std::derived_from<Owner> T, class Function>
void followGuide(T* owner, Function function) {
    followGuide({owner, [show = Callback<int>{owner, std::move(function)}] { show(guideStep()); }});
}

} // namespace kestu
