#pragma once

#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace kestu {

/// Shows a count on the badge `infoMC` of a button or a tab; 0 hides the badge.
inline void showBadge(const Container& bearer, std::int64_t count) {
    const Ref<Clip> badge = bearer.clip("infoMC");
    badge->setVisible(count != 0);
    badge->text("t_num")->setText(count);
}

} // namespace kestu
