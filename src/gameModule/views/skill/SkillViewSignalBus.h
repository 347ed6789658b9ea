#pragma once

#include "platform/Signal.h"

namespace kestu {

struct SocketSend57;

/// What the skill screen asks of its mediator.
struct SkillViewSignalBus {
    Signal<> closeView;
    /// The template and the count.
    Signal<int, int> buyItem;
    Signal<SocketSend57> skillGet;
    Signal<> doOpenHelpView;
    /// The question whether to reroll an active or passive skill has opened.
    Signal<> okClikcGuide;
};

} // namespace kestu
