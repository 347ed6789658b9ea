/*
 * Shows who holds the seats of one stage, in pages of nine, and lets the player take one or clear
 * the cooldown. show remembers the stage and asks for its seats; the reply goes through
 * recive_farming_data to the countdown and the grid, which reuses its seats from one reply to the
 * next. Each seat keeps the stage beside its number, so a click sends both. The seats and the
 * clear button share one AnswerHold, which guards their presses.
 */
#include "gameModule/views/instancing/InstancingViewFarming.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "gameModule/views/common/Countdown.h"
#include "gameModule/views/common/HangUpTexts.h"
#include "gameModule/views/common/PictureSlot.h"
#include "gameModule/views/instancing/InstancingDrag.h"
#include "libs/helpers/ZDStringHelper.h"
#include "libs/utils/MCButton.h"
#include "platform/Numbers.h"
#include "platform/display/TextField.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

constexpr int Columns = 3;
constexpr int SeatsToAPage = 9;

/// A seat list fills two pages at most.
constexpr int Pages = 2;
constexpr double ColumnGap = 6;
constexpr double RowGap = 20;
constexpr double TextX = 93;

} // namespace

// The result holds markup and belongs in setHtml.
QString stageTitle(const QString& area, const Row& stage) {
    return concat(area, " --- <font size='20'>", stage["fbmc"], "</font>");
}

InstancingFarmingPart::InstancingFarmingPart(int number, InstancingViewSignalBus& signals,
                                             const InstancingDynamicResources& art, AnswerHold& presses)
    : _art(art), _background(add<Bitmap>()), _holder(add<Container>()), _picture(_holder->add<PictureSlot>()),
      _holderName(addLine(17, 20)), _level(addLine(43, 18)), _power(addLine(67, 18)) {
    setName(concat("seat_", number));
    setMouseChildren(false);
    setHandCursor(true);
    _picture->setPosition(9, 13);
    _holderName->setColor(0xF8E3A0);
    // The stage is read from _stage at the click, so a seat refilled for another stage sends the
    // new one, while its number stays fixed.
    const Callback<> take =
        presses.guard(this, [this, &signals, number] { signals.farming_enter.dispatch(_stage, number); });
    click.add({this, [take] { take(); }});
}

// The constructor's initialisers call this, so _art and _holder must be declared before the three
// lines.
Ref<TextField> InstancingFarmingPart::addLine(double y, int size) {
    const auto line = _holder->add<TextField>(TextStyle{.size = size, .color = 0xFFFFFF, .outline = 0},
                                              Size{_art.free.width() - TextX - 10, size + 8.0});
    line->setPosition(TextX, y);
    return line;
}

void InstancingFarmingPart::set_data(int stage, const SocketRecive27::Seat& holder) {
    _stage = stage;
    _background->setImage(holder ? _art.occupied : _art.free);
    _holder->setVisible(holder.has_value());
    // A free seat keeps its old texts, hidden with _holder until the next holder overwrites them.
    if (!holder)
        return;
    _picture->load(AssetPathHelper::characterIconPath(holder->ava));
    _holderName->setText(holder->name);
    _level->setText("等级：", GameUtils::getLevel(holder->exp));
    _power->setText("战力：", GameUtils::setNumberText(holder->combat));
}

InstancingFarmingLayer::InstancingFarmingLayer(Ref<Clip> clip, InstancingViewSignalBus& signals,
                                               const InstancingDynamicResources& art, AnswerHold& presses)
    : _ui(std::move(clip)), _signals(signals), _art(art), _presses(presses), _grid(_ui->add<Container>()) {
    const Ref<Node> mask = _ui->node("i_mask");
    _grid->setMask(mask);
    _drag = own<InstancingDrag>(_grid, mask->width(), [this] { return _grid->bounds().width; });
    _drag->released.add({this, &InstancingFarmingLayer::turn});
    _ui->node("b_left")->hide();
    _ui->node("b_right")->show();
    turn(0);
}

void InstancingFarmingLayer::set_data(int stage, const std::vector<SocketRecive27::Seat>& seats) {
    _grid->disposeChildren(sizeOf(seats));
    _seats.resize(seats.size());
    for (int i = 0; i < sizeOf(seats); ++i) {
        // A seat is placed and numbered once; index 0 becomes seat 1, and later replies only
        // refill it.
        if (!_seats[i]) {
            _seats[i] = _grid->add<InstancingFarmingPart>(i + 1, _signals, _art, _presses);
            _seats[i]->setPosition(placeOf(i));
        }
        _seats[i]->set_data(stage, seats[i]);
    }
    // A list that fits on one page has nothing to the right.
    if (sizeOf(seats) <= SeatsToAPage)
        _ui->node("b_right")->hide();
    // A step of 0 keeps the page and leaves the arrows alone, so a right arrow just hidden stays
    // hidden.
    turn(0);
}

// Index 13 falls on the second page: its column is 13 % 3 plus 3, so 4, and its row is 4 / 3, so
// 1.
Point InstancingFarmingLayer::placeOf(int index) const {
    const int column = index % Columns + index / SeatsToAPage * Columns;
    const int row = index % SeatsToAPage / Columns;
    return {column * (_art.free.width() + ColumnGap) + ColumnGap / 2, row * (_art.free.height() + RowGap)};
}

// Takes one gap for each column, as placeOf does, so both pages rest with the same half gap at
// their left.
double InstancingFarmingLayer::pageWidth() const {
    return Columns * (_art.free.width() + ColumnGap);
}

void InstancingFarmingLayer::turn(int step) {
    const bool stays = step == 0 || (_page == 0 && step < 0) || (_page == Pages - 1 && step > 0);
    if (!stays) {
        _page += step;
        _ui->node("b_left")->setVisible(_page > 0);
        _ui->node("b_right")->setVisible(_page < Pages - 1);
    }
    // Runs even when the page stays, to bring back a grid that a short drag has moved.
    _drag->restAt(-pageWidth() * _page);
    _ui->text("t_page")->setText(_page + 1, "/", Pages);
}

InstancingViewFarming::InstancingViewFarming(Ref<Clip> clip, InstancingViewSignalBus& signals,
                                             const InstancingDynamicResources& art)
    : _ui(std::move(clip)), _signals(signals),
      _layer(own<InstancingFarmingLayer>(_ui->clip("m_layer"), signals, art, _presses)),
      _cooldown(own<Countdown>(Callback<int>{this, &InstancingViewFarming::showCooldown})) {
    own<MCButton>(_ui->clip("b_close"), signals.close.relay(this));
    own<MCButton>(_ui->clip("b_help"), signals.help.relay(this));
    // Hides this panel alone, whereas b_close goes out through the shared close signal.
    addButton(this, _ui->clip("b_back"), [this] { _ui->hide(); });
    addButton(this, _ui->clip("b_clear"), _presses.guard(this, [this] { _signals.clear.dispatch(_stage); }));
    _ui->hide();
}

void InstancingViewFarming::show(int stage) {
    // Set before the query goes out, because the reply is filed under _stage.
    _stage = stage;
    const Row row = config().getInstances(stage);
    _ui->text("t_name")->setHtml(stageTitle(areaNameOf(row), row));
    _signals.query_farming.dispatch(stage);
    _ui->show();
}

void InstancingViewFarming::recive_farming_data(const SocketRecive27& seats) {
    _cooldown->start(seats.cd);
    _layer->set_data(_stage, seats.data);
    const auto held = std::ranges::count_if(seats.data, &SocketRecive27::Seat::has_value);
    _ui->text("t_pos")->setText(held, "/", seats.data.size());
}

void InstancingViewFarming::showCooldown(int seconds) {
    _ui->text("t_cd")->setText(ZDStringHelper::formatTime2(seconds));
    // At 0 there is no cooldown left to clear, so the button goes.
    _ui->node("b_clear")->setVisible(seconds > 0);
}

} // namespace kestu
