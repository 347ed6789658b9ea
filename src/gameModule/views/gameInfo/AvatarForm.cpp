/*
 * Reads the avatar records from the configuration table and puts an avatar's figure on a holder.
 */
#include "gameModule/views/gameInfo/AvatarForm.h"

#include "commonModule/models/ConfigModel.h"
#include "gameModule/views/common/Figures.h"

namespace kestu {

std::vector<AvatarForm> AvatarForm::all() {
    constexpr int IdDigits = 9;
    std::vector<AvatarForm> forms;
    for (const Row& row : config().table("huashen")) {
        // Both ids need nine digits. The item id is measured as written, the avatar id after a
        // round trip through a number, so leading zeros there do not count.
        if (row["wpid"].text().size() != IdDigits || toText(row["txid"].number()).size() != IdDigits)
            continue;
        const Cells bonus = row["fjsx"].fields();
        forms.push_back(
            {.avatar = row["txid"].number(),
             .item = row["wpid"].number(),
             .beads = row["djsl"].fields()[1].number(),
             .name = row["mc"].text(),
             .bonus = concat("全队提升：", config().getspecifications(bonus[0])["sxms"], "+", bonus[1].number())});
    }
    return forms;
}

Lease<FrontUIRole> presentAvatar(Container& holder, int avatar, Point position) {
    // The lease is empty here, so a caller must test it before using the figure.
    if (avatar == 0)
        return {};
    Lease<FrontUIRole> figure = pool().create_front_ui_role(holder);
    figure->commission(config().getCharacter(avatar)["gwxx"].number(), position, true,
                       {FrontUIRole::Demonstration, FrontUIRole::Idle});
    figure->setInputEnabled(false);
    return figure;
}

} // namespace kestu
