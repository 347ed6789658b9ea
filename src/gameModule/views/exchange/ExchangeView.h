#pragma once

#include "core/ZDBaseView.h"

namespace kestu {

class ExchangeViewItem;

/// Between the prestige exchange and its mediator.
struct ExchangeViewSignalBus {
    Signal<> closeView;

    /// With the template and the count.
    Signal<int, int> buy;
};

/// The goods that prestige buys, four to a page.
class ExchangeView : public ZDBaseView {
public:
    ExchangeView();

    /// Shows the prestige balance.
    void updata(int value);

    ExchangeViewSignalBus signals;

private:
    void prepare() override;

    std::vector<Ref<ExchangeViewItem>> _cells;

    /// Item templates.
    std::vector<int> _offers;
};

} // namespace kestu
