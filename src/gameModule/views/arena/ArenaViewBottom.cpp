/*
 * Places the player and the opponents on six podiums by rank. Each setData clears all podiums,
 * merges the player into the list of opponents, sorts it and fills the podiums from the back to
 * the front. A click on an opponent's figure dispatches openOtherInfo with that opponent's data,
 * while the player's own figure takes no input.
 */
#include "gameModule/views/arena/ArenaViewBottom.h"

#include "commonModule/models/ConfigModel.h"
#include "gameModule/models/ArenaModel.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/views/common/Placing.h"
#include "platform/display/TextField.h"

namespace kestu {
namespace {

constexpr Color OwnColour = 0xFFE403;
constexpr Color RivalColour = 0xFFF7E0;

/// The podiums stand in pairs, from the back to the front.
constexpr struct {
    double scale;
    double drop;
} Pairs[] = {{0.7, 14}, {0.8, 7}, {0.9, 0}};

} // namespace

ArenaViewBottom::ArenaViewBottom(const Ref<Clip>& view, ArenaViewSignalBus& signals) : _signals(signals) {
    centreOnScreen(*view);
    for (int index = 0; index < sizeOf(_podiums); ++index) {
        Podium& podium = _podiums[index];
        podium.clip = view->clip(concat("small_cloud", index));
        podium.clear();
        const Ref<Node> stand = podium.clip->node("tai");
        // Podiums 0 and 1 get scale 0.7 and drop 14, podiums 4 and 5 get 0.9 and 0. The drop is
        // added to the current height, so it must be applied only once.
        stand->setScale(Pairs[index / 2].scale);
        stand->setY(stand->y() + Pairs[index / 2].drop);
    }
}

void ArenaViewBottom::setData(const ArenaVO& arena, const PlayerVO& player) {
    // Null stands for the player.
    std::vector<const ArenaTargetVO*> entries = {nullptr};
    for (const ArenaTargetVO& target : arena.targets)
        entries.push_back(&target);
    // The player was put in first and the sort is stable, so on an equal rank the player stays
    // ahead. A player ranked 12 among opponents at 8, 10 and 15 gets podium 2.
    std::ranges::stable_sort(entries, {},
                             [&](const ArenaTargetVO* entry) { return entry ? entry->ranking : arena.ranking; });

    for (Podium& podium : _podiums)
        podium.clear();
    // With fewer than six entries the remaining podiums stay empty; beyond six, the largest rank
    // numbers get none.
    for (int index = 0; index < std::min(sizeOf(entries), sizeOf(_podiums)); ++index) {
        if (const ArenaTargetVO* target = entries[index]) {
            FrontUIRole& figure = _podiums[index].occupy(target->ranking, target->name, target->head, false);
            figure.setHandCursor(true);
            // Holds a copy, because the entry points into arena, which need not live until the
            // click.
            figure.click.add({this, [this, shown = *target] { _signals.openOtherInfo.dispatch(shown); }});
        } else {
            _podiums[index].occupy(arena.ranking, player.name, player.ava, true).setInputEnabled(false);
        }
    }
}

void ArenaViewBottom::Podium::clear() {
    figure.reset();
    clip->node("buttom1")->hide();
    clip->node("buttom2")->hide();
    clip->text("txt_small_place")->setText();
    clip->text("txt_small_name")->setText();
}

// Expects a cleared podium, as it shows one base without hiding the other. The lease holds the
// figure, so the reference returned is good only until the next clear.
FrontUIRole& ArenaViewBottom::Podium::occupy(int rank, const QString& name, int avatar, bool isOwn) {
    clip->node(isOwn ? "buttom2" : "buttom1")->show();
    for (const auto& [field, text] :
         {std::pair("txt_small_place", concat("第", rank, "名")), std::pair("txt_small_name", name)}) {
        clip->text(field)->setColor(isOwn ? OwnColour : RivalColour);
        clip->text(field)->setText(text);
    }
    figure = pool().create_front_ui_role(*clip->clip("tai"));
    return figure->commission(config().getCharacter(avatar)["gwxx"].number(), {}, true, {FrontUIRole::Idle});
}

} // namespace kestu
