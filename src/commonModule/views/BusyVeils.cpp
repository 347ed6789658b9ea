/*
 * Covers the screen with a faint black shape and an optional centred animation, and shows or hides
 * itself on the two signals it is given. The derived views pass their own static signals, so
 * callers need no reference to a view.
 */
#include "commonModule/views/BusyVeils.h"

#include "core/AppSettings.h"
#include "libs/helpers/ZDDisplayHelper.h"
#include "platform/display/Shape.h"

namespace kestu {

BusyVeil::BusyVeil(Ref<Clip> animation, Signal<>& open, Signal<>& close) : _ui(std::move(animation)) {
    const Rect screen{0, 0, 1.0 * AppSettings::SCREEN_WIDTH, 1.0 * AppSettings::SCREEN_HEIGHT};
    add<Shape>(screen, 0x000000, 0.1);
    if (_ui) {
        addChild(_ui);
        ZDDisplayHelper::centerIt(*_ui, screen.width, screen.height);
    }
    open.add({this, [this] { setOpen(true); }});
    close.add({this, [this] { setOpen(false); }});
    // Starts hidden, with the animation resting on frame 1.
    setOpen(false);
}

void BusyVeil::setOpen(bool open) {
    setVisible(open);
    if (_ui && open)
        _ui->play();
    else if (_ui)
        ZDDisplayHelper::goToStop(*_ui, 1);
}

} // namespace kestu
