/*
 * Builds the modal popups on a shared base that lays a dimming mask under a centred layout. Each
 * constructor fills its layout with texts and wires the buttons; where a press gives an answer,
 * the callback runs first and the view is disposed after it. In the quantity picker the buttons
 * and the typed field all end in setCount, which stores the count and has refresh redraw
 * everything that depends on it.
 */
#include "commonModule/views/popups/Dialogs.h"

#include "commonModule/models/AssetsCacheModel.h"
#include "core/AppSettings.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace kestu {

PopupBaseView::PopupBaseView(const QString& layout) : _ui(cachedLayout(layout)) {
    add<Shape>(Rect{0, 0, 1.0 * AppSettings::SCREEN_WIDTH, 1.0 * AppSettings::SCREEN_HEIGHT}, 0x000000, 0.2);
    addChild(_ui);
    // The margin is cut to an integer before it is halved, so the layout sits on whole pixels: a
    // height of 301 leaves 339 of 640, and y becomes 169.
    _ui->setPosition(cut(AppSettings::SCREEN_WIDTH - _ui->width()) >> 1,
                     cut(AppSettings::SCREEN_HEIGHT - _ui->height()) >> 1);
}

void PopupBaseView::placeButton(int number, double x, const QString& caption) {
    _ui->node(concat("b_", number))->setX(x);
    _ui->text(concat("t_", number))->setX(x);
    _ui->text(concat("t_", number))->setText(caption);
}

PopupAlertView::PopupAlertView(const QString& title, const QString& content, Callback<> callback,
                               const QString& btn_name)
    : PopupBaseView("popup_with_button") {
    _ui->text("t_title")->setText(title);
    _ui->text("t_content")->setHtml(content);
    _ui->node("b_2")->hide();
    _ui->node("t_2")->hide();
    // With the second button hidden, the first moves to the middle of the layout.
    placeButton(1, cut(_ui->width() - _ui->node("b_1")->width()) >> 1, btn_name);
    addButton(this, _ui->clip("b_1"), [this, callback] {
        callback();
        dispose();
    });
}

PopupConfirmView::PopupConfirmView(const QString& title, const QString& content, Callback<int> callback,
                                   const QStringList& btn_names)
    : PopupBaseView("popup_with_button"), _callback(std::move(callback)) {
    _ui->text("t_title")->setText(title);
    _ui->text("t_content")->setText(content);
    const double middle = _ui->width() / 2;
    // With a layout 400 wide and buttons of 100, the buttons start at 70 and 230, each 30 away
    // from the middle. A name missing from the list gives an empty caption.
    placeButton(1, middle - 1.3 * _ui->node("b_1")->width(), btn_names.value(0));
    placeButton(2, middle + 0.3 * _ui->node("b_2")->width(), btn_names.value(1));
    addButton(this, _ui->clip("b_1"), [this] { answer(PopupCreater::Ok); });
    addButton(this, _ui->clip("b_2"), [this] { answer(PopupCreater::Cancel); });
}

void PopupConfirmView::answer(int button) {
    // The callback is a member of this view, so dispose has to wait until it has returned.
    _callback(button);
    dispose();
}

PopupBuyView::PopupBuyView(Purchase purchase, Callback<int, int> callback)
    : PopupBaseView("popup_buy"), _purchase(std::move(purchase)) {
    _ui->text("text_name")->setHtml(_purchase.title);
    showCurrency();

    addButton(this, _ui->clip("btn1"), [this, callback] {
        callback(_purchase.id, _num);
        dispose();
    });
    addButton(this, _ui->clip("btn2"), [this] { dispose(); });
    // Stepping down leaves a count alone that was typed below the bound, while the second button
    // lifts it: outside a sale, with a lower limit of 5 and a count of 3, btn_j keeps 3 and btn_jj
    // sets 5.
    _minusButtons = {addButton(this, _ui->clip("btn_j"), [this] { setCount(_num > lowerBound() ? _num - 1 : _num); }),
                     addButton(this, _ui->clip("btn_jj"), [this] { setCount(lowerBound()); })};
    // Steps up to the limit, and onto it from above: a limit below 1 leaves the count of 1 standing until then.
    _plusButtons = {
        addButton(this, _ui->clip("btn_a"), [this] { setCount(_num < _purchase.limit ? _num + 1 : _purchase.limit); }),
        addButton(this, _ui->clip("btn_aa"), [this] { setCount(_purchase.limit); })};

    const Ref<TextField> count = _ui->text("txt_sl");
    // Five characters, digits only, keep what is typed between 0 and 99999, well within an int.
    count->inputRules() = {.maxChars = 5, .restrict = "0-9"};
    count->changed.add({this, [this] { typed(_ui->text("txt_sl")->text().toInt()); }});
    refresh();
}

// Runs once, since the purchase stays the same while the picker is open. At most one of the three
// currency nodes shows.
void PopupBuyView::showCurrency() {
    const bool priced = !_purchase.isSh;
    _ui->node("yb")->setVisible(priced && _purchase.type == Purchase::Gold);
    _ui->node("yl")->setVisible(priced && _purchase.type == Purchase::Silver);
    _ui->node("sw")->setVisible(priced && _purchase.type == Purchase::Prestige);
    _ui->node("txt_money")->setVisible(priced);
    _ui->node("txt_zj")->setVisible(priced);
    _ui->node("txt_acquisition")->setVisible(!priced);
}

// With a lower bound of 10 and a limit of 99, typing 1 keeps 1, 120 becomes 99, and clearing the
// field gives 10.
void PopupBuyView::typed(int count) {
    // An empty field counts 0. Anything else within the limit stands as typed, below the lower bound too, so that a
    // count can be typed digit by digit.
    if (count == 0)
        setCount(lowerBound());
    else
        setCount(std::min(count, _purchase.limit));
}

// Does no range check of its own; the callers bound the count.
void PopupBuyView::setCount(int count) {
    _num = count;
    refresh();
}

void PopupBuyView::refresh() {
    const bool sale = _purchase.title.contains("出售") || _purchase.title.contains("批量");
    // Compares for inequality, not for less: with a limit of 0 the starting count of 1 keeps these
    // buttons usable, and a press brings it to 0.
    for (const Ref<MCButton>& button : _plusButtons)
        button->setUseable(_num != _purchase.limit);
    // Outside a sale these stay usable even at the lower bound, where a press changes nothing.
    for (const Ref<MCButton>& button : _minusButtons)
        button->setUseable(!sale || (_num > 1 && _num > _purchase.lowLimit));

    const Ref<TextField> unitLine = _ui->text("txt_num");
    unitLine->setVisible(_purchase.isSh || !sale || _purchase.price != 0);
    unitLine->setText(_purchase.isSh ? concat(_purchase.shName, _num) : concat(_num, "X", _purchase.price));
    _ui->text("txt_sl")->setText(_num);
    // A count of 3 at a price of 50 reads "3X50" above and 150 here. The product is formed as a
    // double, which holds whole numbers exactly up to 2^53.
    _ui->text("txt_zj")->setText(cut64(static_cast<double>(_purchase.price) * _num));
    _ui->text("txt_acquisition")->setText("可得精魄", _num);
}

} // namespace kestu
