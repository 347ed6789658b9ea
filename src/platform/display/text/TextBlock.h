#pragma once

#include "platform/display/text/Letters.h"
#include "platform/display/text/Markup.h"
#include "platform/display/text/TextStyle.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <QThread>

namespace kestu {

/// Text broken into lines, with its top left corner at the origin.
class TextBlock {
public:
    /// The space between a field's edge and its text.
    static constexpr double Gutter = 2;

    /// The most of one paragraph of a text, up to its line break, that is laid out, in UTF-16 units; the rest of that
    /// paragraph does not show. The longest paragraph of the pack has under a thousand, but one from the server may
    /// have some 65,000, and Qt breaks a word too long for its line at a cost that grows with the square of the
    /// word's length: one of 60,000 letters took seconds.
    static constexpr qsizetype MostInAParagraph = 8192;

    /// The most paragraphs of a text that are laid out; the rest does not show. A line costs Qt and the letters'
    /// places several hundred bytes, and a text from the server may hold tens of thousands of line breaks, where the
    /// longest of the pack's texts and the fullest of the screens that show the server's, the big chat window and the
    /// hang-up log with thirty lines each, have a few dozen.
    static constexpr qsizetype MostParagraphs = 4096;

    /// The most work of a whole text that is laid out; the rest does not show. Each UTF-16 unit laid out, its line
    /// breaks too, is a unit of work, and each run of a look of its own and each turn between left to right and right
    /// to left is `StretchWork` more, since Qt sets each of those stretches up and shapes it on its own, at the cost of
    /// a few dozen units. A unit costs Qt some microseconds and a hundred-odd bytes, and a text from the server may be
    /// megabytes long. The fullest texts that screens show take far less: the big chat window's thirty lines with their
    /// names some 14,000, the hang-up log's thirty lines of 300 letters with their colours some 10,500, a guild log of
    /// 300 events and a notice of 20 kB fewer than 20,000.
    static constexpr qsizetype MostInAText = 65'536;
    static constexpr qsizetype StretchWork = 16;

    /// Lines are aligned within `width`, and broken at it if the style wraps. With a width of 0 they are aligned to
    /// the longest. With `shrink`, lines longer than the width make the whole block smaller.
    TextBlock(const std::vector<TextRun>& runs, const TextStyle& style, double width, bool shrink);

    /// Sets Qt's fonts of these sizes and weights up and keeps them, so that the first text of each does not wait
    /// about a millisecond for it; Qt would let go of a font once no text held it. On the fields' thread only.
    static void prepareFonts(const std::vector<TextFont>& fonts);

    /// What the block holds on the heap: its runs, Qt's layout of them and the letters' places; about a hundred bytes
    /// for each unit laid out.
    qsizetype bytes() const;

    Size size() const { return {_size.width * _scale, _size.height * _scale}; }
    int lineCount() const { return _layout.lineCount(); }
    double lineTop(int line) const;
    /// How far down a line reaches, its underline included; below the next line's top where the leading is negative.
    double lineBottom(int line) const;

    /// The gap between characters that is nearest to a point.
    int caretAt(Point point) const;

    /// The character under a point, or -1.
    int characterAt(Point point) const;

    /// The thin box of the gap before a character.
    Rect caretBounds(int position) const;

    /// For each line that has some of the characters between two gaps, the box of those.
    std::vector<Rect> rangeBounds(int from, int to) const;

    /// Paints on any thread. Its letters are drawn as they were placed where the block was made (`Letters`), unless
    /// the painter turns, clips or blends them otherwise; then Qt draws them, and since Qt's fonts and the engines
    /// behind them are each thread's own, on a thread other than the one that made it the block is laid out anew with
    /// that thread's, which gives the same lines.
    void paint(QPainter& painter) const;

    /// How far the glow reaches beyond the letters.
    static double outlineWidth(const TextStyle& style) { return style.outline ? std::max(style.size / 16.0, 1.2) : 0; }

private:
    /// Where a paragraph was cut: the position in the text laid out before which the rest of it was left out, and how
    /// many units were left out there and at every cut before.
    struct Cut {
        int at = 0;
        int left = 0;
    };

    /// Keeps the runs with each paragraph cut after `MostInAParagraph` units and the whole after `MostParagraphs` or
    /// `MostInAText` of work, whichever comes first, never inside a pair of units.
    void keepParagraphs(const std::vector<TextRun>& runs);
    /// A position in the text laid out as one in the text given, and back; what was left out lies at its cut.
    int given(int laidOut) const;
    int laidOut(int given) const;

    void paintHere(QPainter& painter) const;
    void breakLines(double width);
    void placeLetters();
    /// False where a letter's font file is not to be found.
    bool placeLetters(const QList<QGlyphRun>& runs, QRgb color);
    void alignLines(double width);
    static QRectF underlineOf(const QGlyphRun& glyphs);
    QTextLine lineAt(double y) const;

    /// The layout's own glyph runs of the whole text join those of every line by copying them, at a cost that grows
    /// with the square of a long text's length.
    QList<QGlyphRun> glyphRunsByLine() const;

    /// The glow, ten copies of the letters in its colour a little way off in every direction.
    void paintOutline(QPainter& painter) const;

    std::vector<TextRun> _runs;
    std::vector<Cut> _cuts;
    TextStyle _style;
    double _width;
    bool _shrink;
    QThread* _thread;
    QTextLayout _layout;
    Size _size;
    double _scale = 1;
    /// Empty where a letter's font file is not to be found.
    std::vector<Letters::Placed> _letters;
    std::vector<Letters::Line> _lines;
    bool _placed = false;
};

} // namespace kestu
