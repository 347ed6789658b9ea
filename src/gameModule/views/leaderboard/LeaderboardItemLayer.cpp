/*
 * Shows a board as a strip of rows that is dragged up and down behind a mask. A new board fills
 * the strip from its first row. A drag moves the strip about its resting place, and letting go
 * either turns one page or puts it back. On a page in the middle the strip is refilled with that
 * page and its two neighbours, so there are rows to pull into view on both sides.
 */
#include "gameModule/views/leaderboard/LeaderboardItemLayer.h"

#include "commonModule/models/ConfigModel.h"
#include "gameModule/views/common/Dragging.h"
#include "platform/Numbers.h"
#include "platform/display/TextField.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

constexpr int PagesAlive = 3;
constexpr double RowGap = 2;

/// One row: its values as texts, each centred on its column.
class LeaderboardItemBase : public Container {
public:
    void set_data(const QStringList& values) {
        // A row with too few values blanks the columns left over, since value() gives an empty
        // string past the end. Values beyond the last column are ignored.
        for (int column = 0; column < sizeOf(_columns); ++column)
            fill(column, *_columns[column], values.value(column));
    }

protected:
    explicit LeaderboardItemBase(const LeaderboardDynamicResources& art) : _middle(art.item_background.height() / 2) {
        add<Bitmap>(art.item_background);
    }

    void create_view(std::initializer_list<double> centres) {
        for (const double centre : centres) {
            const auto text = _columns.emplace_back(add<TextField>(TextStyle{.size = 20, .color = 0x041025}));
            // A blank gives the field something to measure before it is placed. Centred sizing
            // comes last, so that later values spread evenly from the column's centre.
            text->setText(" ");
            text->setPosition(centre - text->width() / 2, _middle - text->height() / 2);
            text->setAutoSize(Align::Center);
        }
    }

    virtual void fill(int /*column*/, TextField& text, const QString& value) { text.setText(value); }

    const double _middle;

private:
    std::vector<Ref<TextField>> _columns;
};

/// Five columns.
class LeaderboardItemType1 : public LeaderboardItemBase {
public:
    explicit LeaderboardItemType1(const LeaderboardDynamicResources& art) : LeaderboardItemBase(art) {
        create_view({64, 197, 351, 490, 630});
    }
};

/// Five columns, of which the fourth names an item in the colour of its quality.
class LeaderboardItemType2 : public LeaderboardItemBase {
public:
    explicit LeaderboardItemType2(const LeaderboardDynamicResources& art) : LeaderboardItemBase(art) {
        // Added before the texts so that it lies beneath them, at the fourth column's centre.
        add<Bitmap>(art.item_name_background)->centerOn({490, _middle});
        create_view({64, 197, 351, 490, 630});
    }

private:
    static constexpr int ItemColumn = 3;

    // The value of the fourth column is an item's key, looked up for its name and quality. The
    // colour is set on every fill because rows are reused for other items.
    void fill(int column, TextField& text, const QString& value) override {
        if (column != ItemColumn)
            return LeaderboardItemBase::fill(column, text, value);
        const Row item = config().getItem(value);
        text.setText(item["djmc"]);
        text.setColor(GameUtils::getNameColor(item["pz"].number()));
    }
};

/// Four columns.
class LeaderboardItemType3 : public LeaderboardItemBase {
public:
    explicit LeaderboardItemType3(const LeaderboardDynamicResources& art) : LeaderboardItemBase(art) {
        create_view({64, 248, 450, 650});
    }
};

Ref<LeaderboardItemBase> makeRow(int itemType, const LeaderboardDynamicResources& art) {
    switch (itemType) {
    case 2: return make<LeaderboardItemType2>(art);
    case 3: return make<LeaderboardItemType3>(art);
    // A board that names no known kind, such as the empty one at the start, gets the first.
    default: return make<LeaderboardItemType1>(art);
    }
}

} // namespace

LeaderboardItemLayer::LeaderboardItemLayer(Ref<Clip> ui, Signal<Leaderboard>& recive_data,
                                           const LeaderboardDynamicResources& art)
    : _ui(std::move(ui)), _art(art), _list(make<Container>()), _window(_ui->node("mask")->height()) {
    constexpr double Slop = 3;
    _list->setName("rows");
    _ui->addChildAt(_list, 0);
    _list->setMask(_ui->node("mask"));
    const auto drag = own<DragGesture>(_list, Axis::Vertical, Slop);
    drag->moved.add({this, &LeaderboardItemLayer::follow});
    drag->released.add({this, &LeaderboardItemLayer::release});
    recive_data.add({this, &LeaderboardItemLayer::showBoard});
    restAt(0);
}

void LeaderboardItemLayer::showBoard(const Leaderboard& board) {
    // Rows can be reused only for the same kind of row. The check must come before the new board
    // replaces the old one.
    if (board.itemType != _board.itemType)
        _list->disposeChildren();
    _board = board;
    fillFrom(0);
    showPage(0);
}

// Lays out up to 15 rows from the given one on: of 23 rows, starting at 10, it takes the last 13.
// Surplus rows go, missing ones are made, and the rest only get new values, as a row's height on
// the strip depends on its index alone.
void LeaderboardItemLayer::fillFrom(int firstRow) {
    const int count = std::min(sizeOf(_board.rows) - firstRow, PagesAlive * COUNT);
    _list->disposeChildren(count);
    for (int index = 0; index < count; ++index) {
        auto row = std::static_pointer_cast<LeaderboardItemBase>(_list->getChildAt(index));
        if (!row) {
            row = makeRow(_board.itemType, _art);
            row->setY(index * (_art.item_background.height() + RowGap));
            _list->addChild(row);
        }
        row->set_data(_board.rows[firstRow + index]);
    }
}

// The distance counts from the resting place, not from the last move. The strip can be pulled half
// a window past either end: with a window of 300 and a strip of 900, it stays between -750 and
// 150. A strip that fits its window does not move.
void LeaderboardItemLayer::follow(double distance) {
    if (_list->height() > _window)
        _list->setY(std::clamp(_rest + distance, _window / 2 - _list->height(), _window / 2));
}

// Pulling up leads to the next page and pulling down to the one before, if the strip was moved by
// at least a quarter of the window. With a window of 300, -80 turns the page and -70 springs back.
void LeaderboardItemLayer::release() {
    const double moved = _list->y() - _rest;
    const int page = _page + (moved < 0 ? 1 : -1);
    if (std::abs(moved) >= _window / 4 && page >= 0 && page <= lastPage())
        showPage(page);
    else
        restAt(_rest);
}

/// The first and the last page are among the rows that their neighbour has already.
void LeaderboardItemLayer::showPage(int page) {
    _page = page;
    // Tested before the last page, because a board of one page is both, and must sit at the
    // window's top even if it is short.
    if (page == 0) {
        restAt(0);
    } else if (page == lastPage()) {
        // Lines up the strip's end with the window's, so a short last page is topped up with rows
        // from the page before.
        restAt(_window - _list->height());
    } else {
        // Page 2 loads rows 5 to 19 and rests one window up, past the page before it. The end
        // pages rely on this: they load nothing, so pages must be turned one at a time, except
        // when a new board has just been filled from row 0.
        fillFrom((page - 1) * COUNT);
        restAt(-_window);
    }
}

// The arrows follow the page, so the page must be set before this is called.
void LeaderboardItemLayer::restAt(double y) {
    _rest = y;
    _list->setY(y);
    _ui->node("up")->setVisible(_page > 0);
    _ui->node("down")->setVisible(_page < lastPage());
}

int LeaderboardItemLayer::lastPage() const {
    // Counting from 0: none or 5 rows give page 0, and 6 rows give page 1.
    return std::max(sizeOf(_board.rows) - 1, 0) / COUNT;
}

} // namespace kestu
