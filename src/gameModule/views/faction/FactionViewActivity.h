#pragma once

#include "gameModule/views/faction/FactionTabs.h"
#include "libs/utils/BitmapButton.h"
#include "platform/EventLoop.h"

namespace kestu {

/// The cards of the guild's two activities, its dungeon and its war. It asks for the record every minute, so that the
/// war's card turns from the sign-up to the report.
class FactionViewActivity : public FactionTabView<FactionViewActivitySignalBus> {
public:
    FactionViewActivity() : FactionTabView("factionActivity") {}

    void setPlayerLevel(int level) { _playerLevel = level; }

private:
    void prepare() override;
    void opened() override;
    void showRecord() override;
    Container& addCard(int activity);
    void addWarAction(Container& card);
    void addAction(Container& card, const QString& label, bool enabled, Callback<> press) const;

    Image _cardBackground, _iconFrame, _signedUpBadge;
    BitmapButtonSkin _skin;
    Ref<Container> _cards;
    Timer _refresh;
    int _playerLevel = 0;
    bool _isOrdinaryMember = false;
};

} // namespace kestu
