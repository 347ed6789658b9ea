#pragma once

#include "gameModule/signals/PlayerSignalBuses.h"
#include "gameModule/views/common/ScreenMediator.h"

#include <map>

namespace kestu {

class MCButton;
struct SocketRecive0;

enum class MenuButton {
    Shop,
    Plunder,
    Arena,
    Heaven,
    Infer,
    Activity,
    Partner,
    Skill,
    Equipment,
    Deployment,
    Faction,
    Bag,
    Sign,
    Target,
    Mail,
    Settings,
};

/// What the menu reports.
struct MenuViewSignalBus {
    Signal<MenuButton> buttonChoose;

    /// The fans have begun to unfold, or to fold.
    Signal<bool> status_change;
    Signal<GuideRequest> openGuide;
};

/// The way into every feature: a row along the top edge, and two fans that unfold from the bottom right corner.
class MenuView : public ZDBaseView {
public:
    MenuView();

    void controlMenu(bool show);
    void showGuide(int step);

    /// Takes the player's level, which unlocks features.
    void openClick(int level);
    void isHasFaction(const QString& name);

    void showInfo(const SocketRecive0& counts);
    void showParInfo(int soulNum);

    MenuViewSignalBus signals;

private:
    /// A button of a fan. It flies between `folded` and `unfolded`, and is hidden while the menu is folded.
    struct Leaf {
        Ref<Clip> clip;
        Point folded;
        Point unfolded;
    };

    void prepare() override;
    void addFeature(MenuButton button, const char* child);
    void addLeaf(MenuButton button, const char* child, Point folded, Point flight);
    void finishTurn();
    void pressController();
    void press(MenuButton button);
    void announceUnlock(MenuButton button, const QString& text);
    void pointAtMenu();
    void setButtonsGuide();

    std::map<MenuButton, Ref<Clip>> _buttons;
    std::vector<Leaf> _leaves;
    Ref<MCButton> _controller;
    Ref<Clip> _effect;

    /// The feature that the tutorial hints at, and the same once the player can open it.
    std::optional<MenuButton> _hinted;
    std::optional<MenuButton> _glowing;

    int _lv = 0;
    int _guideNum = -1;
    bool _show = false;
    bool _isTween = false;
    bool _isHasFact = false;
};

/// Opens the feature of each button, and feeds the menu's locks and badges.
class MenuViewMediator : public ScreenMediator<MenuView> {
    void viewPerpared() override;
    void showLevel();
    void showFaction();
    void countSouls();
};

} // namespace kestu
