/*
 * Installs the game proper: first its models and signal buses, then the command that enters the
 * game, then the wiring of each area. The injector hands out one shared object per type, which is
 * how the socket parser, the commands and the screens meet without knowing each other.
 */
#include "app/GameConfig.h"

#include "enterModule/signals/EnterSignalBus.h"
#include "gameModule/controllers/EnterGameCommand.h"
#include "gameModule/controllers/Wiring.h"
#include "gameModule/models/ActivityModel.h"
#include "gameModule/models/ArenaModel.h"
#include "gameModule/models/CampModel.h"
#include "gameModule/models/ChatModel.h"
#include "gameModule/models/FactionModel.h"
#include "gameModule/models/FarmModel.h"
#include "gameModule/models/FormationModel.h"
#include "gameModule/models/GuideModel.h"
#include "gameModule/models/InfernoModel.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/models/MailModel.h"
#include "gameModule/models/PartnerModel.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/models/PlunderModel.h"
#include "gameModule/models/SceneModel.h"
#include "gameModule/models/SetModel.h"
#include "gameModule/models/ShopModel.h"
#include "gameModule/models/TaskModel.h"
#include "gameModule/models/TreasuryModel.h"
#include "gameModule/signals/ChallengeSignalBuses.h"
#include "gameModule/signals/CommonViewSignalBus.h"
#include "gameModule/signals/PlayerSignalBuses.h"
#include "gameModule/signals/ShopSignalBuses.h"
#include "gameModule/signals/SocialSignalBuses.h"
#include "gameModule/signals/TeamSignalBuses.h"
#include "platform/mvc/Context.h"

namespace kestu::GameConfig {

void configure(Context& context) {
    // Has to come first, so that the wiring below can take any model or bus from the injector.
    dependencies(context.injector);
    // Needs `EnterConfig` to have run, since that is where `EnterSignalBus` is mapped.
    context.signalCmdMap.map<EnterGameCommand>(inject<EnterSignalBus>().enterGame);

    wireGuide(context);
    wireDungeons(context);
    wireItems(context);
    wireLinks(context);
    wireChallenges(context);
    wireSettings(context);
    wireSocial(context);
    wireCombat(context);
    wireMain(context);
    wireFaction(context);
    wireShop(context);
    wireRewards(context);
    wirePartners(context);
    wireFormations(context);
    wirePets(context);
}

// Takes the injector alone, so the models and buses can be mapped without any of the wiring.
void dependencies(Injector& injector) {
    // A new model that must not outlive a connection also belongs in the list in
    // `SocketWhenDisconnectCommand`. `FarmModel`, `GuideModel`, `SetModel`, `InfernoModel` and
    // `ActivityModel` are not in it and keep their state.
    injector.mapSingletons<PlayerModel, PartnerModel, ItemModel, TaskModel, SceneModel, FormationModel, MailModel,
                           PlunderModel, ArenaModel, FarmModel, ChatModel, CampModel, ShopModel, TreasuryModel,
                           FactionModel, GuideModel, SetModel, InfernoModel, ActivityModel>();

    // Each bus must be a singleton: a listener added to one object would not hear what is
    // dispatched on another. The game buses that `AppSocketParser` uses are among these.
    injector.mapSingletons<CommonViewSignalBus, CombatRecordSignalBus, SkillSignalBus, PartnerSignalBus, SceneSignalBus,
                           ItemSignalBus, PlayerSignalBus, ReinforcementSignalBus, ChangeEquipSignalBus, BagSignalBus,
                           ZhenfaSignalBus, SocializeSignalBus, PlunderSignalBus, ArenaSignalBus, ChatSignalBus,
                           TargetSignalBus, PetSignalBus, SigninSignalBus, CampSignalBus, ShopSignalBus, HelpSignalBus,
                           VipSignalBus, FactionSignalBus, SettingSignalBus, GuideSignalBus, GameInfoSignalBus,
                           HeavenSignalBus, InfernoSignalBus, ActivitySignalBus, ExchangeSignalBus>();
}

} // namespace kestu::GameConfig
