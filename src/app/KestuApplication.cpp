/*
 * Installs the configurations on the context while the container is being constructed; start()
 * then sends the common init signal, which needs their mappings in place.
 */
#include "app/KestuApplication.h"

#include "ane/NotificationProxy.h"
#include "app/Configs.h"
#include "app/GameConfig.h"
#include "commonModule/signals/CommonSignalBus.h"
#include "core/AppSettings.h"
#include "libs/utils/DebugViews.h"
#include "platform/Log.h"

namespace kestu {

KestuApplication::KestuApplication() {
    // Mapped ahead of the configurations, so that whatever they create can already inject the
    // container.
    _context.injector.mapValue<IZDGameContainer>(*this);
    CommonConfig::configure(_context);
    EnterConfig::configure(_context);
    GameConfig::configure(_context);
    if (AppSettings::CLIENT_MODE == ClientMode::Android)
        NotificationProxy::getInstance().init();
}

void KestuApplication::start() {
    inject<CommonSignalBus>().init.dispatch();
}

void KestuApplication::setLogLevel() {
    Log::setLevel(Log::Level::Debug);
    ZDLogger::setTarget(std::make_shared<ZDLoggerTargetView>(*_logLayer));
    ZDLogger::setLevel(ZDLogger::V_DEBUG);
}

} // namespace kestu
