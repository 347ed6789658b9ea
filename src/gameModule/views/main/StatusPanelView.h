#pragma once

#include "gameModule/views/common/ScreenMediator.h"
#include "gameModule/views/guide/GuideView.h"

namespace kestu {

/// The strip along the bottom edge, above every screen, in which the hang-up's newest result rolls up.
class StatusPanelView : public LogStrip {
public:
    StatusPanelView();

    /// Sets the lasting visibility, to which `recive_recover` returns after a playback or a passing change.
    void setOpen(bool open);
    void recive_recover() { setVisible(_show); }

    void set_farm_detail(const QString& html);
    void set_farm_detail_immediate(const QString& html) override;
    Image snapshot() override;

    /// `avatar` is the player's character.
    void showGuide(int step, int avatar);

private:
    void prepare() override;

    Ref<TextField> _shown;
    Ref<TextField> _parked;
    bool _show = true;
};

/// Feeds the strip, and takes a player who returns in the middle of the tutorial back to the screen of the step.
class StatusPanelViewMediator : public ScreenMediator<StatusPanelView> {
    void viewPerpared() override;
    void showNewestDetail();
    void followStep(int step);

    bool _isGuide = false;
    bool _passedRecruit = false;
};

} // namespace kestu
