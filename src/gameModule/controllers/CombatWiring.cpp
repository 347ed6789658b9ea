#include "commonModule/views/BusyVeils.h"
#include "core/IZDGameContainer.h"
#include "gameModule/controllers/Wiring.h"
#include "gameModule/signals/ChallengeSignalBuses.h"
#include "gameModule/views/combat/CombatRecordViewMediator.h"
#include "platform/mvc/Context.h"

namespace kestu {
namespace {

/// Plays a fight that has arrived. One that arrives during a playback is dropped; it still answers whoever waited.
class CombatRecordStartCommand : public Command {
public:
    void execute(const Ref<CombatRecordVO>& crVO) {
        NormalLoadingView::close.dispatch();
        Container& layer = inject<IZDGameContainer>().getUILayer();
        const auto isPlayback = [](const Ref<Node>& screen) { return dynamic_cast<CombatRecordView*>(screen.get()); };
        if (std::ranges::none_of(layer.children(), isPlayback))
            layer.add<CombatRecordView>(crVO);
    }
};

} // namespace

void wireCombat(Context& context) {
    context.mediatorMap.map<CombatRecordView, CombatRecordViewMediator>();
    context.signalCmdMap.map<CombatRecordStartCommand>(inject<CombatRecordSignalBus>().start_combat_record);
}

} // namespace kestu
