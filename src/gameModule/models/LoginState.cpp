/*
 * Unpacks one login packet into the models, giving them fresh records of the game's own types.
 * Partners and the two bags are each sorted once, after their last entry, instead of on every
 * insertion. Only the farm model is cleared here, so entries that the item, formation or mail maps
 * still held would remain beside the new ones.
 */
#include "gameModule/models/LoginState.h"

#include "commonModule/models/packets/SessionPackets.h"
#include "gameModule/models/FarmModel.h"
#include "gameModule/models/FormationModel.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/models/MailModel.h"
#include "gameModule/models/PartnerModel.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/models/SceneModel.h"
#include "gameModule/models/TaskModel.h"

namespace kestu {

void fillModels(const SocketRecive1& login) {
    inject<PlayerModel>().setSelfInfo(make<PlayerVO>(login.socketPlayerVO));
    inject<FarmModel>().clear(); // Its log may be another account's.
    inject<FarmModel>().setFarmInfo(make<FarmVO>(login.socketFarmVO));

    // Partners come first, because a stack of souls asks whether its partner is owned.
    PartnerModel& partners = inject<PartnerModel>();
    for (const SocketPartnerVO& partner : login.socketPartners)
        partners.setPartner(make<PartnerVO>(partner));
    partners.sort();

    ItemModel& items = inject<ItemModel>();
    for (const SocketItemVO& item : login.socketItems)
        items.setItem(make<ItemVO>(item));
    // The sort also drops the empty stacks that the setter lets in.
    items.sortData(BagTab::Warehouse);
    for (const SocketItemVO& item : login.socketTempItems)
        items.setTemp(make<ItemVO>(item));
    // Reads the tutorial step, which is not set here; while that is `Unknown`, -1, the tutorial
    // loot goes first.
    items.sortData(BagTab::HookBag);

    for (const SocketTaskVO& task : login.socketTasks)
        inject<TaskModel>().setTask(make<TaskVO>(task));
    for (const SocketSceneVO& scene : login.socketScenes)
        inject<SceneModel>().setRecord(make<SceneVO>(scene));
    for (const SocketFormationVO& formation : login.socketFormations)
        inject<FormationModel>().setFormation(make<FormationVO>(formation));
    // A mail whose type has no tab is dropped by `setMsg`.
    for (const SocketMailVO& mail : login.socketMails)
        inject<MailModel>().setMsg(make<MailVO>(mail));
}

} // namespace kestu
