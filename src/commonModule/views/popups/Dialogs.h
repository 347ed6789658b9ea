#pragma once

#include "commonModule/views/PopupCreater.h"
#include "libs/utils/MCButton.h"

namespace kestu {

/// A modal popup: a preloaded layout, centred over a mask that takes every press.
class PopupBaseView : public Container {
protected:
    explicit PopupBaseView(const QString& layout);

    /// Places a button and its caption at `x`.
    void placeButton(int number, double x, const QString& caption);

    Ref<Clip> _ui;
};

class PopupAlertView : public PopupBaseView {
public:
    PopupAlertView(const QString& title, const QString& content, Callback<> callback, const QString& btn_name);
};

class PopupConfirmView : public PopupBaseView {
public:
    PopupConfirmView(const QString& title, const QString& content, Callback<int> callback,
                     const QStringList& btn_names);

    Ref<Node> firstButton() const { return _ui->node("b_1"); }
    void answer(int button);

private:
    Callback<int> _callback;
};

/// The quantity picker.
class PopupBuyView : public PopupBaseView {
public:
    PopupBuyView(Purchase purchase, Callback<int, int> callback);

private:
    void showCurrency();
    void typed(int count);
    void setCount(int count);
    void refresh();
    int lowerBound() const { return _purchase.lowLimit != 0 ? _purchase.lowLimit : 1; }

    Purchase _purchase;

    /// Starts at 1 whatever the bounds say; the buttons and the field move it.
    int _num = 1;
    std::array<Ref<MCButton>, 2> _minusButtons;
    std::array<Ref<MCButton>, 2> _plusButtons;
};

} // namespace kestu
