#pragma once

#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/faction/FactionTabs.h"

namespace kestu {

/// The shop in which a member spends contribution on eight fixed goods.
class FactionViewContribution : public FactionTabView<FactionViewContributionSignalBus> {
public:
    FactionViewContribution() : FactionTabView("factionContribution") {}

    void itemUpdata(int balance) { _ui->text("txt_gxds")->setText("当前剩余贡献点:", balance); }

private:
    AnswerHold _presses;

    void prepare() override;
    void fillCard(const Clip& card, int tpl);
};

} // namespace kestu
