#pragma once

#include "platform/Strings.h"
#include "platform/display/Node.h"
#include "platform/display/text/Markup.h"
#include "platform/display/text/TextStyle.h"

namespace kestu {

class TextBlock;
struct KeyEvent;

/// What an input field accepts.
struct InputRules {
    /// In UTF-16 units; 0 is no limit.
    int maxChars = 0;

    /// The allowed characters and ranges, as in "a-z0-9"; after a "^", the refused ones. Empty allows all.
    QString restrict;
    bool password = false;

    /// Whether Enter starts a new line.
    bool multiline = false;

    /// Shown faintly while the field is empty.
    QString hint;
};

/// Text in a box, plain or with markup, and optionally editable. It lets the pointer through unless it is an input
/// field or is told otherwise, as one with links must be. Text that does not wrap shrinks to fit a box too narrow.
class TextField : public Node {
public:
    /// With a size, a fixed box; without, a box that fits the text and grows to the right.
    explicit TextField(TextStyle style = {}, std::optional<Size> box = {});
    ~TextField() override;

    /// What the texts of the screens closed last hold, their rasters and their lines, as `Budgets::keptTexts`
    /// counts them.
    static qsizetype keptBytes();

    /// Without markup.
    QString text() const;

    /// The pieces, texts or numbers, are run together.
    template <class... Pieces>
    void setText(const Pieces&... pieces) {
        setRuns({{.text = concat(pieces...)}});
    }

    /// See `parseMarkup`. What a player wrote goes through `escapeMarkup` first.
    template <class... Pieces>
    void setHtml(const Pieces&... pieces) {
        setRuns(parseMarkup(concat(pieces...)));
    }

    void appendText(const QString& text);
    void appendHtml(const QString& markup);
    const std::vector<TextRun>& runs() const { return _runs; }

    const TextStyle& style() const { return _style; }
    void setColor(Color color);
    void setSize(int size);

    /// Makes the box fit the text from now on, keeping its left edge, centre or right edge in place. A field that
    /// wraps keeps its width and fits its height only. None fixes the box again.
    void setAutoSize(std::optional<Align> anchor);

    /// These resize the box and leave the letters as they are.
    void setWidth(double width) override;
    void setHeight(double height) override;

    double textWidth() const;
    double textHeight() const;
    int numLines() const;

    /// The first line shown, from 1.
    int scrollV() const { return _scrollV; }
    int maxScrollV() const;
    void setScrollV(int line);
    void scrollToEnd() { setScrollV(maxScrollV()); }

    bool editable() const { return _editable; }
    void setEditable(bool editable);
    InputRules& inputRules() { return _rules; }

    /// The caret in the field's own coordinates, for the input method's candidates.
    Rect caretBounds() const;

    /// The bounds of the first link whose event text contains `piece`, in the field's own coordinates.
    std::optional<Rect> linkBounds(const QString& piece) const;

    /// The player has edited the text.
    Signal<> changed;

    /// The player has pressed Enter in a field of one line.
    Signal<> submitted;
    Signal<> focusIn, focusOut;

    /// A link was clicked; the value is what follows "event:".
    Signal<QString> link;

protected:
    Image picture() const override;
    Rect contentBounds() const override;
    Node* targetAt(Point local, Point global) override;

private:
    friend class Stage;

    void setRuns(std::vector<TextRun> runs);
    void relayout();
    const TextBlock& block() const;
    std::vector<TextRun> shownRuns() const;

    /// Where the text's top left corner lies in the box.
    Point textOrigin() const;

    /// The part of the box that shows the lines which fit in it whole, from the first one shown.
    Rect wholeLines(Point origin) const;

    void setFocused(bool focused);
    void press(Point local);
    void followLink(Point local);
    void pressKey(const KeyEvent& event);
    void compose(const QString& committed, const QString& pending);
    void type(const QString& typed);
    void edit(int from, int to, const QString& replacement);
    void moveCaret(int position);

    std::vector<TextRun> _runs;
    TextStyle _style;
    InputRules _rules;
    Size _box;
    std::optional<Align> _autoSize;
    int _scrollV = 1;
    int _caret = 0;

    /// What the input method is still composing; it shows at the caret and is not part of the text yet.
    QString _pending;
    bool _editable = false;
    bool _focused = false;

    mutable std::shared_ptr<const TextBlock> _block;
    mutable Image _picture;
};

} // namespace kestu
