#pragma once

#include "gameModule/models/ItemVO.h"
#include "platform/display/Clip.h"

namespace kestu {

class PictureSlot;

/// Compares a partner with its ascended form, and asks whether it is to ascend.
class AscensionPopup : public Object {
public:
    /// The callback receives the partner's id.
    AscensionPopup(Ref<Clip> view, Callback<int> ascend);

    static bool canAscend(const PartnerVO& partner);
    void open(const PartnerVO& partner, const std::vector<Ref<ItemVO>>& souls);

private:
    /// Side 1 is the partner now, side 2 after ascending.
    void showForm(int side, const PartnerVO& partner, const Row& character);
    void showCost(const PartnerVO& partner, const std::vector<Ref<ItemVO>>& souls);

    Ref<Clip> _view;
    std::array<Ref<PictureSlot>, 2> _portraits;
    int _flyParId = 0;
};

} // namespace kestu
