#pragma once

#include "gameModule/views/common/ObjectPool.h"

namespace kestu {

/// A figure that the player can show as, and what it gives the team: a row of the table "huashen".
struct AvatarForm {
    /// In the table's order, without the rows whose ids are malformed.
    static std::vector<AvatarForm> all();

    int avatar = 0; ///< A character template.
    int item = 0;   ///< The template of the item that stands for owning it.
    int beads = 0;  ///< Its price.
    QString name;
    QString bonus;
};

/// The figure of an avatar, which shows its moves once and then stands idle. An avatar of 0 has none.
[[nodiscard]] Lease<FrontUIRole> presentAvatar(Container& holder, int avatar, Point position = {});

} // namespace kestu
