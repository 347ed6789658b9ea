#include "platform/display/text/TextBlock.h"

#include "platform/Numbers.h"
#include "platform/display/pictures/ImageSource.h"
#include "platform/display/pictures/PixelMemory.h"
#include "platform/display/text/FontFiles.h"

#include <QGlyphRun>

#include <numbers>

namespace kestu {
namespace {

constexpr double Unbounded = 1e6;
constexpr double SmallestShrink = 0.55;

constexpr const char* Family = "LXGW WenKai";

/// Where one line has more stretches of different colours than this, Qt draws its letters: placing the letters of a
/// stretch walks over all that its line holds, so a line of thousands of tiny stretches would take the square of their
/// count.
constexpr std::ptrdiff_t MostStretchesOnALine = 64;

QFont fontOf(int size, bool bold) {
    [[maybe_unused]] static const bool shared = (shareFontFiles(Family), true);
    QFont font(QStringList{Family});
    font.setPixelSize(std::max(size, 1));
    font.setBold(bold);
    // Unhinted text has the same measures at every device scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

/// Left to right or right to left for a letter that has a direction of its own, `DirON` for the others.
QChar::Direction strongDirectionOf(char32_t letter) {
    switch (QChar::direction(letter)) {
    case QChar::DirL: return QChar::DirL;
    case QChar::DirR:
    case QChar::DirAL: return QChar::DirR;
    default: return QChar::DirON;
    }
}

} // namespace

void TextBlock::prepareFonts(const std::vector<TextFont>& fonts) {
    // Letters of each script that the texts use: Qt sets up an engine for each script of a font.
    static const QString Sample = QString::fromUtf8("字A1，");
    // Kept for good, since a font must not be destroyed after the application. Only fields' thread lays texts out.
    static auto& kept = *new std::vector<std::pair<TextFont, QFont>>;
    for (const TextFont& each : fonts) {
        if (std::ranges::any_of(kept, [&](const auto& known) { return known.first == each; }))
            continue;
        const QFont font = fontOf(each.size, each.bold);
        QTextLayout layout(Sample, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        kept.emplace_back(each, font);
    }
}

TextBlock::TextBlock(const std::vector<TextRun>& runs, const TextStyle& style, double width, bool shrink)
    : _style(style), _width(width), _shrink(shrink), _thread(QThread::currentThread()) {
    keepParagraphs(runs);
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (const TextRun& run : _runs) {
        if (run.color || run.size || run.bold || run.underline) {
            QTextCharFormat format;
            format.setFont(fontOf(run.size.value_or(style.size), style.bold || run.bold));
            format.setFontUnderline(run.underline);
            format.setForeground(toQt(run.color.value_or(style.color), 1));
            formats.append({static_cast<int>(text.size()), static_cast<int>(run.text.size()), format});
        }
        text += run.text;
    }
    text.replace(u'\n', QChar::LineSeparator).replace(u'\r', QChar::LineSeparator);

    QTextOption option;
    option.setWrapMode(style.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    option.setUseDesignMetrics(true);
    _layout.setTextOption(option);
    _layout.setFont(fontOf(style.size, style.bold));
    _layout.setText(text);
    _layout.setFormats(formats);
    _layout.setCacheEnabled(true);

    breakLines(style.wrap && width > 0 ? width : Unbounded);
    if (shrink && _size.width > width)
        _scale = std::max(width / _size.width, SmallestShrink);
    alignLines(std::max(width / _scale, _size.width));
    placeLetters();
}

void TextBlock::keepParagraphs(const std::vector<TextRun>& runs) {
    // The units of the present paragraph laid out, the paragraphs begun, and the work of the whole text: its units
    // laid out, and `StretchWork` more for each run of a look of its own and each turn of direction among them. Once
    // the work is done, nothing more is laid out.
    qsizetype shown = 0;
    qsizetype paragraphs = 1;
    qsizetype work = 0;
    bool done = false;
    QChar::Direction lastStrong = QChar::DirON;
    int at = 0;
    bool cutting = false;
    for (const TextRun& run : runs) {
        const bool looks = run.color || run.size || run.bold || run.underline;
        bool begun = false;
        // Only a run that loses some of its text is copied.
        QString kept;
        bool whole = true;
        for (qsizetype i = 0; i < run.text.size(); ++i) {
            const QChar unit = run.text[i];
            const bool breaks = unit == u'\n' || unit == u'\r';
            const bool paired = unit.isHighSurrogate() && i + 1 < run.text.size();
            const int units = unit.isHighSurrogate() ? 2 : 1;
            const QChar::Direction direction = strongDirectionOf(paired ? QChar::surrogateToUcs4(unit, run.text[i + 1])
                                                                 : unit.isLowSurrogate() ? 0
                                                                                         : unit.unicode());
            const bool turns = direction != QChar::DirON && lastStrong != QChar::DirON && direction != lastStrong;
            const qsizetype extra = (looks && !begun ? StretchWork : 0) + (turns ? StretchWork : 0);
            done = done || work + units + extra > MostInAText;
            const bool fits =
                !done && (breaks ? paragraphs < MostParagraphs : !cutting && shown + units <= MostInAParagraph);
            if (!fits) {
                if (!std::exchange(cutting, true))
                    _cuts.push_back({at, _cuts.empty() ? 0 : _cuts.back().left});
                // Left out at once: the rest of the paragraph, or once nothing more fits, all the rest, so that a
                // text of megabytes is not walked unit by unit.
                done = done || breaks;
                qsizetype end = done ? run.text.size() : i + 1;
                while (end < run.text.size() && run.text[end] != u'\n' && run.text[end] != u'\r')
                    ++end;
                _cuts.back().left += static_cast<int>(end - i);
                if (std::exchange(whole, false))
                    kept = run.text.left(i);
                i = end - 1;
                continue;
            }
            if (breaks) {
                shown = 0;
                ++paragraphs;
                cutting = false;
            } else {
                ++shown;
            }
            work += 1 + extra;
            begun = true;
            lastStrong = direction == QChar::DirON ? lastStrong : direction;
            ++at;
            if (!whole)
                kept += unit;
        }
        // A run left out whole is not kept: a text may have tens of thousands.
        if (whole)
            _runs.push_back(run);
        else if (!kept.isEmpty())
            _runs.emplace_back(run).text = kept;
    }
}

int TextBlock::given(int position) const {
    const auto after = std::ranges::upper_bound(_cuts, position, {}, &Cut::at);
    return after == _cuts.begin() ? position : position + std::prev(after)->left;
}

int TextBlock::laidOut(int position) const {
    int before = 0;
    for (const Cut& cut : _cuts) {
        if (position <= cut.at + before)
            break;
        if (position < cut.at + cut.left)
            return cut.at;
        before = cut.left;
    }
    return position - before;
}

qsizetype TextBlock::bytes() const {
    // Qt's layout keeps, for each unit, its text, attributes and cluster, and for each glyph its index, advance,
    // offset, attributes and justification, with room to grow; for each run of one script, direction and look an
    // item, and for each line its measures. So counted, a long text of any kind is within a fifth of what the heap
    // holds for it in the release build (`kestu-bench`'s `hostile/text/layout_*`).
    constexpr qsizetype LayoutPerUnit = 48;
    constexpr qsizetype LayoutPerLine = 64;
    constexpr qsizetype LayoutPerFormat = 96;
    qsizetype bytes =
        qsizetype{sizeof(*this)} + sizeOf(_runs) * qsizetype{sizeof(TextRun)} + sizeOf(_cuts) * qsizetype{sizeof(Cut)};
    for (const TextRun& run : _runs)
        bytes += run.text.size() * 2;
    bytes += _layout.text().size() * LayoutPerUnit + lineCount() * LayoutPerLine +
             _layout.formats().size() * LayoutPerFormat;
    return bytes + sizeOf(_letters) * qsizetype{sizeof(Letters::Placed)} +
           sizeOf(_lines) * qsizetype{sizeof(Letters::Line)};
}

void TextBlock::placeLetters() {
    // Line by line, and on each line a stretch of runs of one colour at a time: the layout's own glyph runs over a
    // stretch of several lines join each line's glyphs to those of the lines before by copying them all, which for a
    // long run wrapped over many lines costs the square of its length.
    struct Stretch {
        int start = 0;
        int end = 0;
        QRgb color = 0;
    };
    std::vector<Stretch> stretches;
    for (int start = 0; const TextRun& run : _runs) {
        const int end = start + static_cast<int>(run.text.size());
        const QRgb color = toQt(run.color.value_or(_style.color), 1).rgba();
        if (!stretches.empty() && stretches.back().end == start && stretches.back().color == color)
            stretches.back().end = end;
        else if (end > start)
            stretches.push_back({start, end, color});
        start = end;
    }
    auto first = stretches.begin();
    for (int i = 0; i < lineCount(); ++i) {
        const QTextLine line = _layout.lineAt(i);
        const int lineStart = line.textStart();
        const int lineEnd = lineStart + line.textLength();
        while (first != stretches.end() && first->end <= lineStart)
            ++first;
        const auto past = std::find_if(first, stretches.end(), [&](const Stretch& s) { return s.start >= lineEnd; });
        if (past - first > MostStretchesOnALine) {
            _letters.clear();
            _lines.clear();
            return;
        }
        for (auto stretch = first; stretch != stretches.end() && stretch->start < lineEnd; ++stretch) {
            const int from = std::max(stretch->start, lineStart);
            const int to = std::min(stretch->end, lineEnd);
            if (from < to && !placeLetters(line.glyphRuns(from, to - from), stretch->color)) {
                _letters.clear();
                _lines.clear();
                return;
            }
        }
    }
    _placed = true;
}

bool TextBlock::placeLetters(const QList<QGlyphRun>& runs, QRgb color) {
    for (const QGlyphRun& glyphs : runs) {
        const QRawFont font = glyphs.rawFont();
        const QList<quint32> indexes = glyphs.glyphIndexes();
        if (indexes.isEmpty())
            continue;
        const int face = Letters::faceOf(font);
        if (face < 0)
            return false;
        const QList<QPointF> positions = glyphs.positions();
        for (qsizetype i = 0; i < std::min(indexes.size(), positions.size()); ++i)
            _letters.push_back({face, static_cast<float>(font.pixelSize()), indexes[i], positions[i], color});
        if (glyphs.underline() && !positions.isEmpty())
            _lines.push_back({underlineOf(glyphs), color});
    }
    return true;
}

QRectF TextBlock::underlineOf(const QGlyphRun& glyphs) {
    // Centred half a pixel under the whole pixel below the font's offset, as Qt draws it.
    const QRawFont font = glyphs.rawFont();
    const double thickness = font.lineThickness();
    const double middle = glyphs.positions().front().y() + std::ceil(font.underlinePosition()) + 0.5;
    const QRectF box = glyphs.boundingRect();
    return {box.left(), middle - thickness / 2, box.width(), thickness};
}

QList<QGlyphRun> TextBlock::glyphRunsByLine() const {
    QList<QGlyphRun> runs;
    for (int i = 0; i < lineCount(); ++i)
        runs += _layout.lineAt(i).glyphRuns();
    return runs;
}

void TextBlock::breakLines(double width) {
    double y = 0;
    _layout.beginLayout();
    for (QTextLine line; (line = _layout.createLine()).isValid();) {
        line.setLineWidth(width);
        line.setPosition({0, y});
        _size = {std::max(_size.width, line.naturalTextWidth()), y + line.height()};
        y += line.height() + _style.leading;
    }
    _layout.endLayout();
}

void TextBlock::alignLines(double width) {
    const double share = _style.align == Align::Left ? 0 : _style.align == Align::Center ? 0.5 : 1;
    for (int i = 0; i < lineCount(); ++i) {
        QTextLine line = _layout.lineAt(i);
        line.setPosition({(width - line.naturalTextWidth()) * share, line.y()});
    }
}

double TextBlock::lineTop(int line) const {
    return _layout.lineAt(std::clamp(line, 0, lineCount() - 1)).y() * _scale;
}

double TextBlock::lineBottom(int line) const {
    const QTextLine shown = _layout.lineAt(std::clamp(line, 0, lineCount() - 1));
    double bottom = shown.y() + shown.height();
    for (const QGlyphRun& glyphs : shown.glyphRuns()) {
        if (glyphs.underline() && !glyphs.positions().isEmpty())
            bottom = std::max(bottom, underlineOf(glyphs).bottom());
    }
    return bottom * _scale;
}

QTextLine TextBlock::lineAt(double y) const {
    int line = 0;
    while (line + 1 < lineCount() && lineTop(line + 1) <= y)
        ++line;
    return _layout.lineAt(line);
}

int TextBlock::caretAt(Point point) const {
    return given(lineAt(point.y).xToCursor(point.x / _scale));
}

int TextBlock::characterAt(Point point) const {
    const QTextLine line = lineAt(point.y);
    if (!line.naturalTextRect().contains(point.x / _scale, point.y / _scale))
        return -1;
    return given(line.xToCursor(point.x / _scale, QTextLine::CursorOnCharacter));
}

Rect TextBlock::caretBounds(int position) const {
    position = std::clamp<int>(laidOut(position), 0, static_cast<int>(_layout.text().size()));
    const QTextLine found = _layout.lineForTextPosition(position);
    const QTextLine line = found.isValid() ? found : _layout.lineAt(lineCount() - 1);
    return {line.cursorToX(position) * _scale, line.y() * _scale, 1.5, line.height() * _scale};
}

std::vector<Rect> TextBlock::rangeBounds(int from, int to) const {
    from = laidOut(from);
    to = laidOut(to);
    std::vector<Rect> boxes;
    for (int i = 0; i < lineCount(); ++i) {
        const QTextLine line = _layout.lineAt(i);
        const int first = std::max(from, line.textStart());
        const int last = std::min(to, line.textStart() + line.textLength());
        if (first < last) {
            const double left = line.cursorToX(first);
            boxes.push_back(
                {left * _scale, line.y() * _scale, (line.cursorToX(last) - left) * _scale, line.height() * _scale});
        }
    }
    return boxes;
}

void TextBlock::paint(QPainter& painter) const {
    painter.save();
    painter.scale(_scale, _scale);
    const bool drawn = _placed && Letters::canDraw(painter, _letters);
    if (drawn) {
        Letters::draw(painter, _letters, _lines, _style.outline ? 2 : 1, outlineWidth(_style),
                      _style.outline ? toQt(*_style.outline, 1).rgba() : 0);
    }
    painter.restore();
    if (drawn)
        return;
    if (QThread::currentThread() == _thread)
        paintHere(painter);
    else
        TextBlock(_runs, _style, _width, _shrink).paintHere(painter);
}

void TextBlock::paintHere(QPainter& painter) const {
    painter.save();
    painter.scale(_scale, _scale);
    if (_style.outline)
        paintOutline(painter);
    painter.setPen(toQt(_style.color, 1));
    // The face's strokes are fine; against a dark glow they need a second coat.
    for (int coats = _style.outline ? 2 : 1; coats > 0; --coats)
        _layout.draw(&painter, {});
    painter.restore();
}

void TextBlock::paintOutline(QPainter& painter) const {
    constexpr int Copies = 10;
    const double reach = outlineWidth(_style);
    const auto offset = [&](int copy) {
        const double angle = 2 * std::numbers::pi * copy / Copies;
        return QPointF(reach * std::cos(angle), reach * std::sin(angle));
    };
    painter.setPen(toQt(*_style.outline, 1));
    const QTransform device = painter.transform();
    if (device.type() > QTransform::TxScale || device.m11() <= 0 || device.m22() <= 0) {
        for (const QGlyphRun& glyphs : glyphRunsByLine()) {
            for (int i = 0; i < Copies; ++i)
                painter.drawGlyphRun(offset(i), glyphs);
        }
        return;
    }

    // Each copy drawn off the letters' place would cost Qt glyphs of its own, and when letters are large, their
    // outlines filled ten times. So the letters are drawn once, at the device's pixels, and that is copied.
    const double margin = std::max(_style.size * 0.25, 2.0);
    const double spread = std::ceil(reach * std::max(device.m11(), device.m22())) + 1;
    const QRectF reachable =
        QRectF(0, 0, painter.device()->width(), painter.device()->height()).adjusted(-spread, -spread, spread, spread);
    const QRect area = device.mapRect(_layout.boundingRect().adjusted(-margin, -margin, margin, margin))
                           .intersected(reachable)
                           .toAlignedRect();
    if (area.isEmpty())
        return;
    QImage letters = PixelMemory::image(area.size(), QImage::Format_ARGB32_Premultiplied);
    letters.fill(Qt::transparent);
    QPainter drawing(&letters);
    drawing.setRenderHints(painter.renderHints());
    drawing.setTransform(device * QTransform::fromTranslate(-area.x(), -area.y()));
    drawing.setPen(painter.pen());
    for (const QGlyphRun& glyphs : glyphRunsByLine())
        drawing.drawGlyphRun({}, glyphs);
    drawing.end();

    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < Copies; ++i)
        painter.drawImage(QPointF(area.topLeft()) + device.map(offset(i)) - device.map(QPointF()), letters);
    painter.restore();
}

} // namespace kestu
