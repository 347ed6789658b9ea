#pragma once

#include "gameModule/views/common/Figures.h"
#include "gameModule/views/plunder/PlunderViewSignalBus.h"
#include "platform/display/Clip.h"

namespace kestu {

class PictureSlot;
struct PlunderCheckVO;

/// The target on the plunder screen: its figure, team and panel, and the animations that take one target away and
/// reveal the next. The search button is greyed while they play.
class PlunderTarget : public Object {
public:
    PlunderTarget(Ref<Clip> ui, PlunderViewSignalBus& signals);

    /// Asks for a target, after taking away the one shown.
    void search();

    /// Fills the panel. A target that no animation is about to reveal gets one, if `mayReveal`.
    void setData(const PlunderCheckVO& target, int ownPoints, bool mayReveal);

    /// Forgets the target and goes back to the silhouette.
    void clear();

private:
    void showTeam(const PlunderCheckVO& target);
    void showItems(const PlunderCheckVO& target);
    void setSearching(bool searching);
    void playEffect(int sheet, int cueFrame, Callback<> cue);
    void playFind();
    void takeAway();
    void reveal();
    void hide();

    Ref<Clip> _ui;
    Ref<Clip> _panel;
    PlunderViewSignalBus& _signals;
    std::array<Ref<PictureSlot>, 5> _portraits;
    std::array<Ref<PictureSlot>, 4> _icons;

    /// Where the figure and the animations stand.
    Ref<Container> _spot;
    Lease<FrontUIRole> _figure;

    int _avatarId = 0;
    bool _revealing = false;
    bool _hasRoleId = false;

    /// Every second search slides the panel out.
    bool _isShow = false;
};

} // namespace kestu
