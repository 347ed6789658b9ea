/*
 * Runs the device, push and ZdUmeng wrappers against a fake native side. A test may choose a
 * platform with setOsName() and install a NativeSide under an extension's id; it then scripts
 * answers, calls the wrappers and reads from calls what reached the native side. The fake has to
 * be in place before the first wrapper call whose traffic is checked.
 */
#include "ane/ClientInfoProxy.h"
#include "ane/NotificationProxy.h"
#include "ane/ZdClientInfo.h"
#include "ane/ZdUmeng.h"
#include "platform/device/Application.h"
#include "platform/device/NetworkInfo.h"
#include "support/Testing.h"

namespace kestu {
namespace {

struct NativeSide : ExtensionContext {
    // The local shared_ptr is gone on return, so the reference holds only while the registered
    // context keeps the object alive.
    static NativeSide& install(const QString& id) {
        const auto side = std::make_shared<NativeSide>();
        ExtensionContext::install(id, side);
        return *side;
    }

    Result call(const QString& function, const QStringList& arguments) override {
        calls << (QStringList{function} + arguments).join(u' ');
        // For a function no test has scripted, operator[] inserts a default Result, which plays
        // the missing answer. An answer set later counts from the next call on.
        return answers[function];
    }

    std::map<QString, Result> answers;
    QStringList calls;
};

QStringList identifiers() {
    const ClientInfoProxy& device = ClientInfoProxy::getInstanse();
    return {device.getMacAddress(), device.getIDFA(), device.getAndroidIMEI(), device.getAndroidID(),
            device.getMachineCode()};
}

TEST(Extensions, ADesktopNeverAsksTheDevice) {
    const NativeSide& native = NativeSide::install(ZdClientInfo::EXTENSION_ID);
    EXPECT_EQ(identifiers(), (QStringList{"notSupportDevice", "notSupportDevice", "noIMEI", "noAndroidID", "desktop"}));
    EXPECT_FALSE(ClientInfoProxy::getInstanse().build_shortcut("name", "url"));
    // An empty list rules out even a ZCI_INIT, although an extension is installed.
    EXPECT_EQ(native.calls, QStringList());
}

TEST(Extensions, APhoneWithoutThemGetsTheirFixedAnswers) {
    Application::getInstance().setOsName("Linux");
    EXPECT_EQ(identifiers(), QStringList(5, "ane not init"));
    EXPECT_TRUE(ClientInfoProxy::getInstanse().build_shortcut("name", "url"));
    EXPECT_FALSE(NotificationProxy::getInstance().init());
    EXPECT_EQ(NotificationProxy::getInstance().get_cid(), "");
    EXPECT_FALSE(ZdUmeng::getInstance().resume());
}

TEST(Extensions, AnIPhoneHasNoAndroidIdentifiersAndNoFallbackAddress) {
    Application::getInstance().setOsName("iPhone OS");
    // A bare true is no address text, so it ends as "noMacAddress", and the machine code stays
    // empty instead of coming from a network interface.
    NativeSide::install(ZdClientInfo::EXTENSION_ID).answers = {{"ZCI_getIDFA", "ad"}, {"ZCI_getMacAddress", true}};
    EXPECT_EQ(identifiers(), (QStringList{"noMacAddress", "ad", "noIMEI", "noAndroidID", ""}));
}

TEST(Extensions, AndroidFallsBackToTheLastNetworkInterface) {
    Application::getInstance().setOsName("Linux");
    NativeSide& native = NativeSide::install(ZdClientInfo::EXTENSION_ID);
    EXPECT_EQ(ClientInfoProxy::getInstanse().getUDID(), hardwareAddresses().last().remove(u':'));
    // The next getUDID() must use this answer, so the fallback address given before may not be
    // remembered.
    native.answers["ZCI_getMacAddress"] = "0A:1B:2C";
    EXPECT_EQ(ClientInfoProxy::getInstanse().getUDID(), "0A1B2C");
}

TEST(Extensions, TheDeviceWrapperDropsEmptyCallsAndUnknownNotices) {
    NativeSide& native = NativeSide::install(ZdClientInfo::EXTENSION_ID);
    ZdClientInfo& info = ZdClientInfo::getInstanse();
    Owner owner;
    QStringList heard;
    info.events.add({&owner, [&](const ZdClientInfoEvent& event) { heard << event.data; }});

    info.nativeAlert("title", "");
    info.nativeAlert("title", "content");
    native.status.dispatch("OTHER", "dropped");
    native.status.dispatch("ZCI_NETWORK_CHANGED", "wifi");

    EXPECT_EQ(native.calls, (QStringList{"ZCI_INIT", "ZCI_nativeAlert title content"}));
    EXPECT_EQ(heard, QStringList{"wifi"});
}

TEST(Extensions, PushRegistrationIsRepeatedOnlyUntilItSucceeds) {
    NativeSide& native = NativeSide::install(ZDNotification::EXTENSION_ID);
    NotificationProxy& push = NotificationProxy::getInstance();
    EXPECT_FALSE(push.init());
    native.answers["zd_kestu_push_init"] = true;
    EXPECT_TRUE(push.init());
    EXPECT_TRUE(push.init());

    // Three init() calls leave two native calls, the refused one and the successful one; the third
    // only logs.
    EXPECT_EQ(native.calls.size(), 2);
    EXPECT_THAT(consoleLines().last(), HasText("INFO [ZDNotification] 已经初始化过,不用再次初始化"));
}

} // namespace
} // namespace kestu
