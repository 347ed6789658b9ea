/*
 * Wires a small connection probe into a context. The init signal runs a command that shows the
 * view and then connects; the view's mediator waits for the connection and answers it with the
 * login packet. The two probe methods of the view are separate and are not called by this path.
 */
#include "app/TestConfig.h"

#include "commonModule/models/packets/SessionPackets.h"
#include "commonModule/services/AppSocketService.h"
#include "commonModule/signals/SocketSignalBus.h"
#include "core/AppSettings.h"
#include "core/IZDGameContainer.h"
#include "libs/services/ZDAssetsLoadService.h"
#include "libs/services/ZDHeartBeatService.h"
#include "libs/utils/ZDLogger.h"
#include "platform/mvc/Context.h"

namespace kestu {
namespace {

constexpr int TestPort = 2000;

class TViewMediator : public Mediator<TView> {
    void initialize() override {
        const auto logIn = [] { inject<AppSocketService>().doSend(SocketSend1{AppSettings::TEST_TOKEN, 1}); };
        inject<SocketSignalBus>().whenConnected.add({this, logIn});
    }
};

class TestInitCommand : public Command {
public:
    void execute() {
        ZDLogger::info("test init command, create test view");
        // The view comes before the connection, so that its mediator is already listening when
        // whenConnected is sent.
        inject<IZDGameContainer>().getBGLayer().add<TView>();
        inject<AppSocketService>().doConnect(AppSettings::TEST_SERVER, TestPort);
    }
};

} // namespace

void TestConfig::configure(Context& context) {
    // The bus has to be mapped first, since the command mapping below injects it to reach its
    // signal.
    context.injector.mapSingletons<TestSignalBus>();
    context.mediatorMap.map<TView, TViewMediator>();
    context.signalCmdMap.map<TestInitCommand>(inject<TestSignalBus>().init);
}

TView::TView() {
    ZDLogger::info("view init");
}

void TView::probeHeartBeat() {
    heartBeat().add({this, [this](int time) {
                         // Logged before the test, so the value that ends the view is still
                         // written; a clock already past 5 ends it on the first tick.
                         ZDLogger::info(time);
                         if (time > 5)
                             dispose();
                     }});
}

void TView::probeLoader() {
    const auto show = [this](const QString&, const Asset& layout) {
        addChild(layout.movie().instantiate()->getChildAt(0));
    };
    loadAsset(concat("/assets/1.", AppSettings::LAYOUT_SUFFIX), {this, show});
}

} // namespace kestu
