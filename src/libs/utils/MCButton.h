#pragma once

#include "platform/display/Clip.h"

namespace kestu {

/// A push button over a clip of a layout: frame 1 normal, 2 under the pointer (on a clip of at least 3 frames),
/// 3 disabled (on one of at least 4). It does not own the clip. A screen makes one with `own<MCButton>(...)`, or
/// more briefly with `addButton`.
class MCButton : public Object {
public:
    MCButton(Ref<Clip> clip, Callback<> callback, bool isDisable = false, Callback<> doubleCallBack = {});

    bool useable() const { return !_isDisabled; }
    MCButton& setUseable(bool enable = true);

    bool visible() const { return view->visible(); }
    void setVisible(bool visible) { view->setVisible(visible); }
    MCButton& setPosition(Point point);

    const Ref<Clip> view;

private:
    void showFrame(int enabledFrame);

    bool _isDisabled;
};

/// A choice that stays checked once pressed: frame 1 unchecked, 2 checked (on a clip of at least 3 frames). It does
/// not know its group; see `TabRow`.
class MCChoise : public Object {
public:
    MCChoise(Ref<Clip> clip, Callback<> callback);

    bool getCheck() const { return _checked; }

    /// Never calls back, and leaves the clip alone when the state is the same.
    void setCheck(bool checked);

    const Ref<Clip> view;

protected:
    virtual void press();

private:
    void showState();

    Callback<> _callback;
    bool _checked = false;
};

/// An on/off switch; its callback receives the new state.
class MCToggle : public MCChoise {
public:
    MCToggle(Ref<Clip> clip, Callback<bool> callback, bool checked = false);

private:
    void press() override;

    Callback<bool> _toggled;
};

/// Makes a button that lives as long as `owner` and calls one of its methods, or a lambda.
template <std::derived_from<Object> T, class Function>
Ref<MCButton> addButton(T* owner, Ref<Clip> clip, Function function) {
    return owner->template own<MCButton>(std::move(clip), Callback<>{owner, std::move(function)});
}

} // namespace kestu
