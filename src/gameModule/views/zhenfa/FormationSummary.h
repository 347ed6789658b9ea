#pragma once

#include "commonModule/models/Table.h"
#include "platform/display/Container.h"
#include "platform/display/TextField.h"
#include "utils/FormationRules.h"

namespace kestu {

/// Fills the texts of the layout symbol `FormationSummary` from a row of "formations".
inline void showFormationSummary(const Container& panel, const Row& formation) {
    panel.text("txt_capacity")->setText(formation["zl"]);
    const Cells effects = formation["zwjcsm"].fields();
    for (int index = 0; index < Formation::Positions; ++index)
        panel.text(concat("txt_effect", index + 1))->setText(effects[index]);
}

} // namespace kestu
