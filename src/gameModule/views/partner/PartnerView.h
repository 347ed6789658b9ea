#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/views/partner/PartnerViewSignalBus.h"
#include "gameModule/views/partner/ShownTeam.h"

namespace kestu {

class PartnerViewAttribute;
class PartnerViewDetail;
class PartnerViewSurvey;
class PartnerViewUpgrade;

/// The partner screen, on which the roster, the two sheets and the feeding panel take turns.
class PartnerView : public ZDBaseView {
public:
    PartnerView(PartnerMode mode, int position);

    /// The maps are the models' own, and are read for as long as the screen is open.
    void setData(const PartnerMap& partners, const ItemMap& items, int avatarId);
    void refreshParDataView();
    void checkFriend(const SocketRecive48& team);
    void factionInfo(const std::array<int, 4>& godExp) { _team.factionInfo(godExp); }
    void playerExp_updata(int exp);
    void showGuide(int step);

    const PartnerMode type;
    /// The formation position to fill in `Layout` mode.
    const int checkId;
    PartnerViewSignalBus signals;

private:
    void prepare() override;
    void onDispose() override;
    void showPanel(const QString& name);
    void showFeedingForGuide();

    ShownTeam _team;
    Ref<PartnerViewSurvey> _survey;
    Ref<PartnerViewAttribute> _attribute;
    Ref<PartnerViewDetail> _detail;
    Ref<PartnerViewUpgrade> _upgrade;
};

} // namespace kestu
