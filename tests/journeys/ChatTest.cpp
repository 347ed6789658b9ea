/*
 * Exercises the chat window, the small ticker and the chat model behind them with lines typed on
 * screen, sent by a second client or pushed as packets. A player's name on screen is a link that
 * carries the name and id, and the tests follow it to private messages, friend requests and player
 * details. Other tests look at layout: which pixels the ticker leaves blank, what it covers on the
 * map, and how overlong lines are cut for show while the model keeps them whole.
 */
#include "gameModule/models/ChatModel.h"
#include "gameModule/signals/ChatViewSignalBus.h"
#include "gameModule/signals/CommonViewSignalBus.h"
#include "platform/display/pictures/DrawList.h"
#include "platform/display/text/TextBlock.h"
#include "support/Game.h"
#include "support/RawClient.h"

#include <QPainter>

namespace kestu {
namespace {

void say(Game& game, const QString& text) {
    game.type("txt_send", text);
    game.tap("btn_send");
}

QString lastLine(const Game& game, const QString& field = "txt_chat") {
    return game.text(field).section('\n', -1);
}

TEST(Chat, TwoPlayersTalkInTheWorldAndInPrivate) {
    Game game = Game::loggedIn();
    game.sandbox().addPlayer("other", "白龙马", 20);
    RawClient other(game.sandbox());
    other.logIn("other");

    game.tap("chat/small0");
    say(game, "  ");
    EXPECT_EQ(game.toast(), "内容不能为空");
    say(game, " <b>x ");
    EXPECT_EQ(game.lastSent(), hex("0f ffffffff 0006 203c623e7820"));
    // The outer spaces are gone from the line as both players receive it, and the <b> stays plain
    // text.
    EXPECT_EQ(lastLine(game), "【世界】齐天小队:<b>x");
    EXPECT_EQ(other.listen().last<SocketRecive15>().scVO.content, "<b>x");
    game.tapLink("txt_chat", "齐天小队");
    EXPECT_FALSE(game.has("big/buttons"));

    game.tap("btn_faction");
    say(game, "今晚宗派战，记得报名");
    EXPECT_EQ(game.text("txt_chat"), "【宗派】齐天小队:今晚宗派战，记得报名");
    // The world line was already taken by the listen() above, so this list covers just what came
    // since: the faction line must not reach the other player.
    EXPECT_TRUE(other.listen().all<SocketRecive15>().empty());
    game.tap("btn_priChat");
    say(game, "/白龙马 ");
    EXPECT_EQ(game.toast(), "格式不对");

    game.tap("btn_synthesize");
    other.ask(SocketSend15{SocketChatVO::World, "有人一起去东海吗？"});
    game.wait(2000);
    // Starts at the left of the first line and runs 600 across it, so the copy holds that line and
    // not the ones that came after.
    const Point corner = game.node("txt_chat")->localToGlobal({3, 10});
    game.drag(corner, corner + Point{600, 0});
    game.screenshot("chat-selection");
    game.pressKey({.key = Key::Letter, .text = "C", .ctrl = true});
    game.tap("txt_send");
    game.pressKey({.key = Key::Letter, .text = "V", .ctrl = true});
    EXPECT_EQ(game.text("txt_send"), "【世界】齐天小队:<b>x");

    game.tapLink("txt_chat", "白龙马");
    game.screenshot("chat-name");
    game.tap("buttons/btn_chat");
    EXPECT_EQ(game.text("txt_send"), "/白龙马 ");
    // The first space ends the name; the double space further on belongs to the text and is kept.
    // After sending, the field is filled with the address again, ready for the next line.
    say(game, "/白龙马 算我  一个");
    EXPECT_EQ(game.text("txt_chat"), "【私聊】我对白龙马说:算我  一个");
    EXPECT_EQ(game.text("txt_send"), "/白龙马 ");
    EXPECT_EQ(other.ask(SocketSend15{SocketChatVO::Private, "/齐天小队 好"}).all<SocketRecive15>().at(0).scVO.content,
              "算我  一个");
    game.wait();
    EXPECT_EQ(lastLine(game), "【私聊】白龙马说:好");

    game.tap("big/btn_close");
    game.screenshot("chat");
    // The ticker labels this channel 【帮派】, while the window labels it 【宗派】.
    EXPECT_TRUE(game.text("txt_small").contains("【帮派】齐天小队"));
}

TEST(Chat, TheTickerShowsItsTopLineWholeOrNotAtAll) {
    Game game = Game::loggedIn();
    // Lines that wrap, then one-line lines whose names' underlines lie where the next line, drawn closer than its
    // height, begins.
    for (const auto& [name, wraps] : {std::pair{"chat-ticker", true}, {"chat-ticker-short", false}}) {
        // The ticker keeps six lines, so the second round replaces those of the first. When
        // wrapping, the text is repeated 2, 3, 1, 2, 3 and 1 times, which varies the lines'
        // heights.
        for (int line = 1; line <= 6; ++line) {
            const QString text = wraps ? QString("今天一起去东海龙宫打妖怪吧，").repeated(line % 3 + 1) : "嗨";
            game.push(SocketRecive15{{SocketChatVO::World, 9, "阿宝", text}});
        }
        game.screenshot(name);
        const auto ticker = std::static_pointer_cast<TextField>(game.node("txt_small"));
        // Without hidden lines above, the pixel check below would pass without testing anything.
        ASSERT_GT(ticker->scrollV(), 1) << "the lines should fill more than the ticker";

        // Above the first line shown lies only the margin and the part of the line before that it overlaps, where
        // nothing of that line may show, on a small screen or a large one.
        const double above = TextBlock::Gutter - std::min(ticker->style().leading, 0.0);
        for (const double scale : {1.0, 1080 / 640.0}) {
            const Image picture = ticker->capture();
            QImage pixels(static_cast<int>(std::ceil(picture.width() * scale)),
                          static_cast<int>(std::ceil(picture.height() * scale)), QImage::Format_ARGB32);
            // A new QImage holds undefined pixels, so it must be filled before its alpha can tell
            // what the painter drew.
            pixels.fill(Qt::transparent);
            QPainter painter(&pixels);
            painter.scale(scale, scale);
            DrawItem{.image = picture}.paint(painter);
            painter.end();
            // Rounded down, so a pixel row that the first shown line partly covers isn't checked:
            // 5 units at a scale of 1.6875 are 8.4 pixels, hence 8 rows.
            const int rows = static_cast<int>(std::floor(above * scale));
            bool clear = true;
            for (int row = 0; row < rows; ++row) {
                const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(row));
                clear =
                    clear && std::all_of(line, line + pixels.width(), [](QRgb pixel) { return qAlpha(pixel) == 0; });
            }
            EXPECT_TRUE(clear) << name << " at " << scale;
        }
    }
}

TEST(Chat, TheTickerKeepsSixLinesAndANameStandsOnlyForItsPlayer) {
    Game game = Game::loggedIn("demo", [](sandbox::Player& player) { player.faction.clear(); });
    // With the line pushed after these there are 31, and the last six begin at 26.
    for (int line = 1; line <= 30; ++line)
        game.push(SocketRecive15{{SocketChatVO::System, 0, "", toText(line)}});
    // A link is the name, a comma and the id, so this one has two commas; the id must be read
    // after the last, giving 9 and not 7.
    game.push(SocketRecive15{{SocketChatVO::World, 9, "B'ob,7", "嗨"}});
    EXPECT_EQ(game.text("txt_small").section('\n', 0, 0), "【系统】:26");

    game.open(inject<CommonViewSignalBus>().menu_unfold);
    EXPECT_FALSE(game.has("txt_small"));
    game.open(inject<CommonViewSignalBus>().menu_fold);

    // Hears false when the big window opens and true when it closes.
    Scope widget;
    bool widgetShows = true;
    ChatViewSignalBus::showAndHideFram.add({&widget, [&](bool shown) { widgetShows = shown; }});
    game.tapLink("txt_small", "B'ob");
    EXPECT_EQ(game.text("txt_send"), "/B'ob,7 ");
    EXPECT_FALSE(widgetShows);

    game.tap("btn_faction");
    EXPECT_EQ(game.toast(), "没有帮派");
    EXPECT_EQ(game.frame("btn_priChat"), 2);
    EXPECT_EQ(game.text("txt_send"), "");

    game.tap("btn_synthesize");
    game.tapLink("txt_chat", "B'ob");
    game.tap("buttons/btn_add");
    EXPECT_EQ(game.lastSent(), encode(SocketSend44{SocketSend44::AddFriend, "B'ob,7"}));
    game.tapLink("txt_chat", "B'ob");
    game.tap("txt_send");
    EXPECT_FALSE(game.has("big/buttons"));
    // Packet 48 goes unanswered, because the test checks just that it was sent.
    game.sandbox().game().ignored.insert(48);
    game.tapLink("txt_chat", "B'ob");
    game.tap("buttons/btn_see");
    EXPECT_EQ(game.lastSent(), encode(SocketSend48{9}));

    const auto messages = std::static_pointer_cast<TextField>(game.node("txt_chat"));
    const int firstLine = messages->scrollV();
    // The pointer ends 400 above its start, which scrolls back to older lines.
    game.drag("txt_chat", {0, -400});
    EXPECT_LT(messages->scrollV(), firstLine);
    game.tap("big/btn_close");
    EXPECT_TRUE(widgetShows);
}

TEST(Chat, TheFullTickerLeavesTheCurrentAreasBoardClear) {
    Game game = Game::loggedIn();
    for (int line = 1; line <= 6; ++line)
        game.push(SocketRecive15{{SocketChatVO::World, 9, "阿宝", "今天一起去东海龙宫打妖怪吧，今天一起去东海龙宫"}});
    game.screenshot("chat-ticker-full");

    const Rect ticker = game.node("small1")->getBounds(stage());
    // The map keeps the current area's board in the middle, its emblem at the left of its name.
    const Rect name = game.node("m_2/label")->getBounds(stage());
    // Grows the label by 50 on the left for the emblem and by 4 on the other sides: the width
    // gains 50 + 4, the height 4 + 4.
    const Rect board{name.x - 50, name.y - 4, name.width + 54, name.height + 8};
    EXPECT_TRUE(ticker.intersected(board).isEmpty()) << ticker.y << " " << board.bottom();
}

TEST(Chat, EachTipIsDrawnAlikeWhateverCameBefore) {
    Game game = Game::loggedIn();
    Scope listening;
    QStringList tips;
    inject<ChatSignalBus>().updata.add(
        {&listening, [&](int) { tips << inject<ChatModel>().synthesizeVec().back()->content; }});
    game.wait(60 * 60'000);
    ASSERT_GE(tips.size(), 59);
    EXPECT_EQ(QSet(tips.begin(), tips.end()).size(), 10) << "each comes";
    bool repeated = false;
    for (int i = 1; i < tips.size(); ++i)
        repeated = repeated || tips[i] == tips[i - 1];
    // With an even draw from ten, 58 neighbouring pairs would hold no match about 0.2% of the
    // time, while a rule against repeats would fail here on each run.
    EXPECT_TRUE(repeated) << "a tip may follow itself";
}

TEST(Chat, AnAbsurdlyLongLineIsKeptWholeAndShownInPart) {
    Game game = Game::loggedIn();
    game.tap("chat/small0");
    // Both strings are 60,000 units long; this one offers spaces to wrap at, the next is a single
    // unbroken word. Each is tried as a name and as a text.
    const QString spaced = QString("ab ").repeated(20'000);
    const QString solid = QString("a").repeated(60'000);
    for (const auto& [name, text] : {std::pair{QString("阿宝"), solid},
                                     {solid, QString("嗨")},
                                     {QString("阿宝"), spaced},
                                     {spaced, QString("嗨")}})
        game.push(SocketRecive15{{SocketChatVO::World, 9, name, text}});

    const ChatModel::Lines& lines = inject<ChatModel>().worldVec();
    ASSERT_EQ(sizeOf(lines), 4);
    EXPECT_EQ(lines[0]->content, solid);
    EXPECT_EQ(lines[3]->name, spaced);
    // Each line shows a part of a name or a text, which ends in an ellipsis.
    for (const char* field : {"txt_chat", "txt_small"}) {
        const QStringList shown = game.text(field).split('\n');
        ASSERT_EQ(shown.size(), 4) << field;
        for (const QString& line : shown) {
            EXPECT_LT(line.size(), 400) << field;
            EXPECT_TRUE(line.contains("…")) << field;
        }
        const auto text = std::static_pointer_cast<TextField>(game.node(field));
        EXPECT_LT(text->numLines(), 80) << field;
    }
    EXPECT_TRUE(game.text("txt_chat").startsWith("【世界】阿宝:aaa"));

    game.screenshot("chat-long-line");

    // The name's link still names the player whole.
    const auto ticker = std::static_pointer_cast<TextField>(game.node("txt_small"));
    EXPECT_TRUE(std::ranges::any_of(ticker->runs(), [&](const TextRun& run) { return run.link == spaced + ",9"; }));
}

TEST(Chat, TheBigWindowFullOfLongLinesShowsTheNewestAndItsName) {
    Game game = Game::loggedIn();
    game.tap("chat/small0");
    // Each line shows some 400 units of a name and a text that are longer than a line shows.
    const QString text = QString("今天一起去东海龙宫打妖怪吧，").repeated(18);
    // The number comes first, so the names still differ on screen once their ends are cut.
    const auto nameOf = [](int line) { return concat("第", line, "位", QString("侠").repeated(250)); };
    for (int line = 1; line <= ChatModel::MaxLines; ++line)
        game.push(SocketRecive15{{SocketChatVO::World, 100 + line, nameOf(line), text}});
    game.screenshot("chat-long-lines");

    const auto messages = std::static_pointer_cast<TextField>(game.node("txt_chat"));
    ASSERT_EQ(game.text("txt_chat").count('\n'), ChatModel::MaxLines - 1);
    const QString newest = concat(nameOf(ChatModel::MaxLines), ",", 100 + ChatModel::MaxLines);
    const std::optional<Rect> link = messages->linkBounds(newest);
    ASSERT_TRUE(link);
    // The link's centre must lie within the visible field, which shows that the window has
    // scrolled to the newest name.
    EXPECT_TRUE(messages->bounds().contains(link->center())) << link->y;
    game.sandbox().game().ignored.insert(48);
    game.tapLink("txt_chat", newest);
    game.screenshot("chat-long-lines-name");
    game.tap("buttons/btn_see");
    EXPECT_EQ(game.lastSent(), encode(SocketSend48{100 + ChatModel::MaxLines}));
}

} // namespace
} // namespace kestu
