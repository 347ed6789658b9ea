#pragma once

#include "gameModule/views/gameInfo/GameInfoPanel.h"

#include <set>

namespace kestu {

class MCButton;

/// The smart hook: which loot the server sells by itself, chosen by quality and by kind, and for how much longer.
/// A choice that has been saved is locked until it is reset.
class Hook_ZN : public GameInfoPanel {
public:
    Hook_ZN(Ref<Clip> clip, GameInfoViewSignalbus& signals);

    /// Shows a saved choice. The bag must outlive the panel.
    void setData(int pz, int lx, const ItemMap& bag);

    /// Counts down to a time of the server's.
    void refresh(int end);

private:
    void toggle(int box);
    void save();
    void reset();
    void showChoice();
    void showBoxes();
    void setLocked(bool locked);
    void showTimeLeft();

    Ref<Clip> boxClip(int box) const;

    const ItemMap* _bag = nullptr;

    /// The numbers of the ticked boxes.
    std::set<int> _chosen;
    int _end = 0;
    Ref<MCButton> _save, _reset;
};

} // namespace kestu
