#pragma once

#include "gameModule/views/partner/PartnerViewSignalBus.h"
#include "gameModule/views/partner/ShownTeam.h"
#include "platform/display/Clip.h"

namespace kestu {

class PictureSlot;

/// Every number of one partner and of its pet, as they are when the sheet opens.
class PartnerViewAttribute : public Object {
public:
    PartnerViewAttribute(Ref<Clip> view, PartnerViewSignalBus& signals, const ShownTeam& team);

private:
    void open(const Ref<PartnerVO>& partner);
    void showStatistics(const PartnerStats& stats);
    void showPet(const ItemVO& pet);
    void showValue(const QString& field, const QString& value);

    Ref<Clip> _view;
    const ShownTeam& _team;
    Ref<PictureSlot> _portrait;
};

} // namespace kestu
