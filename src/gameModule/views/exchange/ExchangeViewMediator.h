#pragma once

#include "gameModule/views/common/ScreenMediator.h"
#include "gameModule/views/exchange/ExchangeView.h"

namespace kestu {

/// Sends the exchange's purchases and keeps its balance up to date.
class ExchangeViewMediator : public ScreenMediator<ExchangeView> {
    void viewPerpared() override;
    void showBalance();
};

} // namespace kestu
