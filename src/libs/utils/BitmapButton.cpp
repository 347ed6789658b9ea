/*
 * Draws a button from up to three pictures and a label, and switches its look as the pointer
 * comes, presses and leaves. Changes of look go through `showLook`, which sets the picture and the
 * label's colour together. The pointer handlers test the disabled flag when the event arrives, so
 * `setAvailable` and `setDisable` need not touch them.
 */
#include "libs/utils/BitmapButton.h"

#include "platform/Numbers.h"
#include "platform/display/TextField.h"

namespace kestu {

BitmapButton::BitmapButton(Point position, BitmapButtonSkin skin, Callback<> callback, Label label, bool disable)
    : _skin(std::move(skin)), _colors(std::move(label.colors)), _ui_bg(add<Bitmap>(_skin.normal)),
      _ui_t(add<TextField>(TextStyle{.size = label.size})), _isDisabled(disable) {
    setPosition(position);
    setHandCursor(true);
    resetText(label.text);
    showLook(disable ? Disabled : Normal);

    const auto showing = [this](Look look, Callback<> then = {}) {
        return Callback<PointerEvent>{this, [this, look, then] {
                                          if (_isDisabled)
                                              return;
                                          showLook(look);
                                          then();
                                      }};
    };
    pointerDown.add(showing(Pressed));
    pointerOver.add(showing(Pressed));
    pointerOut.add(showing(Normal));
    pointerUp.add(showing(Normal, std::move(callback)));
}

BitmapButton::BitmapButton(Point position, BitmapButtonSkin skin, Callback<> callback)
    : BitmapButton(position, std::move(skin), std::move(callback), Label{}) {}

void BitmapButton::setAvailable() {
    _isDisabled = false;
    showLook(Normal);
}

void BitmapButton::setDisable() {
    _isDisabled = true;
    showLook(Disabled);
}

void BitmapButton::resetSkin(BitmapButtonSkin skin) {
    _skin = std::move(skin);
    showLook(Normal);
}

void BitmapButton::resetText(const QString& text) {
    _ui_t->setText(text);
    // Puts the label's middle on the button's origin: a width of 45 gives 45 >> 1 = 22, so x is
    // -22. The size depends on the text, so this must follow `setText`.
    _ui_t->setPosition(-(cut(_ui_t->width()) >> 1), -(cut(_ui_t->height()) >> 1));
}

void BitmapButton::showLook(Look look) {
    const Image& picture = look == Normal ? _skin.normal : look == Pressed ? _skin.down : _skin.disabled;
    // Without a pressed or disabled picture the present one stays. The normal picture is passed on
    // even when empty.
    if (picture || look == Normal)
        _ui_bg->setImage(picture);
    _ui_bg->centerOn();
    // The look's number is the index into the colours, so the order of the enum must match that of
    // `Label::colors`.
    _ui_t->setColor(elementAt(_colors, look));
}

} // namespace kestu
