#pragma once

#include "platform/Numbers.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace kestu {

/// A price that no longer holds, struck through by a line as long as its digits.
class FormerPrice {
public:
    /// The line goes into the card's child `scx`.
    FormerPrice(const Clip& card, const char* field, Color strikeColor)
        : _field(card.text(field)), _strike(card.clip("scx")->add<Shape>()), _color(strikeColor) {}

    void show(int price) const {
        const QString digits = toText(price);
        _field->setText(digits);
        _strike->clear().line({-6, 10}, {10.0 * sizeOf(digits), 6}, _color, 2);
    }

private:
    Ref<TextField> _field;
    Ref<Shape> _strike;
    Color _color;
};

} // namespace kestu
