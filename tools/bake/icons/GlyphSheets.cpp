/*
 * Builds the sheets of ready-lettered glyphs, in which a frame name stands for a character,
 * number, badge or name. bossNames, toastLetters and battleLetters each gather a GlyphList from
 * fixed texts and table rows, with colours already looked up. bakeGlyphSheets makes a job of each
 * list, and the job's letter turns the texts into outlines, has IconArt paint them with a symbol,
 * and packs the pictures together with a contact sheet for viewing. The lists are gathered at
 * once, while fonts and painting wait until the job runs.
 */
#include "bake/Pictures.h"
#include "bake/icons/IconArt.h"
#include "bake/icons/Icons.h"

#include <QFont>
#include <QPainterPath>
#include <QSet>
#include <QTransform>

#include <memory>

namespace kestu::bake {
namespace {

constexpr double SheetDensity = 1.5;

/// A style of assets/art/icons/lettering.xml, and the type that is set in it.
struct Style {
    // The symbol that paints the outline. It is given the arguments d, w, h and tint.
    const char* symbol;
    int size;
    // How far a point moves right for each unit it lies above the baseline: at 0.12, a point 100
    // up moves 12.
    double slant = 0;
};

constexpr Style BossName{"ColumnLetters", 27};
constexpr Style Toast{"PlainLetters", 42};
constexpr Style Number{"NumberLetters", 40, 0.12};
constexpr Style Critical{"BurstLetters", 34, 0.12};
constexpr Style State{"PlainLetters", 32, 0.12};
constexpr Style SkillName{"BannerLetters", 29, 0.12};
constexpr Style Badge{"BadgeLetters", 17};

/// The characters of the picture toast; each names its own frame.
const QString ToastNumerals = "0123456789+-%";
const QString ToastWords =
    "!战斗力提升下降等级恭喜获得经验银两元宝声望强化成功失败伙伴飞阵法技能领悟突破任务完竞排名通关首次开启新奖励";

/// Frames of the "skill" sheet. A number's frames are its first followed by the digits 1 to 9 and the sign.
constexpr int GainZero = 100;
// Digit 7 of a loss is frame 207 and its minus sign is 210, just as the plus sign of a gain is
// 110.
constexpr int LossZero = 200;
constexpr int CriticalMark = 300;
constexpr int MissMark = 301;

/// The badges that say how one formation fares against another.
constexpr struct {
    // These numbers share one sheet with the digits and with the frames named by the tables, so a
    // new one must not be taken already.
    int frame;
    const char* text;
    const char* tint;
} MatchBadges[] = {{501, "克制", "green"}, {502, "被克", "red"}, {503, "势均", "azure"}, {504, "攻↑", "green"},
                   {505, "防↑", "green"},  {506, "攻↓", "red"},  {507, "防↓", "red"}};

struct Glyph {
    QString frame;
    QString text;
    Style style;
    QString colour;
};

/// The frames of one sheet, in order. The first to take a name keeps it, and "0" names no frame of a table's.
class GlyphList {
public:
    explicit GlyphList(const IconArt& art) : _art(art) {}

    void add(const QString& frame, const QString& text, Style style, const QString& tint, const QString& origin = {}) {
        // An empty name is passed over like a repeated one. The tint of an entry passed over is
        // not looked up, so an unknown tint there raises no error.
        if (frame.isEmpty() || _frames.contains(frame))
            return;
        _frames << frame;
        _glyphs.push_back({frame, text, style, _art.colour(tint, origin)});
    }

    /// For a frame that a row names in a column, where "0" stands for none.
    void add(const Row& row, const QString& column, const QString& text, Style style, const QString& tint) {
        // The test for "0" belongs to this overload alone, because the toast sheet has a real
        // frame named "0", its digit, which goes through the other one.
        if (row[column] != "0")
            add(row[column], text, style, tint, row.origin);
    }

    const std::vector<Glyph>& glyphs() const { return _glyphs; }

private:
    // Held by reference, so the art must outlive the list.
    const IconArt& _art;
    QSet<QString> _frames;
    std::vector<Glyph> _glyphs;
};

/// The text's outline, centred on the origin.
QPainterPath outlineOf(const QString& text, Style style) {
    // Set large and scaled down, so that hinting leaves the brush strokes alone.
    constexpr int SetSize = 200;
    QFont font("LXGW WenKai");
    font.setBold(true);
    font.setPixelSize(SetSize);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const double scale = static_cast<double>(style.size) / SetSize;
    // The shear is negative because y grows downwards, so what lies above the baseline has a
    // negative y and moves right. At size 40 the scale is 0.2.
    path = QTransform().scale(scale, scale).shear(-style.slant, 0).map(path);
    // Centres the box of the inked shape and not the line of type, so a low mark such as a comma
    // ends up in the middle too.
    return path.translated(-path.boundingRect().center());
}

QString toPathData(const QPainterPath& path) {
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element point = path.elementAt(i);
        // A cubic curve is stored as three elements: the first control point, then the second and
        // the end point as plain data. Only the first gets a "C" and the others follow as bare
        // coordinates. Each move after the first closes the contour before it, and the last
        // contour is closed after the loop.
        const char* command = point.isMoveTo()    ? (i > 0 ? "ZM" : "M")
                              : point.isLineTo()  ? "L"
                              : point.isCurveTo() ? "C"
                                                  : " ";
        data += QString::asprintf("%s%.2f %.2f", command, point.x, point.y);
    }
    return data + "Z";
}

Files letter(const IconArt& art, const QString& sheet, const std::vector<Glyph>& glyphs) {
    std::vector<SheetFrame> frames;
    std::vector<std::pair<QString, QImage>> captioned;
    QSize largest;
    for (const Glyph& glyph : glyphs) {
        const QPainterPath outline = outlineOf(glyph.text, glyph.style);
        // A text that draws nothing, such as a space, is refused here, before its empty box
        // reaches the symbol.
        if (outline.isEmpty())
            throw Error("frame ", glyph.frame, " has no text");
        const QImage image = art.paint(glyph.style.symbol,
                                       {{"d", toPathData(outline)},
                                        {"w", toText(outline.boundingRect().width())},
                                        {"h", toText(outline.boundingRect().height())},
                                        {"tint", glyph.colour}},
                                       SheetDensity);
        frames.push_back({.name = glyph.frame, .image = image});
        captioned.emplace_back(glyph.frame, image);
        // Counted in units and not pixels: a picture 90 pixels wide at a density of 1.5 counts as
        // 60. The widest then sets the columns of the contact sheet, so a width of 300 gives 5.
        largest = largest.expandedTo(image.deviceIndependentSize().toSize());
    }
    constexpr int ContactWidth = 1500;
    Files files = packSheet(concat(Content, "/assets/textures/", sheet, "/", sheet), frames);
    files[concat(Screenshots, "/contact-", sheet, ".png")] =
        toPng(contactSheet(captioned, largest, ContactWidth / largest.width()));
    return files;
}

GlyphList bossNames(const IconArt& art, const Tables& tables) {
    GlyphList list(art);
    for (const Row& row : tables.rows("instances")) {
        // Each piece between commas is both the frame's name and its text. Pieces that come again
        // in other rows are dropped by the list, as are empty ones.
        for (const QString& character : row["bossmc"].split(','))
            list.add(character, character, BossName, "gold");
    }
    return list;
}

GlyphList toastLetters(const IconArt& art) {
    GlyphList list(art);
    for (const QChar character : ToastNumerals)
        list.add(character, character, Number, "green");
    for (const QChar character : ToastWords)
        list.add(character, character, Toast, "orange");
    return list;
}

GlyphList battleLetters(const IconArt& art, const Tables& tables) {
    GlyphList list(art);
    // `frame` is the lambda's own copy and counts up with each character, so the order of the
    // string decides the numbers.
    const auto addNumerals = [&](int frame, const QString& characters, const QString& tint) {
        for (const QChar character : characters)
            list.add(toText(frame++), character, Number, tint);
    };
    // The fixed frames go in before those of the tables. The first to take a name keeps it, so a
    // row that names frame 105 cannot replace a digit.
    addNumerals(GainZero, "0123456789+", "green");
    addNumerals(LossZero, "0123456789-", "red");
    list.add(toText(CriticalMark), "暴击", Critical, "gold");
    list.add(toText(MissMark), "闪避", State, "cyan");
    for (const auto& [frame, text, tint] : MatchBadges)
        list.add(toText(frame), text, Badge, tint);

    for (const Row& row : tables.rows("formations"))
        list.add(row, "zfmztphb", row["zfmc"], Badge, "bronze");
    for (const Row& row : tables.rows("combat_effect"))
        list.add(row, "text", row["_text"], State, row["_tint"].isEmpty() ? "gold" : row["_tint"]);
    // The second word of an `_icon` cell is its tint, so the name of a skill gets the colour of
    // its icon; a cell without one gives gold.
    for (const Row& row : tables.rows("skills"))
        list.add(row, "zxbh", row["jnmc"], SkillName, row["_icon"].split(' ').value(1, "gold"));
    return list;
}

} // namespace

void bakeGlyphSheets(Bakery& bakery, const Tables& tables) {
    const auto art = std::make_shared<const IconArt>(bakery);
    const auto addSheet = [&](const QString& sheet, const GlyphList& list) {
        QString recipe;
        // The tables are not among the sources, so the recipe spells out what was taken from them.
        // Sizes and slants are left out: they are constants in the code directory that the art's
        // sources include.
        for (const Glyph& glyph : list.glyphs())
            recipe += concat(glyph.frame, " ", glyph.text, " ", glyph.style.symbol, glyph.colour, "\n");
        // The job keeps the art alive and has its own copy of the glyphs, since the list is gone
        // once this function returns.
        bakery.add({.name = "glyph sheet " + sheet,
                    .sources = art->sources() + SheetMaking,
                    .recipe = recipe,
                    .make = [art, sheet, glyphs = list.glyphs()] { return letter(*art, sheet, glyphs); }});
    };
    addSheet("font1", bossNames(*art, tables));
    addSheet("font2", toastLetters(*art));
    addSheet("skill", battleLetters(*art, tables));
}

} // namespace kestu::bake
