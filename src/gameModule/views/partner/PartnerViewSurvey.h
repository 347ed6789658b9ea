#pragma once

#include "gameModule/views/guide/GuideConst.h"
#include "gameModule/views/partner/PartnerItems.h"
#include "gameModule/views/partner/PartnerViewSignalBus.h"
#include "gameModule/views/partner/ShownTeam.h"

namespace kestu {

class AscensionPopup;
class Flash;
class PagedStrip;
class TabRow;

/// The roster: a paged strip of cards, of the partners or of the souls from which partners are composed.
class PartnerViewSurvey : public Object {
public:
    PartnerViewSurvey(Ref<Clip> view, PartnerViewSignalBus& signals, const ShownTeam& team, PartnerViewBitMapData art,
                      PartnerMode mode);

    void showFirstData();
    void refreshParData();
    void showGuide(int step);

    /// Opens the feeding panel for the first partner.
    void guideUpgrade() { openFeeding(0); }

private:
    enum Tab { Partners, Souls };

    void buildStrip();
    void listSouls(bool byPrice);
    void showBadge();
    void showTab(Tab tab);
    void openSoulTab();
    void followDeployment();
    void stepPage(int direction);

    void showContent();
    void addCard(int index, bool filled);
    void fillPartnerCard(Container& card, int index);
    void fillSoulCard(Container& card, int index);
    void addLargeButton(Container& card, const QString& label, Callback<> action, bool disabled = false);
    void addSmallButton(Container& card, Point at, const QString& label, Callback<> action, bool disabled = false);

    void upgrade(int index);
    void openFeeding(int index);
    void sendToFormation(int partnerId);
    void deploy(int index);
    void compose(int index);

    void pointAtFirstCard(int step, GuideConst::Direction hand, Callback<> action);
    void pointAtClose(int step);

    Ref<Clip> _view;
    PartnerViewSignalBus& _signals;
    const ShownTeam& _team;
    PartnerViewBitMapData _art;
    PartnerMode _mode;

    Ref<Container> _layers;
    Ref<PagedStrip> _strip;
    Ref<TabRow> _tabs;
    Ref<Flash> _composing;
    Ref<AscensionPopup> _ascension;

    /// What the cards show: the roster, or in `Layout` mode its reserve; and the souls, composable ones first.
    std::vector<Ref<PartnerVO>> _partners;
    std::vector<Ref<ItemVO>> _souls;

    /// The partner last sent to the formation screen, whose card the next refresh follows.
    int _zfParId = 0;
};

} // namespace kestu
