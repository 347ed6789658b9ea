/*
 * Routes jumps from one part of the game to another: an item type or a GrowScreen value is
 * translated into the open signal of the matching screen. Both commands first clear the UI layer
 * down to its lowest child and then dispatch; the screens themselves are built by the commands
 * mapped to those signals.
 */
#include "core/IZDGameContainer.h"
#include "gameModule/controllers/Wiring.h"
#include "gameModule/models/ItemIds.h"
#include "gameModule/signals/CommonViewSignalBus.h"
#include "gameModule/signals/PlayerSignalBuses.h"
#include "gameModule/signals/ShopSignalBuses.h"
#include "gameModule/signals/TeamSignalBuses.h"
#include "platform/display/Container.h"
#include "platform/mvc/Context.h"

namespace kestu {
namespace {

/// The main screen is the UI layer's lowest child.
void closeScreensAboveMain() {
    // Index 1 is the first child to go, so child 0 stays.
    inject<IZDGameContainer>().getUILayer().disposeChildren(1);
}

// Both commands pass this slot to the skill and equipment screens.
constexpr PartnerSlot FirstOfSortedRoster{0, 0, true};

/// Opens the screen on which items of a type are used.
class OpenUIWithItemTypeCommand : public Command {
public:
    void execute(int type) {
        // Closing comes first, since afterwards it would dispose the screen just opened. It also
        // lets a screen that was already on top be built anew with the new values, where
        // OpenScreenCommand would otherwise do nothing.
        closeScreensAboveMain();
        // A type that matches no branch opens nothing, but the screens above the main one are
        // closed by then.
        if (type == ItemType::Bead)
            inject<ZhenfaSignalBus>().doOpen.dispatch(0);
        else if (type == ItemType::Sundry)
            inject<BagSignalBus>().doOpen.dispatch(BagTab::Warehouse);
        else if (type == ItemType::Soul)
            inject<PartnerSignalBus>().doOpen.dispatch(PartnerMode::Soul, 0);
        else if (type == ItemType::SkillPage)
            inject<SkillSignalBus>().doOpen.dispatch(FirstOfSortedRoster);
        else if (ItemType::isEquipment(type))
            inject<ChangeEquipSignalBus>().doOpen.dispatch(FirstOfSortedRoster);
    }
};

class OpenUIWithNameCommand : public Command {
public:
    void execute(GrowScreen name) {
        closeScreensAboveMain();
        // There is no default, so a new GrowScreen value needs its own case, or the jump ends at
        // the main screen.
        switch (name) {
        case GrowScreen::Recruit: inject<ShopSignalBus>().doOpen.dispatch(ShopStart::Recruit); break;
        case GrowScreen::Upgrade: inject<PartnerSignalBus>().doOpen.dispatch(PartnerMode::Normal, 0); break;
        case GrowScreen::Strengthen: inject<ChangeEquipSignalBus>().doOpen.dispatch(FirstOfSortedRoster); break;
        case GrowScreen::Formation: inject<ZhenfaSignalBus>().doOpen.dispatch(0); break;
        case GrowScreen::Skill: inject<SkillSignalBus>().doOpen.dispatch(FirstOfSortedRoster); break;
        }
    }
};

} // namespace

void wireLinks(Context& context) {
    CommonViewSignalBus& bus = inject<CommonViewSignalBus>();
    context.signalCmdMap.map<OpenUIWithItemTypeCommand>(bus.open_ui_with_item_type);
    context.signalCmdMap.map<OpenUIWithNameCommand>(bus.open_ui_with_name);
}

} // namespace kestu
