#pragma once

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace kestu {

/// Lets the player mark a part of a wrapping text field by dragging over it, and copy that with Ctrl+C.
class TextSelection : public Object {
public:
    explicit TextSelection(Ref<TextField> field);

    /// Whoever changes the field's text calls this.
    void clear();

    /// Scrolls the field, and the marks with it.
    void scrollBy(int lines);

private:
    void press(const PointerEvent& event);
    void extend();
    void release();
    void copy(const KeyEvent& key) const;
    int gapAtPointer() const;
    Point textOrigin() const;

    Ref<TextField> _field;
    Ref<Shape> _marks;

    /// The field's text as it was laid out at the press; none while nothing is selected.
    std::shared_ptr<const TextBlock> _block;
    int _anchor = 0;
    int _end = 0;
    Scope _press;
    InputLock _lock;
};

} // namespace kestu
