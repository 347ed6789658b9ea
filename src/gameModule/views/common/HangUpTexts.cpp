#include "gameModule/views/common/HangUpTexts.h"

#include "commonModule/models/ConfigModel.h"
#include "commonModule/models/packets/SocketRecords.h"
#include "libs/helpers/ZDStringHelper.h"
#include "libs/services/ZDHeartBeatService.h"
#include "platform/Numbers.h"

namespace kestu {

QString areaNameOf(const Row& stage) {
    return stage ? config().getMap(stage["ssfb"])["qymc"].text() : QString();
}

QString elapsedText(const SocketFarmVO& farm) {
    // The text is not a running clock, so its colon must not blink.
    return ZDStringHelper::formatTime(std::max(cut(heartBeat().getTime() - farm.time), 0)).replace("   ", " : ");
}

int winPercent(const SocketFarmVO& farm) {
    const double won = farm.victory;
    return cut(won / (won + farm.defeat) * 100);
}

} // namespace kestu
