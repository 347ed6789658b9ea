/*
 * Lays out, draws and edits a field's text. The runs hold the text; block() makes its lines and
 * picture() its image when they are asked for, and relayout() drops both when something they
 * depend on changes. Fields that look alike share lines and images through ShownTexts, except that
 * a focused input field has an image of its own with the caret in it. Typed, composed and pasted
 * text is filtered by type() and put in by edit(), which then moves the caret and dispatches
 * `changed`.
 */
#include "platform/display/TextField.h"

#include "platform/Budgets.h"
#include "platform/Numbers.h"
#include "platform/Singleton.h"
#include "platform/display/Stage.h"
#include "platform/display/pictures/ImageSource.h"
#include "platform/display/text/TextBlock.h"

#include <QClipboard>
#include <QGuiApplication>

#include <list>
#include <unordered_map>

namespace kestu {
namespace {

constexpr double Gutter = TextBlock::Gutter;
constexpr Color HintColor = 0x9a8c76;

class TextSource : public ImageSource {
public:
    TextSource(std::shared_ptr<const TextBlock> block, Point origin, const Rect& extent, std::optional<Rect> caret,
               Color caretColor)
        : ImageSource(extent.size(), extent), _block(std::move(block)), _origin(origin), _caret(caret),
          _caretColor(caretColor) {}

    void paint(QPainter& painter) const override {
        // The caret's bounds already include the origin, so it is drawn before the painter moves
        // there; the block paints from its own zero point.
        if (_caret)
            painter.fillRect(toQt(*_caret), toQt(_caretColor, 1));
        painter.translate(_origin.x, _origin.y);
        _block->paint(painter);
    }

    bool selfContained() const override { return true; }
    bool drawsText() const override { return true; }

private:
    std::shared_ptr<const TextBlock> _block;
    Point _origin;
    std::optional<Rect> _caret;
    Color _caretColor;
};

/// All that a text's lines depend on.
struct TextLook {
    std::vector<TextRun> runs;
    TextStyle style;
    double width = 0;
    bool shrink = false;

    bool operator==(const TextLook&) const = default;
};

/// Where a text's lines lie in its field, and what part of them shows.
struct TextPlace {
    const TextBlock* block = nullptr;
    Point origin;
    Rect extent;

    bool operator==(const TextPlace&) const = default;
};

struct HashOfText {
    static std::size_t mixed(std::size_t seed, std::size_t value) {
        return seed ^ (value + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2));
    }

    static std::size_t of(double value) { return std::hash<double>()(value); }

    std::size_t operator()(const TextLook& look) const {
        const TextStyle& style = look.style;
        // An unset option hashes like the value put in for it here. That costs at most a shared
        // bucket, since the comparison of the looks decides.
        std::size_t seed =
            mixed(of(look.width), qHashMulti(look.shrink, style.size, style.color, int(style.align), style.bold,
                                             style.outline.value_or(~0u), style.wrap, style.middle, of(style.leading)));
        for (const TextRun& run : look.runs) {
            seed = mixed(seed, qHashMulti(qHash(run.text), run.color.value_or(~0u), run.size.value_or(-1), run.bold,
                                          run.underline, run.link.value_or(QString())));
        }
        return seed;
    }

    std::size_t operator()(const TextPlace& place) const {
        // The block goes in by its address, which serves as its identity because equal looks share
        // one block. The address cannot pass to another block while the source lives, as the
        // source holds its block.
        std::size_t seed = std::hash<const void*>()(place.block);
        for (double each :
             {place.origin.x, place.origin.y, place.extent.x, place.extent.y, place.extent.width, place.extent.height})
            seed = mixed(seed, of(each));
        return seed;
    }
};

/// The texts that fields show, so that a screen that opens again finds their lines and rasters again instead of
/// making them anew, as it finds its drawings'. Fields that show the same text share it. When a field goes, the text
/// that it showed stays among those that went last, within its budget (`Budgets::keptTexts`) and until its rasters are
/// let go as all rasters are; a text that a field has replaced goes with it, so that a number that ticks
/// leaves nothing behind. Fields live on the main thread, so this does too.
class ShownTexts : public Singleton<ShownTexts> {
public:
    std::shared_ptr<const TextBlock> block(const TextLook& look) {
        // A look not met before gets an empty entry here, so a missing text and one that has gone
        // take the same path below.
        std::weak_ptr<const TextBlock>& found = _blocks[look];
        if (auto shared = found.lock())
            return shared;
        // The block takes its entry along when its last holder lets go; otherwise the map would
        // keep a key for each text ever shown. The deleter has its own copy of the look to find
        // the entry by.
        std::shared_ptr<const TextBlock> made(new TextBlock(look.runs, look.style, look.width, look.shrink),
                                              [look](const TextBlock* block) {
                                                  getInstance().forget(getInstance()._blocks, look);
                                                  delete block;
                                              });
        found = made;
        return made;
    }

    std::shared_ptr<const TextSource> source(std::shared_ptr<const TextBlock> block, Point origin, const Rect& extent) {
        // Must come before the block is moved into the source below, as it reads the block's
        // address.
        const TextPlace place{block.get(), origin, extent};
        std::weak_ptr<const TextSource>& found = _sources[place];
        if (auto shared = found.lock())
            return shared;
        std::shared_ptr<const TextSource> made(new TextSource(std::move(block), origin, extent, {}, 0),
                                               [place](const TextSource* source) {
                                                   getInstance().forget(getInstance()._sources, place);
                                                   delete source;
                                               });
        found = made;
        return made;
    }

    /// Keeps a text that a field showed when it went, at the device's scale, counted at its raster and at the bytes of
    /// its lines, which a long text may have by the megabyte. One that alone would take the room goes at once.
    void keep(Image text, const TextBlock& lines) {
        // Fields that shared a text may go one after the other. The earlier entry is dropped, so
        // that the text counts once and ranks as the latest.
        if (const auto found = _keptPlaces.find(text.source()); found != _keptPlaces.end())
            drop(found->second);
        // The caller has to make sure that there is a raster.
        const qsizetype bytes = text.source()->latestRaster()->pixels.sizeInBytes() + lines.bytes();
        const qsizetype budget = Budgets::now().keptTexts;
        if (bytes > budget)
            return;
        // With a budget of 100, 90 kept and 20 to come, the room is 80. Should the texts without
        // rasters not be enough, the oldest go until at most 60 is left, so the next few texts fit
        // without another search.
        if (_bytes + bytes > budget)
            makeRoom(budget - bytes);
        _bytes += bytes;
        _keptPlaces.emplace(text.source(), _kept.insert(_kept.end(), {std::move(text), bytes}));
    }

    qsizetype keptBytes() const { return _bytes; }

private:
    friend Singleton;
    struct Kept {
        Image text;
        qsizetype bytes;
    };
    using Place = std::list<Kept>::iterator;

    template <class Map, class Key>
    static void forget(Map& map, const Key& key) {
        // An entry is erased only when nothing lives behind it, so a text made since under the
        // same key keeps its place.
        if (const auto found = map.find(key); found != map.end() && found->second.expired())
            map.erase(found);
    }

    /// Lets go of the texts whose rasters are gone, and if that leaves too little room, of those that went longest
    /// ago until three quarters of the room are free, so that a field that goes seldom costs a look at them all.
    void makeRoom(qsizetype room) {
        for (auto each = _kept.begin(); each != _kept.end();)
            each = each->text.source()->latestRaster() ? std::next(each) : drop(each);
        while (!_kept.empty() && _bytes > room * 3 / 4)
            drop(_kept.begin());
    }

    Place drop(Place kept) {
        _bytes -= kept->bytes;
        // The map entry goes first, as its key is read from the list element, and erasing that may
        // destroy the source.
        _keptPlaces.erase(kept->text.source());
        return _kept.erase(kept);
    }

    std::unordered_map<TextLook, std::weak_ptr<const TextBlock>, HashOfText> _blocks;
    std::unordered_map<TextPlace, std::weak_ptr<const TextSource>, HashOfText> _sources;
    std::list<Kept> _kept;
    std::unordered_map<const ImageSource*, Place> _keptPlaces;
    qsizetype _bytes = 0;
};

/// Reads `InputRules::restrict`; the last range that names the character decides.
bool isAllowed(QChar character, QStringView rule) {
    // A rule that is empty or begins with ^ starts from everything, any other from nothing, and
    // each ^ switches between allowing and forbidding. "^0-9" takes all but digits; "A-Z^Q" takes
    // B, but Q is allowed by the range and then forbidden again.
    bool allowed = rule.isEmpty() || rule.startsWith(u'^');
    bool allowing = true;
    for (qsizetype i = 0; i < rule.size(); ++i) {
        if (rule[i] == u'^') {
            allowing = !allowing;
            continue;
        }
        // A backslash makes the next character stand for itself, so that ^ can be named; one at
        // the very end stands for itself.
        if (rule[i] == u'\\' && i + 1 < rule.size())
            ++i;
        const QChar first = rule[i];
        // A hyphen makes a range only with a character after it: "a-" allows a and the hyphen. The
        // index steps to the range's end within the expression.
        const QChar last = i + 2 < rule.size() && rule[i + 1] == u'-' ? rule[i += 2] : first;
        if (character >= first && character <= last)
            allowed = allowing;
    }
    return allowed;
}

} // namespace

TextField::TextField(TextStyle style, std::optional<Size> box) : _style(style), _box(box.value_or(Size{})) {
    if (!box)
        _autoSize = Align::Left;
    setMouseEnabled(false);
}

TextField::~TextField() {
    // Only a text that has been drawn is worth keeping. The image of a focused input field has a
    // caret in it and is not shared, so no other field could find it again.
    if (_picture && _block && _picture.source()->latestRaster() && !(_focused && _editable))
        ShownTexts::getInstance().keep(_picture, *_block);
}

qsizetype TextField::keptBytes() {
    return ShownTexts::getInstance().keptBytes();
}

QString TextField::text() const {
    QString text;
    for (const TextRun& run : _runs)
        text += run.text;
    return text;
}

void TextField::setRuns(std::vector<TextRun> runs) {
    if (runs == _runs) {
        // An input field's rules may have changed, and with them how the same text shows.
        if (_editable)
            relayout();
        return;
    }
    _runs = std::move(runs);
    // At the end, counted rather than joined: a text from a server may come in hundreds of thousands of runs.
    _caret = 0;
    for (const TextRun& run : _runs)
        _caret += sizeOf(run.text);
    relayout();
    // The new text may have fewer lines. This clamps the old scroll position to it, which needs
    // the new layout.
    if (_scrollV > 1)
        setScrollV(_scrollV);
}

void TextField::appendText(const QString& text) {
    // Leaves the caret and the scroll position where they are, unlike setRuns.
    _runs.push_back({.text = text});
    relayout();
}

void TextField::appendHtml(const QString& markup) {
    std::ranges::move(parseMarkup(markup), std::back_inserter(_runs));
    relayout();
}

void TextField::setColor(Color color) {
    if (std::exchange(_style.color, color) != color)
        relayout();
}

void TextField::setSize(int size) {
    if (std::exchange(_style.size, size) != size)
        relayout();
}

void TextField::setAutoSize(std::optional<Align> anchor) {
    // Taken while the old mode still holds, so that a fixed box keeps the size last shown, and an
    // anchored one has a width to measure its growth from.
    _box = contentBounds().size();
    _autoSize = anchor;
    relayout();
}

void TextField::setWidth(double width) {
    // Changes the box and lays the text out again, where other nodes are scaled.
    _box.width = width;
    relayout();
}

void TextField::setHeight(double height) {
    _box.height = height;
    relayout();
}

double TextField::textWidth() const {
    return block().size().width;
}

double TextField::textHeight() const {
    return block().size().height;
}

int TextField::numLines() const {
    return block().lineCount();
}

int TextField::maxScrollV() const {
    // Finds the first line from which the rest fits. With ten lines of 20 in a height of 70, 130
    // is hidden; line tops up to 120 lie before that, so the eighth line, at 140, is the last to
    // scroll to. The 0.01 keeps a rounding error from adding a step.
    const double hidden = textHeight() - (contentBounds().height - 2 * Gutter);
    int line = 0;
    while (line + 1 < numLines() && block().lineTop(line) < hidden - 0.01)
        ++line;
    return line + 1;
}

void TextField::setScrollV(int line) {
    _scrollV = std::clamp(line, 1, maxScrollV());
    // Scrolling moves the lines without changing them, so the block stays.
    _picture = {};
    invalidate();
}

void TextField::setEditable(bool editable) {
    _editable = editable;
    setMouseEnabled(editable);
    // Needed because input fields show their text without the runs' own looks and are not shrunk
    // to their box.
    relayout();
}

Rect TextField::caretBounds() const {
    // The caret stands behind the text still being composed, which is shown but not yet part of
    // the text.
    return block().caretBounds(_caret + sizeOf(_pending)).moved(textOrigin());
}

std::optional<Rect> TextField::linkBounds(const QString& piece) const {
    int start = 0;
    for (const TextRun& run : _runs) {
        // Covers just the first character of the link, from the caret's place before it to the one
        // after it.
        if (run.link && run.link->contains(piece))
            return block().caretBounds(start).united(block().caretBounds(start + 1)).moved(textOrigin());
        start += sizeOf(run.text);
    }
    return {};
}

Image TextField::picture() const {
    // An empty text needs no image, except in an input field, which may have a hint or a caret to
    // show.
    if (_picture || (!_editable && std::ranges::all_of(_runs, &QString::isEmpty, &TextRun::text)))
        return _picture;

    // Several lines and typed text are cut off at the box; a single line may overhang a box that is a little low.
    const Point origin = textOrigin();
    const Rect box = contentBounds();
    const bool cutOff = _editable || numLines() > 1;
    const Rect area = _editable ? box : cutOff ? wholeLines(origin) : Rect{box.x, origin.y, box.width, textHeight()};
    // A line that is not cut off gets a margin for its outline and one pixel more: an outline of
    // 1.5 gives 3. Where lines are cut off, a margin would let the neighbouring ones show.
    const Rect extent = area.grown(cutOff ? 0 : std::ceil(TextBlock::outlineWidth(_style)) + 1);
    // Both sources take _block directly, which textOrigin() has filled above by way of block().
    if (_focused && _editable)
        return _picture = Image(std::make_shared<TextSource>(_block, origin, extent, caretBounds(), _style.color));
    return _picture = Image(ShownTexts::getInstance().source(_block, origin, extent));
}

Rect TextField::wholeLines(Point origin) const {
    const Rect box = contentBounds();
    const auto bottomOf = [&](int line) {
        return origin.y + (line + 1 < numLines() ? block().lineTop(line + 1) : textHeight());
    };
    // The first line shown is whole by its scrolling; the line before it would peep into the margin above, and where
    // lines overlap, its underline into the first line's top.
    const int first = _scrollV - 1;
    const double top =
        first > 0 ? std::max(origin.y + std::max(block().lineTop(first), block().lineBottom(first - 1)), box.y) : box.y;
    // Takes on lines as long as they end within the box. With line bottoms at 22, 42, 62 and 82 in
    // a box of 70, the area ends at 62, so no half line shows. If the last line fits too, the area
    // runs to the box's bottom.
    int last = first;
    while (last + 1 < numLines() && bottomOf(last + 1) <= box.bottom() + 0.01)
        ++last;
    const double bottom = last + 1 < numLines() ? std::clamp(bottomOf(last), top, box.bottom()) : box.bottom();
    return {box.x, top, box.width, bottom - top};
}

Rect TextField::contentBounds() const {
    if (!_autoSize)
        return {0, 0, _box.width, _box.height};
    // A wrapped text keeps the width of its box and only its height follows the lines.
    return {0, 0, _style.wrap ? _box.width : textWidth() + 2 * Gutter, textHeight() + 2 * Gutter};
}

Node* TextField::targetAt(Point local, Point global) {
    // Makes the field itself the target, which the stage relies on to give it focus, place its
    // caret and follow its links.
    return mouseEnabled() && contentCovers(local, global) ? this : nullptr;
}

void TextField::relayout() {
    _block.reset();
    _picture = {};
    invalidate();
    if (_autoSize.value_or(Align::Left) == Align::Left || _style.wrap)
        return;
    // Moves the field so that its anchor stays in place. If a right-aligned text at x 100 grows
    // from 50 to 80, x becomes 70 and the right edge stays at 150; a centred one moves by 15.
    // Measuring the growth lays the text out at once, while other fields wait until their lines
    // are asked for.
    const double growth = contentBounds().width - _box.width;
    _box.width += growth;
    setX(x() - growth * scaleX() * (_autoSize == Align::Center ? 0.5 : 1));
}

const TextBlock& TextField::block() const {
    if (!_block) {
        const bool fitsText = _autoSize && !_style.wrap;
        // Read from the box and not from contentBounds(), which may itself ask for this block. The
        // lower limit keeps a box narrower than its gutters from passing 0, which is what a text
        // that sets its own width passes.
        const double width = fitsText ? 0 : std::max(_box.width - 2 * Gutter, 1.0);
        _block = ShownTexts::getInstance().block({shownRuns(), _style, width, !fitsText && !_editable});
    }
    return *_block;
}

std::vector<TextRun> TextField::shownRuns() const {
    if (!_editable && !_rules.password)
        return _runs;
    // One star for each unit of the string, so that a caret position means the same in the stars
    // as in the text.
    const QString typed = _rules.password ? QString(text().size(), u'*') : text();
    if (typed.isEmpty() && !_focused)
        return {{.text = _rules.hint, .color = HintColor}};
    // The text being composed stands at the caret, underlined: with "abcd", the caret at 2 and "x"
    // pending, the field shows "abxcd".
    return {{.text = typed.left(_caret)}, {.text = _pending, .underline = true}, {.text = typed.mid(_caret)}};
}

Point TextField::textOrigin() const {
    const Rect inner = contentBounds().grown(-Gutter);
    // Scrolls by lifting the block until the first line to show has its top at the inner edge.
    Point origin{inner.x, inner.y - block().lineTop(_scrollV - 1)};
    // A single line is centred even if it is higher than the box; several lines that do not fit
    // start at the top, or scrolling would not reach the first.
    if (_style.middle && (numLines() == 1 || textHeight() < inner.height))
        origin.y += (inner.height - textHeight()) / 2;
    if (_focused) {
        // Shifts the text just far enough for the caret to show: if its right edge is at 130 and
        // the inner edge at 100, the text goes 30 to the left. A caret that is inside shifts
        // nothing.
        const Rect caret = block().caretBounds(_caret + sizeOf(_pending)).moved(origin);
        origin.x -= std::max(caret.right() - inner.right(), 0.0);
        if (numLines() > 1)
            origin.y -= std::max(caret.bottom() - inner.bottom(), 0.0);
    }
    return origin;
}

void TextField::setFocused(bool focused) {
    _focused = focused;
    // Text that was being composed is given up when the focus changes, without entering the text.
    _pending.clear();
    relayout();
    (focused ? focusIn : focusOut).dispatch();
}

void TextField::press(Point local) {
    if (_editable)
        moveCaret(block().caretAt(local - textOrigin()));
}

void TextField::followLink(Point local) {
    // Counts down through the runs; the one that takes the position below zero holds the
    // character. For character 6 in runs of 5 and 4, 1 is left after the first and -3 after the
    // second. A point on no character starts below zero.
    int position = block().characterAt(local - textOrigin());
    for (auto run = _runs.begin(); run != _runs.end() && position >= 0; ++run) {
        position -= sizeOf(run->text);
        if (position < 0 && run->link) {
            // The listener gets a copy, since it may replace the runs and with them this string;
            // for the same reason the loop is left right after.
            link.dispatch(QString(*run->link));
            return;
        }
    }
}

void TextField::pressKey(const KeyEvent& event) {
    const QString typed = text();
    // A character made of two surrogates is stepped over whole. At the start of the text this
    // gives -1, which moveCaret() and the Backspace case bring back to 0.
    const int before = _caret - (_caret > 1 && typed[_caret - 1].isLowSurrogate() ? 2 : 1);
    const int after = _caret + (_caret < typed.size() && typed[_caret].isHighSurrogate() ? 2 : 1);
    switch (event.key) {
    case Key::Left: moveCaret(before); break;
    case Key::Right: moveCaret(after); break;
    case Key::Home: moveCaret(0); break;
    case Key::End: moveCaret(sizeOf(typed)); break;
    case Key::Backspace: edit(std::max(before, 0), _caret, {}); break;
    case Key::Delete: edit(_caret, std::min(after, sizeOf(typed)), {}); break;
    case Key::Enter: _rules.multiline ? type("\n") : submitted.dispatch(); break;
    default:
        // With Ctrl held, no letter is typed; only V does something, and what it pastes passes the
        // same filter as typing.
        if (!event.ctrl)
            type(event.text);
        else if (event.text == "V")
            type(QGuiApplication::clipboard()->text());
    }
}

void TextField::compose(const QString& committed, const QString& pending) {
    // Replaced before the committed text goes in, so that the old pending text does not show
    // beside it. An empty commit changes only what is pending.
    _pending = pending;
    relayout();
    type(committed);
}

void TextField::type(const QString& typed) {
    QString accepted;
    for (const QChar character : typed) {
        // In a field of one line, pasted line breaks are left out and the lines run together.
        // Other control characters, such as tabs, are dropped in either kind.
        const bool fits = character == u'\n' ? _rules.multiline : character.category() != QChar::Other_Control;
        if (fits && isAllowed(character, _rules.restrict))
            accepted += character;
    }
    // Cuts to the room left: with a limit of 10 and 8 in the text, "abcde" becomes "ab". A limit
    // of 0 means none, and a text already over its limit takes nothing more.
    if (_rules.maxChars > 0)
        accepted.truncate(std::max(_rules.maxChars - sizeOf(text()), 0));
    // The cut may have split a surrogate pair, whose first half must not stay alone.
    if (!accepted.isEmpty() && accepted.back().isHighSurrogate())
        accepted.chop(1);
    edit(_caret, _caret, accepted);
}

void TextField::edit(int from, int to, const QString& replacement) {
    if (from == to && replacement.isEmpty())
        return;
    setText(text().replace(from, to - from, replacement));
    // Comes after the new text is set, as the caret is clamped to its length. Listeners are told
    // last, so they find text and caret in agreement.
    moveCaret(from + sizeOf(replacement));
    changed.dispatch();
}

void TextField::moveCaret(int position) {
    // Callers may pass positions outside the text. The layout is renewed even if the caret stays,
    // since pending text and the shift of the lines depend on its place.
    _caret = std::clamp(position, 0, sizeOf(text()));
    relayout();
}

} // namespace kestu
