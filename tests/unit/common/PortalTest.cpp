/*
 * Sends the platform service's requests to a local sandbox that records what arrives, then checks
 * the form fields, the reading of replies and the refusal to talk to a portal that fails
 * verification. A request takes a pair of callbacks, one for the reply text and one for failure,
 * and they run later from the event loop, so the tests pump it until one has been called. The
 * recorded paths and bodies pile up in one list in order of arrival.
 */
#include "commonModule/services/PlatformService.h"
#include "commonModule/services/PortalReply.h"
#include "core/AppSettings.h"
#include "platform/Budgets.h"
#include "platform/device/Application.h"
#include "sandbox/Sandbox.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace kestu {
namespace {

class PortalRequests : public testing::Test, public Owner {
protected:
    PortalRequests() {
        AppSettings::read(box.writeClientConfig(folder.path()));
        const Callback<sandbox::WebRequest> record{
            this, [this](const sandbox::WebRequest& request) { sent << request.path + u'?' + request.body; }};
        // The portal and the content server record into the same list, so a request that goes to
        // the wrong one of the two still shows up.
        box.portal().requested.add(record);
        box.content().requested.add(record);
    }

    /// Makes a request and waits for its reply; nothing if it failed.
    template <class Request, class... Args>
    std::optional<PortalReply> ask(Request request, const Args&... args) {
        std::optional<PortalReply> reply;
        bool ended = false;
        const auto complete = [&](const QString& text) {
            // Text that cannot be parsed leaves the reply empty, so the caller sees the same
            // result as for a failed request.
            reply = PortalReply::parse(text);
            ended = true;
        };
        (PlatformService::getInstance().*request)(args..., {{this, complete}, {this, [&] { ended = true; }}});
        // Neither callback may run inside the call itself. A caller can therefore finish its own
        // setup after making a request.
        EXPECT_FALSE(ended);
        EXPECT_TRUE(pumpUntil([&] { return ended; }));
        return reply;
    }

    // The folder must be declared before the sandbox, which is built with its path. Destruction
    // runs the other way round, so the sandbox is gone before the folder is deleted.
    QTemporaryDir folder;
    sandbox::Sandbox box{{.contentFolder = folder.path()}};
    QStringList sent;
};

TEST_F(PortalRequests, EachCarriesItsOwnForm) {
    ask(&PlatformService::get_latest_version, 201);
    ask(&PlatformService::get_configs_latest_version, 201);
    ask(&PlatformService::getServerList);
    ask(&PlatformService::check_qk_session, "demo", false, "1");
    // The password holds characters that have a meaning in a form. Left as they are, & would start
    // a new field and + would read as a space, so they go out as %26 and %2B, and 悟 as its three
    // UTF-8 bytes.
    ask(&PlatformService::getRegisterResult, "ann", "a+b&c=悟", "");
    ask(&PlatformService::getLoginResult, "ann", "p", 1);
    ask(&PlatformService::getChangePasswordResult, "ann", "old", "new");
    ask(&PlatformService::getSiteUserEmailAndPhone, "ann", "a@b.example", "138");
    ask(&PlatformService::getNotice, 1);

    EXPECT_THAT(
        sent,
        testing::ElementsAre(
            "/manager/findUpdateVersionUrl.action?versionId=201",
            "/manager/findConfigTableRecordByVersion.action?versionId=201",
            "/server/findServers.action?pageNum=1&numPerPage=100&orderField=id&orderDirection=desc&clientType=201",
            "/user/lumira_checkQkSid.action?serverId=1&sid=demo&clientType=201&isDebug=false&cpId=23151&push_cid=",
            "/user/register.action?userName=ann&password=a%2Bb%26c%3D%E6%82%9F&spreadStr=&clientType=201"
            "&udid=notSupportDevice&model=desktop&imei=noIMEI&androidId=noAndroidID",
            "/user/login.action?userName=ann&password=p&serverId=1&clientType=201",
            "/user/updatePassword.action?userName=ann&password=old&newPassword=new&clientType=201",
            "/user/siteUserEmailAndPhone.action?userName=ann&email=a%40b.example&phoneNum=138",
            "/notice/findNotices.action?serverId=1"));
}

TEST_F(PortalRequests, APhoneLogsInWithOnlyTheIdentifiersItHas) {
    Application::getInstance().setOsName("iPhone OS");
    AppSettings::CLIENT_MODE = ClientMode::Ios;
    ask(&PlatformService::getLoginResult, "ann", "p", 1);
    // Taking whatever follows the clientType field shows that the two device fields are the only
    // ones added after it. If nothing was sent, value(0) is an empty string and the comparison
    // fails without a crash.
    EXPECT_EQ(sent.value(0).section("clientType=201", 1), "&device_mac=ane%20not%20init&device_idfa=ane%20not%20init");
}

TEST_F(PortalRequests, RepliesAreReadWhetherNumbersComeAsTextsOrNot) {
    EXPECT_EQ(ask(&PlatformService::getServerList).value().servers().at(0).address, "127.0.0.1");

    // The types are mixed on purpose: the status and the inner id are texts, userId is a number.
    // The accessors convert, so text gives "7" and number gives 8.
    box.portal().answerWith(R"({"statusCode": "200", "userId": 7, "info": {"id": "8"}})");
    const PortalReply reply = ask(&PlatformService::getNotice, 1).value();
    EXPECT_TRUE(reply.accepted());
    EXPECT_EQ(reply.text("userId"), "7");
    EXPECT_EQ(reply.object("info").number("id"), 8);
    EXPECT_FALSE(PortalReply::parse("<html>"));

    // Qt reads JSON on the main thread, so a text past the bound is not read at all.
    const auto withNotice = [](qsizetype letters) {
        // The JSON around the letters is shorter than 64 characters, so most - 64 letters stay
        // within the bound and most letters exceed it.
        return concat(R"({"info": [{"title": "公告", "content": ")", QString(letters, u'a'), R"("}]})");
    };
    const qsizetype most = ReplyBounds::MostPortalText;
    EXPECT_EQ(PortalReply::parse(withNotice(most - 64))->list("info").at(0).text("title"), "公告");
    EXPECT_FALSE(PortalReply::parse(withNotice(most)));
}

TEST_F(PortalRequests, AReplyThatNeverEndsFailsWithinItsBound) {
    // Announced as 4 GiB, then with no length at all.
    for (const qint64 announced : {qint64{4} << 30, qint64{0}}) {
        box.portal().neverEnd("findNotices", announced);
        const qint64 sentBefore = box.portal().sentEndlessly();
        // This hides the fixture's list of the same name. The server's counter runs on from one
        // round to the next, so what was sent before has to be subtracted.
        const auto sent = [&] { return box.portal().sentEndlessly() - sentBefore; };
        bool failed = false;
        bool answered = false;
        PlatformService::getInstance().getNotice(
            1, {{this, [&](const QString&) { answered = true; }}, {this, [&] { failed = true; }}});
        // A client that takes four times the bound would take whatever came.
        EXPECT_TRUE(pumpUntil([&] { return failed || answered || sent() > 4 * ReplyBounds::MostBytes; }));
        EXPECT_TRUE(failed) << announced;
        // What the server sent is what the client read, and what the sockets held between them, which the system
        // lets grow to several MiB on either side of a loopback connection.
        EXPECT_LT(sent(), (announced > 0 ? 0 : ReplyBounds::MostBytes) + (16 << 20)) << announced;
    }
}

TEST_F(PortalRequests, APortalThatCannotProveItselfHearsNothing) {
    AppSettings::PORTAL_CERTIFICATE.clear();
    EXPECT_FALSE(ask(&PlatformService::getServerList));

    // The service now points at a server that is not the portal. The calls carrying passwords must
    // fail before anything is sent, which the empty list shows for both servers.
    AppSettings::PATH_PORTAL = box.content().root();
    EXPECT_FALSE(ask(&PlatformService::getLoginResult, "ann", "secret", 1));
    EXPECT_FALSE(ask(&PlatformService::getRegisterResult, "ann", "secret", ""));
    EXPECT_FALSE(ask(&PlatformService::getChangePasswordResult, "ann", "secret", "other"));
    EXPECT_EQ(sent, QStringList());
}

} // namespace
} // namespace kestu
