#pragma once

#include "gameModule/views/common/Dragging.h"
#include "libs/utils/BitmapButton.h"

namespace kestu {

/// How long a page of any guild screen takes to slide.
inline constexpr double FactionSlideSeconds = 0.7;

/// Takes the pictures `btnMC1` to `btnMC3` out of a layout.
BitmapButtonSkin takeButtonSkin(const Container& layout);

BitmapButton::Label buttonLabel(const QString& text);

/// Adds an empty layer to a layout, just above the child that masks it, and so below the layout's dialogs.
Ref<Container> addMaskedLayer(Container& layout, const QString& mask, Point position = {});

/// A list that is turned a page at a time by dragging. It holds the rows of the page shown and of its two neighbours.
class FactionRows : public Object {
public:
    struct Options {
        Point origin;
        int pageSize = 4;

        /// The layout's children: the picture behind each row, and the two arrows.
        const char* background = "infoMC";
        const char* up = "btn_up";
        const char* down = "btn_down";

        /// Whether a tap, say on a row's button, lets the rows settle as after a drag, sound and all.
        bool tapsSettle = false;
        /// Whether the whole stage waits while the rows slide.
        bool locksInput = true;
    };

    /// `fill` gets a row that has only its background, and the index of its entry.
    FactionRows(Container& layout, const Options& options, Callback<Container*, int> fill);

    /// Draws a list of that length anew, on the page shown or else on its last.
    void show(int count);
    void showFromStart(int count);

    /// The top of a row of the page shown, in the layout.
    double topOf(int index) const;

    /// With the index of the row's entry.
    Signal<int> tapped;

private:
    void draw();
    double offsetOf(int index) const;
    void tap(const PointerEvent& event);

    Options _options;
    Callback<Container*, int> _fill;
    Image _background;
    Ref<Container> _layer;
    Ref<PagedStrip> _pages;
    int _count = 0;
};

} // namespace kestu
