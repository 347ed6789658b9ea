/*
 * Fills a panel with a scrolling list of ten ranked rows, a line on the player's own standing and
 * a claim button. The constructor wires the buttons, builds the rows once and hides the panel. The
 * show signal then reveals it and asks for data, and each answer that is passed in rewrites the
 * same rows in place. Reward texts come from the rewards table, looked up by rank, with item names
 * from the config.
 */
#include "gameModule/views/common/DailyBoard.h"

#include "commonModule/models/packets/ChallengePackets.h"
#include "gameModule/views/common/Dragging.h"
#include "gameModule/views/common/LayoutArt.h"
#include "libs/utils/MCButton.h"
#include "platform/Numbers.h"
#include "platform/display/TextField.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

constexpr int Rows = 10;
constexpr int DragSlop = 10;
constexpr const char* Nobody = "暂无";

constexpr Color Gold = 0xF8E3A0;
constexpr Color Light = 0xFBF4E0;
constexpr Color Faint = 0xA9BDB2;

/// One of the two items of a reward row, as texts.
struct Prize {
    QString name;
    QString amount;
};

// A reward row holds pairs of item id and amount, so `which` 1 reads columns 2 and 3. A row that
// is absent gives two empty texts.
Prize prizeOf(const Row& reward, int which) {
    if (!reward)
        return {};
    return {config().getItem(reward[2 * which])["djmc"].text(),
            GameUtils::setNumberText(reward[2 * which + 1].number64())};
}

// Rank 0 stands for no rank.
QString rankText(int rank) {
    return rank == 0 ? Nobody : toText(rank);
}

} // namespace

/// A row of the board: the player, the record and the rewards, each on two lines.
class DailyBoard::Entry : public Container {
public:
    Entry(const Image& number, const Image& background) {
        add<Bitmap>(background);
        add<Bitmap>(number)->setY((background.height() - number.height()) / 2);
        _name = field(100, 0, 210, {.size = 24, .color = Gold, .align = Align::Center});
        _level = field(100, 1, 210, {.size = 18, .color = Faint, .align = Align::Center});
        field(345, 0, 70, {.color = Faint})->setText("战力：");
        field(345, 1, 70, {.color = Faint})->setText("战绩：");
        _combat = field(415, 0, 120, {.color = Light, .align = Align::Right});
        _stages = field(415, 1, 120, {.color = Light, .align = Align::Right});
        for (int line = 0; line < 2; ++line) {
            _prizes[line] = field(585, line, 140, {.color = Light});
            _amounts[line] = field(725, line, 90, {.color = Gold, .align = Align::Right});
        }
    }

    // A zero or an empty name marks a value that is not there: the name falls back to `Nobody` and
    // the numbers are left blank. The reward is written regardless, so an unclaimed rank still
    // shows what it pays.
    void set_data(const SocketBoardRowVO& row, const Row& reward) {
        _name->setText(row.name.isEmpty() ? Nobody : row.name);
        _level->setText(row.level == 0 ? QString() : concat("等级：", row.level));
        _combat->setText(row.combat == 0 ? QString() : GameUtils::setNumberText(row.combat));
        _stages->setText(row.stages == 0 ? QString() : concat(row.stages, "关"));
        for (int line = 0; line < 2; ++line) {
            const Prize prize = prizeOf(reward, line);
            _prizes[line]->setText(prize.name);
            _amounts[line]->setText(prize.amount);
        }
    }

private:
    Ref<TextField> field(double x, int line, double width, TextStyle style) {
        constexpr double LineHeight = 30;
        style.middle = true;
        const auto text = add<TextField>(style, Size{width, LineHeight});
        text->setPosition(x, 9 + line * LineHeight);
        return text;
    }

    Ref<TextField> _name, _level, _combat, _stages;
    std::array<Ref<TextField>, 2> _prizes, _amounts;
};

// `_claim` is made from `_panel`, which works because `_panel` is declared before it. The table is
// kept by reference and must outlive the board.
DailyBoard::DailyBoard(Ref<Clip> panel, const Table& rewards, DailyBoardSignals& signals)
    : _panel(std::move(panel)), _rewards(rewards),
      _claim(addButton(this, _panel->clip("b_reward"), signals.reward.relay(this))) {
    addButton(this, _panel->clip("b_close"), signals.close.relay(this));
    addButton(this, _panel->clip("b_back"), [this] {
        // Hidden first, so whoever hears `hidden` finds the panel gone already.
        _panel->hide();
        hidden.dispatch();
    });
    buildList(_panel->clip("item_layer"));
    signals.show_leaderboard.add({this, [this, &signals] {
                                      _panel->show();
                                      signals.leaderboard.dispatch();
                                  }});
    _panel->hide();
}

void DailyBoard::buildList(const Ref<Clip>& layer) {
    const Image background = takePicture(*layer, "r_item");
    const Image numbers = takePicture(*layer, "r_number");
    const double cell = cut(numbers.width() / Rows);
    const auto list = layer->add<Container>();
    for (int row = 0; row < Rows; ++row) {
        // The ten rank numbers lie side by side in one picture, and each row cuts out its own:
        // with cells 50 wide, row 3 copies from x 150.
        const auto entry = list->add<Entry>(numbers.copy({row * cell, 0, cell, numbers.height()}), background);
        entry->setName(concat("row_", row));
        entry->setY(row * background.height());
        _entries.push_back(entry);
    }

    const Ref<Node> window = layer->node("m_mask");
    list->setMask(window);
    // The area is given no length, so it measures the list by its bounds, which the rows added
    // above determine.
    ScrollArea* const area = own<ScrollArea>(layer, list, window->height(), Axis::Vertical, DragSlop).get();
    const auto showArrows = [area, up = layer->node("up"), down = layer->node("down")] {
        up->setVisible(area->offset() > 0);
        down->setVisible(area->offset() < area->maxOffset());
    };
    area->scrolled.add({this, showArrows});
    // `scrolled` fires only on a scroll, so the arrows need this first call to be right from the
    // start.
    showArrows();
}

void DailyBoard::recive_leaderboard_data(const SocketBoardVO& board) {
    QString reward = "暂无奖励";
    if (board.rank_today != 0) {
        // Every rank below the tenth shares row 11: rank 4 reads row 4, rank 57 reads row 11.
        const Row row = _rewards[std::min(board.rank_today, Rows + 1)];
        const Prize first = prizeOf(row, 0), second = prizeOf(row, 1);
        reward = concat("奖励：", first.name, first.amount, " ", second.name, second.amount);
    }
    _panel->text("t_info")->setText("今日排名：", rankText(board.rank_today), "（", board.result, "关）  昨日排名：",
                                    rankText(board.rank_yesterday), "    ", reward);
    // Any value of `reward` other than 1 leaves the button unusable.
    _claim->setUseable(board.reward == 1);

    for (int index = 0; index < Rows; ++index) {
        // The answer may hold fewer than ten rows. With four, index 4 gets an empty row of rank 5,
        // which clears what an earlier answer wrote there and still finds its reward.
        const SocketBoardRowVO row = index < sizeOf(board.leaderboard_data) ? board.leaderboard_data[index]
                                                                            : SocketBoardRowVO{.rank = index + 1};
        _entries[index]->set_data(row, _rewards[row.rank]);
    }
}

} // namespace kestu
