#pragma once

#include "platform/display/Container.h"

#include <vector>

namespace kestu {

/// Where a look has no picture, the button keeps the one it shows.
struct BitmapButtonSkin {
    Image normal;
    Image down;
    Image disabled;
};

/// A button made in code from pictures and a label, centred on its position. It fires when the pointer is released
/// over it, wherever the press began.
class BitmapButton : public Container {
public:
    struct Label {
        QString text;
        int size = 20;

        /// Normal, pressed and disabled; a missing one is black.
        std::vector<Color> colors;
    };

    BitmapButton(Point position, BitmapButtonSkin skin, Callback<> callback, Label label, bool disable = false);
    BitmapButton(Point position, BitmapButtonSkin skin, Callback<> callback);

    bool isDisabled() const { return _isDisabled; }
    void setAvailable();
    void setDisable();

    /// Shows the normal look, even while disabled.
    void resetSkin(BitmapButtonSkin skin);
    void resetText(const QString& text);

private:
    enum Look { Normal, Pressed, Disabled };

    void showLook(Look look);

    BitmapButtonSkin _skin;
    std::vector<Color> _colors;
    Ref<Bitmap> _ui_bg;
    Ref<TextField> _ui_t;
    bool _isDisabled;
};

} // namespace kestu
