/*
 * These tests drive text from markup to pixels: parseMarkup turns markup into runs, TextBlock lays
 * runs out and paints them, TextField holds them in a shown layout, and Window feeds it input.
 * Most expectations are made by a second route, such as a hand-cut text, Qt's own drawing or a
 * blending formula, and then compared with the result. The kept letters, the kept texts and the
 * raster byte count are read through static calls and outlive a test. So a test takes its baseline
 * before it acts, and those that change the letters' budget set it back at their end.
 */
#include "platform/Budgets.h"
#include "platform/Numbers.h"
#include "platform/display/painting/Window.h"
#include "platform/display/pictures/ImageSource.h"
#include "platform/display/text/Letters.h"
#include "platform/display/text/TextBlock.h"
#include "support/Scene.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPainter>
#include <QWindow>

#include <latch>
#include <random>
#include <thread>

namespace kestu {
namespace {

// A tag ends the run before it, and neighbours are not joined again: "a  b\n" and the newline of
// the br stay two runs. What cannot be read as a tag or an entity stays as text, as do "1 < 2" and
// "&x;", while &#20013; becomes 中. A close tag with nothing to close is dropped, and an open one
// lasts to the end. A link is kept for an "event:" address, without that prefix and with its
// entities decoded; the http link and the img leave no trace in the run.
TEST(Markup, IsLenientAndClosed) {
    const std::pair<const char*, std::vector<TextRun>> cases[] = {
        {"a  b\n<br/>", {{.text = "a  b\n"}, {.text = "\n"}}},
        {"<font color = '# ff 0000' size=\"30\">红<B>粗", {{"红", 0xff0000, 30}, {"粗", 0xff0000, 30, true}}},
        {"<font color=#00ff00><u>一</font>二</b>",
         {{.text = "一", .color = 0x00ff00, .underline = true}, {.text = "二"}}},
        {"<a href='event:x&gt;,7'>名</a>", {{.text = "名", .link = "x>,7"}}},
        {"<a href='http://x'><img src='/etc/passwd'>图</a>", {{.text = "图"}}},
        {"1 < 2 &amp; &#20013;&lt;b&gt; &x;", {{.text = "1 < 2 & 中<b> &x;"}}},
    };
    for (const auto& [markup, runs] : cases)
        EXPECT_EQ(parseMarkup(markup), runs) << markup;

    // Quotes, an ampersand and a whole tag have to come back from escaping as one plain run, or
    // typed text could change the look of what surrounds it.
    const QString typed = "<b>'x' & \"y\"";
    EXPECT_EQ(parseMarkup(escapeMarkup(typed)), std::vector<TextRun>{{.text = typed}});
}

// The work is counted in looks at the markup rather than in time, so the result does not depend on
// the machine. Eight looks a unit allow about 480,000 for 60,000 units, whereas searching the
// whole rest again from each unit would take about 1.8 billion.
TEST(Markup, ReadsHostileMarkupInALengthOfWork) {
    const QString bold = "<b>x</i>";
    const QString colours = "<font color='#ff0000'>a</font><font color=#00ff00>b";
    struct Case {
        QString markup;
        std::vector<TextRun> runs;
    };
    // Each case repeats a beginning that invites a search to the far end: an open quote, a lone
    // "<", a long blank, an unfinished entity or an endless attribute name. In the first, a quoted
    // value ends at the next quote, where "<" follows instead of ">", so that piece is no tag and
    // stays as text. The case of 20,000 "<b>" inside quotes fails as a font tag in the same way,
    // and the bold tags within it then count.
    const Case cases[] = {
        // The last two, before ">", are one tag, whose value is the quote between them.
        {QString("<a=\"").repeated(15'000) + ">", {{.text = QString("<a=\"").repeated(14'998)}}},
        {QString("<font color='").repeated(5'000) + ">", {{.text = QString("<font color='").repeated(4'998)}}},
        {QString("<").repeated(60'000) + ">", {{.text = QString("<").repeated(60'000) + ">"}}},
        {"<" + QString(" ").repeated(60'000) + ">", {{.text = "<" + QString(" ").repeated(60'000) + ">"}}},
        {"< /" + QString(" ").repeated(60'000) + "b>", {}},
        {QString("&#").repeated(30'000), {{.text = QString("&#").repeated(30'000)}}},
        {QString("&#x4e2d").repeated(10'000), {{.text = QString("&#x4e2d").repeated(10'000)}}},
        {"<font " + QString("a").repeated(60'000) + ">", {}},
        {"<font " + QString("a").repeated(60'000) + "=1>x", {{.text = "x"}}},
        {"<font color=\"" + QString("<b>").repeated(20'000) + "\"<",
         {{.text = "<font color=\""}, {.text = "\"<", .bold = true}}},
        {QString("<b>").repeated(20'000) + "x", {{.text = "x", .bold = true}}},
    };
    for (const auto& [markup, runs] : cases) {
        MarkupWork work;
        EXPECT_EQ(parseMarkup(markup, &work), runs) << markup.left(40).toStdString();
        EXPECT_LE(work.looks, 8 * markup.size()) << markup.left(40).toStdString();
    }

    // Tags that close what is not open, under ever more open ones; and thousands of runs of alternating colours.
    for (const auto& [piece, count] : {std::pair(bold, 7'500), std::pair(colours, 1'000)}) {
        // A copy of the bold piece leaves one more b open, and its </i> finds nothing to close, so
        // a search through the open tags would grow with each copy. A copy of the coloured piece
        // closes its red font and leaves its green one open, so 1,000 copies nest 1,000 deep.
        const QString markup = piece.repeated(count);
        MarkupWork work;
        const std::vector<TextRun> runs = parseMarkup(markup, &work);
        EXPECT_LE(work.looks, 8 * markup.size());
        if (piece == bold) {
            // The runs all look alike, yet there is one for each copy, because the tags between
            // them part the text even when they change nothing.
            ASSERT_EQ(std::ssize(runs), count);
            EXPECT_EQ(runs.back(), (TextRun{.text = "x", .bold = true}));
        } else {
            // Two runs come from each copy, so for 1,000 copies the last red one is at 1998 and
            // the last green one at 1999. The red one stands inside 999 open green fonts and must
            // still show its own colour.
            ASSERT_EQ(std::ssize(runs), 2 * count);
            EXPECT_EQ(runs[2 * count - 2], (TextRun{.text = "a", .color = 0xff0000}));
            EXPECT_EQ(runs[2 * count - 1], (TextRun{.text = "b", .color = 0x00ff00}));
        }
    }
}

// The bound counts UTF-16 units of markup, tags included, and "before" leaves room for three.
// "<b>" fills them exactly, so none of the letters after it are read. "b<u" fills them too, and
// the tag, cut before its ">", stays as text. After "bc" one unit is left, too few for the emoji's
// two, so the emoji goes whole; after "b" alone it fits.
TEST(Markup, ReadsOnlyItsBoundedBeginning) {
    const qsizetype most = MostMarkup;
    const QString before = QString("a").repeated(most - 3);
    const std::pair<QString, std::vector<TextRun>> cases[] = {
        {before + "<b>" + QString("b").repeated(100), {{.text = before}}},
        {before + "b<u>c", {{.text = before + "b<u"}}},
        // Never half of a pair.
        {before + "bc\U0001f600", {{.text = before + "bc"}}},
        {before + "b\U0001f600", {{.text = before + "b\U0001f600"}}},
    };
    for (const auto& [markup, runs] : cases)
        EXPECT_EQ(parseMarkup(markup), runs) << markup.right(8).toStdString();
}

// No refresh or passing of time stands between a change and its measure, so each getter has to
// answer from a layout that is already up to date.
TEST(TextField, IsMeasuredAtOnce) {
    const auto ui = showLayout(R"(<text name="log" w="104" h="60" wrap="true"/><text name="short" w="84"/>
        <text name="centred" x="100" w="100" auto="center"/>)");
    const auto log = ui->text("log");
    log->setText("一二三四五六七八九十");
    log->appendHtml("<br>末");
    log->scrollToEnd();
    // The ten letters wrap into two lines and the appended break starts a third. The box shows two
    // of them, and since scrollV counts the top line from 1, the end is reached at 2.
    EXPECT_EQ(log->numLines(), 3);
    EXPECT_EQ(log->scrollV(), 2);

    ui->text("short")->setText("一二三四五");
    EXPECT_NEAR(ui->text("short")->textWidth(), 80, 0.1) << "it shrinks to fit";

    // The box grows about its middle: from x 100 and width 100 the centre is 150, and at a width
    // of 144 it must still be 150, so the left edge moves out to 78.
    ui->text("centred")->setText("一二三四五六七");
    EXPECT_NEAR(ui->node("centred")->boundsInParent().center().x, 150, 0.01);
    EXPECT_NEAR(ui->node("centred")->width(), 144, 1);
}

TEST(TextField, ReportsTheLinkThatWasClicked) {
    const auto ui = showLayout(R"(<text name="t" w="300" pointer="true"/>)");
    ui->text("t")->setHtml("一<a href='event:bob,7'>二</a>三");
    Scope scope;
    QStringList links;
    ui->text("t")->link.add({&scope, [&](const QString& event) { links << event; }});

    // The letters are about 20 wide, so the taps fall on 一, 二 and 三 and then on the empty part of
    // the box. One entry in the list shows both that the others report nothing and that a tap
    // reports once.
    for (const double x : {10, 30, 50, 200})
        tapStage({x, 14});

    EXPECT_EQ(links, QStringList{"bob,7"});
}

/// How many pixels of an area are mostly of one colour, on the black of an empty stage.
int pixelsOf(OffscreenDisplay& display, const QRect& area, Color colour) {
    // QRect's bottom() and right() are the last row and column inside it, hence the <= in both
    // loops.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // A pixel counts if red, green and blue are each less than 60 from the colour. For
            // 0xff0000, 0xc41010 counts, being 59, 16 and 16 away, and 0xc30000, 60 away in red,
            // does not, so faint edges of letters are left out. Pure black is excluded by itself,
            // or the empty stage would match a very dark colour.
            const Color shown = display.pixel(x, y);
            const auto near = [&](int shift) {
                return std::abs(int(shown >> shift & 0xff) - int(colour >> shift & 0xff)) < 60;
            };
            count += shown != 0 && near(0) && near(8) && near(16);
        }
    }
    return count;
}

// At 960 by 640 one unit of the layout is one pixel of the display, so the areas below can use the
// layout's own numbers. No refresh() follows the later changes to the field, so reading a pixel
// must by itself show the newest state.
TEST(TextField, AScreenOpenedAgainFindsItsTextsAndTheyStillFollowWhatChanges) {
    OffscreenDisplay display({960, 640});
    const auto open = [] {
        return showLayout(R"(<text name="name" w="300" h="40" size="30" color="#ff0000">一二三</text>
            <text name="typed" y="100" w="300" h="40" size="30" color="#00ff00" input="true"/>)");
    };
    // Three letters of size 30 end before x 100 and five reach to about 150. The tail from x 100
    // on is therefore empty at first, fills with the longer text, and empties again when the box
    // is narrowed to 100.
    const QRect name(0, 0, 300, 40), tail(100, 0, 200, 40), typed(0, 100, 300, 40);
    Ref<Clip> ui = open();
    display.refresh();
    const int red = pixelsOf(display, name, 0xff0000);
    const qsizetype rasters = ImageSource::rasterBytes();
    ASSERT_GT(red, 50);
    EXPECT_EQ(pixelsOf(display, tail, 0xff0000), 0);

    // The screen is disposed of, its last reference here is dropped and time is let pass before
    // the bytes are compared, so that the raster is measured once nothing on the stage holds it.
    ui->dispose();
    ui = {};
    passTime(0);
    display.refresh();
    EXPECT_EQ(ImageSource::rasterBytes(), rasters) << "the text's raster stays when its screen closes";
    ui = open();
    display.refresh();
    EXPECT_EQ(ImageSource::rasterBytes(), rasters) << "and serves the screen when it opens again";
    EXPECT_EQ(pixelsOf(display, name, 0xff0000), red);

    const auto field = ui->text("name");
    field->setText("一二三四五");
    EXPECT_GT(pixelsOf(display, tail, 0xff0000), 20) << "new content shows";
    field->setColor(0x0000ff);
    EXPECT_EQ(pixelsOf(display, name, 0xff0000), 0);
    EXPECT_GT(pixelsOf(display, name, 0x0000ff), red) << "a new colour shows";
    field->setWidth(100);
    EXPECT_GT(pixelsOf(display, {0, 0, 100, 40}, 0x0000ff), 50);
    EXPECT_EQ(pixelsOf(display, tail, 0x0000ff), 0) << "a narrower box shrinks the text";
    // The text, the width and the colour are all set back, and the count must equal the first one
    // exactly. Anything left over from the narrowed layout, such as a smaller letter size, would
    // change it.
    field->setText("一二三");
    field->setWidth(300);
    field->setColor(0xff0000);
    EXPECT_EQ(pixelsOf(display, name, 0xff0000), red) << "and the first look comes back as it was";

    // The first count is taken after the tap, so whatever focus alone draws in the empty field is
    // already in it. Each increase after that comes from a letter.
    tapStage({10, 110});
    std::vector<int> shown{pixelsOf(display, typed, 0x00ff00)};
    for (const char* letter : {"w", "w", "w"}) {
        stage().pressKey({Key::Letter, letter});
        shown.push_back(pixelsOf(display, typed, 0x00ff00));
    }
    EXPECT_EQ(ui->text("typed")->text(), "www");
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_GT(shown[i], shown[i - 1]) << "letter " << i << " shows as it is typed";
    ui->dispose();
}

TEST(TextField, AClosedScreenKeepsItsTextsCountedWithTheirLinesWithinTheirBudget) {
    OffscreenDisplay display({960, 640});
    // Shows one text, draws it, closes its screen and returns how many bytes its raster added. The
    // raster is measured before dispose(), while the text is certainly still there, and the kept
    // bytes are read by the caller once the screen has gone.
    const auto showAndClose = [&](const char* layout, const QString& text) {
        const qsizetype rasters = ImageSource::rasterBytes();
        Ref<Clip> ui = showLayout(layout);
        ui->text("t")->setText(text);
        display.refresh();
        const qsizetype raster = ImageSource::rasterBytes() - rasters;
        ui->dispose();
        passTime(0);
        return raster;
    };
    // The comparison is with what was kept before, since texts of earlier tests may still be
    // counted. The growth must exceed the raster alone, which shows that the lines are counted as
    // well.
    const qsizetype before = TextField::keptBytes();
    const qsizetype raster = showAndClose(R"(<text name="t" w="300" h="40"/>)", "一二三");
    const qsizetype kept = TextField::keptBytes();
    EXPECT_GT(kept - before, raster) << "a text is counted with its lines";
    // Its lines take more than the budget, which its raster alone would fit in three times.
    showAndClose(R"(<text name="t" w="556" h="276" wrap="true"/>)",
                 QStringList(8, QString("ab ").repeated(2700)).join('\n'));
    EXPECT_EQ(TextField::keptBytes(), kept) << "a text that would take all the room is not kept";
    EXPECT_LE(kept, Budgets::now().keptTexts);
}

TEST(TextField, AGlowSurroundsTheLettersAtEveryScale) {
    for (const Size device : {Size{960, 640}, Size{1920, 1080}}) {
        OffscreenDisplay display(device);
        const double scale = device.height / 640;
        const auto ui = showLayout(R"(<text name="t" x="20" y="20" w="300" h="50" size="30" color="#ffffff"
            outline="#ff0000">一</text>)");
        const QRect box = QRectF(20 * scale, 20 * scale, 300 * scale, 50 * scale).toRect();
        // The extent of each colour, as left, top, right, bottom.
        const auto extent = [&](Color colour) {
            QRect found;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    if (pixelsOf(display, {x, y, 1, 1}, colour) > 0)
                        found |= QRect(x, y, 1, 1);
                }
            }
            return found;
        };
        const QRect letters = extent(0xffffff), glow = extent(0xff0000);
        // A colour that was not found would leave a null extent, and the gaps below would then
        // mean nothing, so the letter's width is required first.
        ASSERT_GT(letters.width(), 10 * scale) << device.width;
        // Both extents are made of pixels that lie inside them, so a gap of 1 means one whole
        // pixel of glow beyond the letter. Opposite gaps may differ by one pixel, which rounding
        // to the device's grid can cause.
        const int gaps[] = {letters.left() - glow.left(), letters.top() - glow.top(), glow.right() - letters.right(),
                            glow.bottom() - letters.bottom()};
        for (const int gap : gaps)
            EXPECT_GE(gap, 1) << "the glow reaches beyond the letters on every side at " << device.width;
        EXPECT_LE(std::abs(gaps[0] - gaps[2]), 1) << "and as far to the left as to the right at " << device.width;
        EXPECT_LE(std::abs(gaps[1] - gaps[3]), 1) << "and above as below at " << device.width;
        ui->dispose();
    }
}

TEST(TextField, DrawsFromOneMappingOfEachFontFileOnEveryThread) {
    const auto draw = [] {
        QImage pixels(200, 40, QImage::Format_ARGB32_Premultiplied);
        pixels.fill(Qt::transparent);
        QPainter painter(&pixels);
        TextBlock({{.text = "一二三"}, {.text = "四五", .bold = true}}, {}, 0, false).paint(painter);
    };
    // Drawing here first means that the font files in use are already mapped when the threads
    // start. A thread that opened a file for itself would then add a second mapping of it.
    draw();
    // The threads stay until the map has been read, since a thread's faces go when it ends.
    constexpr int Threads = 4;
    // The two latches hold the threads at a known point: "drawn" opens when all four have painted,
    // and "read" keeps them alive until the map has been read. Both are declared before the
    // threads, so they outlive the joins at the end.
    std::latch drawn(Threads), read(1);
    std::vector<std::jthread> threads;
    for (int i = 0; i < Threads; ++i) {
        threads.emplace_back([&] {
            draw();
            drawn.count_down();
            read.wait();
        });
    }
    drawn.wait();
    QFile maps("/proc/self/maps");
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    QMap<QByteArray, int> mappings;
    // Each line of the map describes one mapped range, and the path of its file, if it has one,
    // starts at the first slash. Lines without a slash are dropped by the contains() test. A font
    // file on two lines is counted 2 and fails below.
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QByteArray file = line.mid(line.indexOf('/'));
        if (line.contains('/') && (file.endsWith(".ttf") || file.endsWith(".otf") || file.endsWith(".ttc")))
            ++mappings[file];
    }
    read.count_down();
    // Without this, a map in which no font file was recognised would pass, because the loop below
    // would have nothing to check.
    EXPECT_FALSE(mappings.isEmpty());
    for (const auto& [file, count] : mappings.asKeyValueRange())
        EXPECT_EQ(count, 1) << file.toStdString();
}

TEST(TextField, DrawsTheSameLettersOnEveryThreadAtOnce) {
    struct Look {
        std::vector<TextRun> runs;
        TextStyle style;
        double width;
        bool shrink;
    };
    // The looks take different ways through layout and painting: plain, wrapped, several sizes and
    // colours in a line, centred with leading, and outlined and shrunk. In the last, eight letters
    // of 26 need about 208 and must fit in 90.
    const Look looks[] = {
        {{{.text = "一二三 abc"}}, {}, 0, false},
        {{{.text = "天地玄黄宇宙洪荒日月盈昃辰宿列张寒来暑往秋收冬藏闰余成岁律吕调阳云腾致雨露结为霜"}},
         {.size = 17, .wrap = true},
         160,
         false},
        {{{.text = "红", .color = 0xff0000, .size = 30},
          {.text = "粗", .bold = true},
          {.text = "线", .underline = true}},
         {.size = 24, .color = 0x336699},
         0,
         false},
        {{{.text = "一二三四五六七八九十一二三四五"}},
         {.size = 22, .align = Align::Center, .wrap = true, .leading = 3},
         100,
         false},
        {{{.text = "一二三四五六七八"}}, {.size = 26, .color = 0xffffff, .outline = 0x802000}, 90, true},
    };
    // The scale 1.6875 is 1080 / 640, the ratio of the heights. It is not a whole number, so
    // letters fall between pixels and their placing is tested too.
    const auto draw = [](const TextBlock& block) {
        QImage pixels(300, 200, QImage::Format_ARGB32_Premultiplied);
        pixels.fill(Qt::transparent);
        QPainter painter(&pixels);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // As at 1920 x 1080.
        painter.scale(1.6875, 1.6875);
        painter.translate(4, 4);
        block.paint(painter);
        return pixels;
    };
    for (std::size_t i = 0; i < std::size(looks); ++i) {
        const Look& look = looks[i];
        // One block, laid out here, is painted by all the threads at once, so paint() must not
        // change it in a way that another thread could see.
        const TextBlock block(look.runs, look.style, look.width, look.shrink);
        // The other threads draw first, and all at once, letters that no thread has drawn at this size before.
        constexpr int Threads = 8;
        // The images are made before the threads start and each thread writes its own element, so
        // no lock is needed and the vector never moves. The latch lets no thread draw until all
        // eight have arrived.
        std::vector<QImage> there(Threads);
        std::latch ready(Threads);
        {
            // The braces end the life of the threads, and a jthread joins when it is destroyed, so
            // every image is finished before the comparison. The index t is captured by value
            // because the loop goes on changing it.
            std::vector<std::jthread> threads;
            for (int t = 0; t < Threads; ++t) {
                threads.emplace_back([&, t] {
                    ready.arrive_and_wait();
                    there[t] = draw(block);
                });
            }
        }
        const QImage here = draw(block);
        for (const QImage& each : there)
            EXPECT_EQ(each, here) << "look " << i;
    }
}

TEST(TextField, DrawsItsLettersWhereQtWouldDrawThem) {
    struct Look {
        std::vector<TextRun> runs;
        TextStyle style;
        double width;
    };
    const Look looks[] = {
        {{{.text = "天地玄黄 abc 123"}}, {.size = 20}, 0},
        {{{.text = "宇宙洪荒日月盈昃辰宿列张寒来暑往"}}, {.size = 17, .align = Align::Center, .wrap = true}, 90},
        {{{.text = "红", .color = 0xff0000, .size = 30},
          {.text = "粗", .bold = true},
          {.text = "线", .underline = true}},
         {.size = 24, .color = 0x336699},
         0},
        {{{.text = "秋收冬藏"}}, {.size = 26, .color = 0xffffff, .outline = 0x802000}, 0},
        {{{.text = "闰余", .color = 0xff0000},
          {.text = "成岁律吕调阳云腾致雨露结为霜", .color = 0x00ff00, .underline = true},
          {.text = "金生丽水"}},
         {.size = 20, .color = 0x3366ff, .wrap = true},
         110},
    };
    // A line of more colours than is worth placing letters for.
    Look manyColours{{}, {.size = 10}, 0};
    // Neighbours differ in both letter and colour, so no two of the 80 runs can be treated as one.
    for (int i = 0; i < 80; ++i)
        manyColours.runs.push_back({.text = i % 2 ? "l" : "i", .color = i % 2 ? 0xff0000u : 0x00ff00u});
    for (const double scale : {1.0, 1.6875}) {
        // The index runs one past the array on purpose: the last round takes manyColours in place
        // of an element of looks.
        for (std::size_t i = 0; i <= std::size(looks); ++i) {
            const Look& look = i < std::size(looks) ? looks[i] : manyColours;
            const TextBlock block(look.runs, look.style, look.width, false);
            // Clipped, Qt draws the letters itself.
            const auto draw = [&](bool byQt) {
                QImage pixels(400, 260, QImage::Format_ARGB32_Premultiplied);
                pixels.fill(Qt::transparent);
                QPainter painter(&pixels);
                if (byQt)
                    painter.setClipRect(pixels.rect());
                painter.scale(scale, scale);
                painter.translate(3.3, 4);
                block.paint(painter);
                return pixels;
            };
            const QImage ours = draw(false), qts = draw(true);
            // Where the ink lies, and how much of it there is in each colour channel.
            const auto ink = [](const QImage& image) {
                QRect box;
                std::array<double, 4> sums{};
                for (int y = 0; y < image.height(); ++y) {
                    for (int x = 0; x < image.width(); ++x) {
                        const QRgb pixel = image.pixel(x, y);
                        if (qAlpha(pixel) > 40)
                            box |= QRect(x, y, 1, 1);
                        sums[0] += qRed(pixel), sums[1] += qGreen(pixel), sums[2] += qBlue(pixel);
                        sums[3] += qAlpha(pixel);
                    }
                }
                return std::pair(box, sums);
            };
            const auto [ourBox, ourSums] = ink(ours);
            const auto [qtBox, qtSums] = ink(qts);
            ASSERT_FALSE(qtBox.isEmpty());
            for (const int edge : {ourBox.left() - qtBox.left(), ourBox.top() - qtBox.top(),
                                   ourBox.right() - qtBox.right(), ourBox.bottom() - qtBox.bottom()})
                EXPECT_LE(std::abs(edge), 1) << "look " << i << " at " << scale;
            // Each channel may differ by a tenth of Qt's sum and the worth of one full pixel more:
            // a sum of 10,000 allows 1,255. The fixed part keeps a channel with almost no ink from
            // failing over a trifle.
            for (std::size_t channel = 0; channel < 4; ++channel)
                EXPECT_NEAR(ourSums[channel], qtSums[channel], 0.1 * qtSums[channel] + 255)
                    << "look " << i << " at " << scale << " channel " << channel;
        }
    }
}

// Each case pairs a text with the part of it that should be laid out, cut by hand. Both are laid
// out in the same style and width, and the same line count and size show that the cut falls where
// expected. The field still returns its text whole, because the bounds apply to layout and not to
// content.
TEST(TextField, LaysOutABoundedPartOfEachAbsurdlyLongParagraph) {
    const auto ui = showLayout(R"(<text name="log" w="400" h="150" wrap="true"/><text name="name" w="100"/>)");
    const qsizetype most = TextBlock::MostInAParagraph;
    const QString solid = QString("a").repeated(60'000);
    const QString spaced = QString("ab ").repeated(20'000);
    const QString paired = QString("a").repeated(most - 1) + QString("\U0001f600").repeated(3);
    // What each text lays out.
    const std::pair<QString, QString> cases[] = {
        {solid, solid.left(most)},
        {spaced, spaced.left(most)},
        {paired, paired.left(most - 1)},
        {solid + "\n" + spaced.left(100) + "\r\U0001f600", solid.left(most) + "\n" + spaced.left(100) + "\r\U0001f600"},
        // However long its paragraphs, a text lays out the first of each, and only its first paragraphs.
        {QStringList(3, solid).join('\n'), QStringList(3, solid.left(most)).join('\n')},
        {QString("a\n").repeated(30'000), QString("a\n").repeated(TextBlock::MostParagraphs - 1) + "a"},
        // And only its first units, its line breaks counted.
        {QStringList(10, solid).join('\n'),
         QStringList(7, solid.left(most)).join('\n') + "\n" + solid.left(TextBlock::MostInAText - 7 * (most + 1))},
    };
    for (const auto& [text, laidOut] : cases) {
        for (const char* field : {"log", "name"}) {
            ui->text(field)->setText(text);
            EXPECT_EQ(ui->text(field)->text(), text);
            const TextBlock shown({{.text = text}}, ui->text(field)->style(), 400, false);
            const TextBlock bounded({{.text = laidOut}}, ui->text(field)->style(), 400, false);
            EXPECT_EQ(shown.lineCount(), bounded.lineCount()) << field;
            EXPECT_EQ(shown.size(), bounded.size()) << field;
        }
        ui->text("log")->scrollToEnd();
        EXPECT_GT(ui->text("log")->scrollV(), 1);
    }

    // A run of a look of its own and a turn of direction each count as many units more.
    const qsizetype stretch = TextBlock::StretchWork + 1;
    const std::pair<QString, QString> stretches[] = {
        {QString("<u>a</u>").repeated(10'000), QString("<u>a</u>").repeated(TextBlock::MostInAText / stretch)},
        {QString("aב").repeated(10'000),
         QString("aב").repeated(10'000).left(1 + (TextBlock::MostInAText - 1) / stretch)},
    };
    for (const auto& [markup, laidOut] : stretches) {
        ui->text("log")->setHtml(markup);
        const TextBlock shown(ui->text("log")->runs(), ui->text("log")->style(), 400, false);
        const TextBlock bounded(parseMarkup(laidOut), ui->text("log")->style(), 400, false);
        EXPECT_EQ(shown.lineCount(), bounded.lineCount()) << markup.left(10).toStdString();
        EXPECT_EQ(shown.size(), bounded.size()) << markup.left(10).toStdString();
    }

    // However many paragraphs there are, each is laid out.
    const QString line = QString("今天一起去东海龙宫打妖怪吧，").repeated(29);
    const TextBlock one({{.text = line}}, ui->text("log")->style(), 400, false);
    const TextBlock thirty({{.text = QStringList(30, line).join('\n')}}, ui->text("log")->style(), 400, false);
    EXPECT_EQ(thirty.lineCount(), 30 * one.lineCount());
}

TEST(TextField, LaysOutWholeTheFullestTextsThatScreensShow) {
    const auto ui = showLayout(R"(<text name="t" w="556" h="276" size="21" wrap="true"/>)");
    TextField& field = *ui->text("t");
    // The big chat window: thirty lines, each with 200 units of a name that links to its sender and 200 of text.
    const QString said = QString("今天一起去东海龙宫打妖怪吧，").repeated(15).left(200);
    QStringList chat;
    for (int line = 0; line < 30; ++line) {
        // The line's number begins each name, so no two names or links are alike, and cutting to
        // 200 after joining keeps the length the same for one digit and for two.
        const QString name = concat(line, QString("侠").repeated(200)).left(200);
        chat << concat("<font color='#f4d03f'>[世界]</font><a href='event:", name, ",", line, "'><u>", name,
                       "</u></a>：", said);
    }
    // A guild log of 300 events; the hang-up log's thirty lines of 300 letters; a notice of 20 kB.
    QStringList guild;
    for (int event = 0; event < 300; ++event)
        guild << concat("同门第", event, "位弟子为神兽供奉了一万点灵气，宗派经验增加了五百点");
    const QStringList hangUp(
        30, concat("<font color='#7ee081'>", QString("挂机战斗胜利获得银两经验").repeated(25), "</font>"));
    QString notice;
    // The size is counted in UTF-8 bytes, where a Chinese letter takes three, so the notice has
    // far fewer units than 20,000.
    while (notice.toUtf8().size() < 20'000)
        notice += "<br><font color='#b3261e'><b>「花果山」今日开服！</b></font><br>三界动荡，妖魔四起。Welcome, 道友！";
    const std::pair<const char*, QString> cases[] = {
        {"chat", chat.join("<br>")},
        {"guild log", guild.join("<br>")},
        {"hang-up log", hangUp.join('\n')},
        {"notice", notice},
    };
    for (const auto& [screen, markup] : cases) {
        field.setHtml(markup);
        // The gutters are taken off both sides, so that the block wraps at the same width as the
        // field's own text.
        const TextBlock block(field.runs(), field.style(), 556 - 2 * TextBlock::Gutter, false);
        // Had the text been cut short, its last letter would stand where the cut does, past what is laid out.
        const int last = sizeOf(field.text()) - 1;
        EXPECT_EQ(block.characterAt(block.caretBounds(last).center() + Point{1, 0}), last) << screen;
    }
}

// Places in the text count all its units, including the 500 that are not laid out. If they were
// counted by what is laid out instead, each link and caret after the cut would be 500 units off.
TEST(TextField, FindsItsPlacesPastAParagraphCutShort) {
    const auto ui = showLayout(R"(<text name="t" w="300" h="100" wrap="true" pointer="true"/>)");
    TextField& field = *ui->text("t");
    const QString cut = QString("a").repeated(TextBlock::MostInAParagraph + 500);
    field.setHtml(cut + "<br>一<a href='event:bob,7'>二</a>三<br>四<a href='event:amy,8'>五</a>");
    field.scrollToEnd();
    Scope scope;
    QStringList links;
    field.link.add({&scope, [&](const QString& event) { links << event; }});

    // The bounds must follow the scrolling: the link stands in the last line, and only after
    // scrollToEnd() does its centre lie within the field, where a tap can reach it.
    const std::optional<Rect> last = field.linkBounds("amy,8");
    ASSERT_TRUE(last);
    EXPECT_TRUE(field.bounds().contains(last->center())) << last->y;
    tapStage(field.localToGlobal(last->center()));
    EXPECT_EQ(links, QStringList{"amy,8"});

    // The caret at the text's end stands after its last letter.
    const TextBlock block(field.runs(), field.style(), 300 - 2 * TextBlock::Gutter, false);
    const Rect end = block.caretBounds(sizeOf(field.text()));
    EXPECT_EQ(end.y, block.lineTop(block.lineCount() - 1));
    EXPECT_GT(end.x, 0);
    // The break stands at sizeOf(cut) and 一 follows it, so 二 is two past the end of the long
    // paragraph. The caret at a place stands before its letter, and a point slightly to its right
    // must find that letter again.
    const int middle = sizeOf(cut) + 2;
    EXPECT_EQ(block.characterAt(block.caretBounds(middle).center() + Point{2, 0}), middle) << "二";
}

TEST(TextField, DrawsLettersThatNoFontHas) {
    // Letters of other scripts, and what broken bytes decode to, beside Chinese.
    const TextBlock block({{.text = "名字\u0798\ufffd\u0001敌人"}, {.text = "\U0010fffd", .size = 2}}, {}, 0, false);
    QImage pixels(200, 40, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    block.paint(painter);
    painter.end();
    // Three points are joined with OR, so ink at one of them is enough, and the test does not hang
    // on the exact shape of a letter.
    EXPECT_NE(pixels.pixel(5, 10) | pixels.pixel(8, 12) | pixels.pixel(10, 14), 0u) << "the Chinese shows";
}

TEST(TextField, LettersLetGoOfAreDrawnAgainAlike) {
    const TextBlock block({{.text = "寒来暑往"}}, {.size = 22, .color = 0xffffff, .outline = 0x802000}, 0, false);
    const auto draw = [&] {
        QImage pixels(200, 60, QImage::Format_ARGB32_Premultiplied);
        pixels.fill(Qt::transparent);
        QPainter painter(&pixels);
        painter.scale(1.6875, 1.6875);
        block.paint(painter);
        return pixels;
    };
    // The first drawing fills the store of letters, and the count proves that there is something
    // to let go. The smaller budget then takes effect at once, and the second drawing has to make
    // letters again, to the very same pixels.
    const QImage first = draw();
    ASSERT_GT(Letters::count(), 0);
    Letters::keepWithin(2000);
    EXPECT_LE(Letters::bytes(), 2000);
    EXPECT_EQ(draw(), first);
    EXPECT_LE(Letters::bytes(), 2000) << "drawing keeps to the budget";
    Letters::keepWithin(Budgets::atStart().letters);
}

// A damaged layout's text of large letters: those outside the picture are neither drawn nor kept, and one too large
// to keep is drawn all the same, by Qt.
TEST(TextField, LargeLettersAreDrawnOnlyWhereTheyShowAndTheLargestAreNotKept) {
    // The letters are 600 different ones, since a repeated letter could be kept once and would
    // hide how many were drawn.
    QString many;
    for (char16_t letter = u'\u4e00'; letter < u'\u4e00' + 600; ++letter)
        many += QChar(letter);
    const struct {
        const char* what;
        QString text;
        int size;
        QSize picture;
        qsizetype mostKept;
    } cases[] = {
        {"six hundred letters, a few of them in the picture", many, 100, {200, 60}, 12},
        {"one letter larger than any kept", "国", 600, {700, 700}, 0},
    };
    for (const auto& [what, text, size, picture, mostKept] : cases) {
        SCOPED_TRACE(what);
        // A budget of 0 empties the store, so the count below belongs to this drawing alone. The
        // budget of eight times the usual then leaves ample room, so that a low count comes from
        // letters not being drawn or kept and not from their being let go.
        Letters::keepWithin(0);
        Letters::keepWithin(Budgets::atStart().letters * 8);
        const TextBlock block({{.text = text}}, {.size = size, .color = 0xffffff}, 400, false);
        QImage pixels(picture, QImage::Format_ARGB32_Premultiplied);
        pixels.fill(Qt::transparent);
        QPainter painter(&pixels);
        block.paint(painter);
        painter.end();
        EXPECT_LE(Letters::count(), mostKept);
        bool shows = false;
        for (int y = 0; y < pixels.height() && !shows; ++y) {
            for (int x = 0; x < pixels.width() && !shows; ++x)
                shows = qAlpha(pixels.pixel(x, y)) > 0;
        }
        EXPECT_TRUE(shows);
    }
    Letters::keepWithin(Budgets::atStart().letters);
}

TEST(TextField, LettersLayTheirColourOverWhatLiesBelow) {
    // Rows of every length up to a few times four pixels, over pixels of every kind, through empty, full and partial
    // coverage, in opaque and translucent colours.
    std::mt19937 chance(7);
    // The generator has a fixed seed, so a failure comes back with the same pixels on the next
    // run.
    const auto byte = [&] { return static_cast<int>(chance() % 256); };
    for (const QRgb color : {qPremultiply(0xffffffff), qPremultiply(0x80ff2010), qPremultiply(0xff000000)}) {
        // Lengths from 0 to 21 take in rows shorter than four pixels, exact multiples of four and
        // each remainder. One more pixel on either side of the row stands guard against writing
        // beyond it.
        for (int length = 0; length <= 21; ++length) {
            std::vector<QRgb> pixels(length + 2);
            std::vector<uchar> coverage(length);
            for (int i = 0; i < length; ++i) {
                pixels[i + 1] = qPremultiply(qRgba(byte(), byte(), byte(), i % 5 == 0 ? 255 : byte()));
                coverage[i] = i % 7 < 2 ? 0 : i % 7 == 2 ? 255 : static_cast<uchar>(byte());
            }
            const std::vector<QRgb> below = pixels;
            Letters::cover(std::span(pixels).subspan(1, length), coverage.data(), color);
            EXPECT_EQ(pixels.front(), below.front());
            EXPECT_EQ(pixels.back(), below.back()) << "nothing beyond the row changes";
            for (int i = 0; i < length; ++i) {
                const double through = coverage[i] / 255.0;
                const QRgb was = below[i + 1], is = pixels[i + 1];
                const double alpha = qAlpha(color) * through;
                for (const int shift : {0, 8, 16, 24}) {
                    const auto channel = [&](QRgb pixel) { return static_cast<double>(pixel >> shift & 0xff); };
                    // This is source-over blending of premultiplied colours. Take 0x80ff2010,
                    // whose red is 128 once premultiplied, with a coverage of 51 over a red of
                    // 100: 128 * 0.2 + 100 * (1 - 25.6 / 255) is about 115.6, so 115, 116 and 117
                    // pass. The alpha channel follows the same formula.
                    const double expected = channel(color) * through + channel(was) * (1 - alpha / 255);
                    // The colour let through is rounded, and then what shows of the pixel below.
                    EXPECT_NEAR(channel(is), expected, 1.5) << "pixel " << i << " of " << length;
                }
            }
        }
    }
}

TEST(TextField, KeepsToItsRules) {
    const auto ui = showLayout(R"(<text name="t" w="300" input="true" maxChars="5" restrict="a-z0-9^x"/>)");
    tapStage({10, 10});
    // Letters after "^" are taken out of those allowed before it. Of the pasted text X, x, the
    // break and 中 are refused, and "a1cde" fills the five places. The refusing comes before the
    // counting: five units taken first would leave only "a1".
    QGuiApplication::clipboard()->setText("aXx1\n中cdefg");

    stage().pressKey({Key::Letter, "V", true});
    EXPECT_EQ(ui->text("t")->text(), "a1cde");
    // From "a1cde" Left puts the caret before e, Backspace takes d, Home and Delete take a, and z
    // is typed in front of "1ce".
    for (const KeyEvent& key : {KeyEvent{Key::Left}, {Key::Backspace}, {Key::Home}, {Key::Delete}, {Key::Letter, "z"}})
        stage().pressKey(key);
    EXPECT_EQ(ui->text("t")->text(), "z1ce");
}

TEST(Window, ScalesTheStageAndTakesChineseFromTheInputMethod) {
    const auto ui = showLayout(R"(<text name="t" x="400" y="300" w="200" h="30" input="true"/>)");
    const Window window("test", {480, 520});
    QWindow* surface = QGuiApplication::allWindows().first();
    // Events are sent straight to the window's surface, so the test first waits until the platform
    // has exposed it.
    ASSERT_TRUE(pumpUntil([&] { return surface->isExposed(); }));
    passTime(40);

    // At half size, between bars of 100.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(210, 257), QPointF(), Qt::LeftButton, Qt::LeftButton, {});
    // The text being composed must not enter the field's text, and the committed string must
    // replace it rather than follow it. The press comes first, because input goes to the field
    // that has the focus: (210, 257) is (420, 314) on the stage, inside the field.
    QInputMethodEvent composing("ni'hao", {}), committing;
    committing.setCommitString("你好");
    QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImCursorRectangle);
    QCoreApplication::sendEvent(surface, &press);
    QCoreApplication::sendEvent(surface, &composing);
    EXPECT_EQ(ui->text("t")->text(), "");
    QCoreApplication::sendEvent(surface, &committing);
    QCoreApplication::sendEvent(surface, &query);

    EXPECT_EQ(ui->text("t")->text(), "你好");
    EXPECT_TRUE(query.value(Qt::ImEnabled).toBool());
    // The caret's rectangle is asked for in window units: two letters of about 20 and a small
    // margin from x 400 end near 442 on the stage, which is 221 at half size.
    EXPECT_NEAR(query.value(Qt::ImCursorRectangle).toRect().x(), 221, 1);
}

} // namespace
} // namespace kestu
