/*
 * Turns a drag over the field into a range between two character gaps, draws marks for it and puts
 * that part of the text on the clipboard. A press lays the text out and fixes the anchor, and
 * pointer moves shift the other end. The release ends the drag but keeps the layout, so the range
 * can be copied until the next press or `clear`.
 */
#include "platform/display/TextSelection.h"

#include "platform/display/text/TextBlock.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kestu {
namespace {

constexpr double MarkAlpha = 0.3;

} // namespace

TextSelection::TextSelection(Ref<TextField> field) : _field(std::move(field)), _marks(make<Shape>()) {
    _marks->setPosition(_field->position());
    // The field must already have a parent; taking its child index puts the marks beneath its
    // letters.
    _field->parent()->addChildAt(_marks, _field->parent()->getChildIndex(*_field));
    stage().pointerDown.add({this, &TextSelection::press});
    stage().keyDown.add({this, &TextSelection::copy});
}

void TextSelection::clear() {
    release();
    if (std::exchange(_block, nullptr))
        _marks->clear();
}

void TextSelection::scrollBy(int lines) {
    _field->setScrollV(_field->scrollV() + lines);
    if (!_block)
        return;
    _marks->clear();
    // A drag may run backwards, so the ends are put in order first.
    for (const Rect& line : _block->rangeBounds(std::min(_anchor, _end), std::max(_anchor, _end))) {
        const Rect mark = line.moved(textOrigin());
        if (_field->bounds().contains(mark.center()))
            _marks->fillRect(mark, _field->style().color, MarkAlpha);
    }
}

void TextSelection::press(const PointerEvent& event) {
    clear();
    if (event.target != _field.get())
        return;
    const double width = _field->bounds().width - 2 * TextBlock::Gutter;
    _block = std::make_shared<TextBlock>(_field->runs(), _field->style(), width, false);
    _anchor = _end = gapAtPointer();
    stage().pointerMove.add({&_press, Callback<PointerEvent>{this, &TextSelection::extend}});
    stage().pointerUp.add({&_press, Callback<PointerEvent>{this, &TextSelection::release}});
}

void TextSelection::extend() {
    _end = gapAtPointer();

    // The release must follow no link, unless the press has only slipped over one character.
    if (std::abs(_end - _anchor) > 1)
        _lock = stage().lockInput(this);

    // Beyond the top or the bottom of the field, each move brings one more line into view.
    const double y = _field->pointer().y;
    // This gives 1 below, -1 above and 0 within, where the call only redraws the marks.
    scrollBy((y > _field->bounds().height) - (y < 0));
}

void TextSelection::release() {
    _press.reset();
    _lock.release();
}

void TextSelection::copy(const KeyEvent& key) const {
    if (key.ctrl && key.text == "C" && _block && _anchor != _end)
        QGuiApplication::clipboard()->setText(_field->text().mid(std::min(_anchor, _end), std::abs(_end - _anchor)));
}

int TextSelection::gapAtPointer() const {
    const Point pointer = _field->pointer();
    return _block->caretAt(Point{pointer.x, std::clamp(pointer.y, 0.0, _field->bounds().height)} - textOrigin());
}

Point TextSelection::textOrigin() const {
    return {TextBlock::Gutter, TextBlock::Gutter - _block->lineTop(_field->scrollV() - 1)};
}

} // namespace kestu
