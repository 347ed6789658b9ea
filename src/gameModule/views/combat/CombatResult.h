#pragma once

#include "gameModule/views/combat/CombatVerdict.h"
#include "platform/display/Clip.h"

namespace kestu {

class CombatResultPanel;

/// Holds the eleven result panels, and zooms in the one that fits a fight.
class CombatResult : public Object {
public:
    CombatResult(Ref<Clip> ui, CombatRecordViewSignalBus& signals);

    /// Returns false, and shows nothing, for a fight of an unknown kind.
    bool show(const CombatOutcome& outcome);
    void hide();

private:
    Ref<Clip> _ui;
    std::array<Ref<CombatResultPanel>, CombatVerdict::PanelCount> _panels;
};

} // namespace kestu
