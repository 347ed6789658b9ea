/*
 * Tests the sandbox's content server, its portal with the account actions behind it, and finally
 * the sandbox program as a process of its own. Requests go through fetch, which waits until the
 * reply has finished. The fixture's state folder outlives each sandbox, so a restart shows what
 * was kept on disk and what was lost with the old one.
 */
#include "sandbox/Sandbox.h"
#include "support/Testing.h"

#include <QDir>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>

namespace kestu::sandbox {
namespace {

using testing::Contains;

/// The body of a request's reply, or nothing if the transfer failed. A request with a form is a POST.
std::optional<QByteArray> fetch(const QString& url, const QByteArray& authority = {}, const QByteArray& form = {}) {
    // The manager is the reply's parent, so the reply dies with it on return; the body has to be
    // read out before that.
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(url);
    QSslConfiguration tls;
    // This replaces the system's authorities for the request, so an https server is accepted only
    // if it checks out against the given certificate. Plain http addresses are not affected.
    tls.setCaCertificates(QSslCertificate::fromData(authority));
    request.setSslConfiguration(tls);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QNetworkReply* reply = form.isEmpty() ? network.get(request) : network.post(request, form);
    EXPECT_TRUE(pumpUntil([reply] { return reply->isFinished(); }));
    // Qt also reports HTTP statuses from 400 up as errors, so a missing file gives nothing, just
    // as a broken connection does.
    return reply->error() == QNetworkReply::NoError ? std::optional(reply->readAll()) : std::nullopt;
}

class SandboxWeb : public testing::Test {
protected:
    SandboxWeb() { restart(); }

    void restart() {
        // The old sandbox is gone before the new one opens the same folder, so the two never
        // compete for a port.
        sandbox.reset();
        sandbox.emplace(Sandbox::Options{.stateFolder = state.path()});
    }

    QJsonObject post(const QString& action, const QByteArray& form) {
        // A failed transfer reads as an empty object, whose status is 0 and whose fields are
        // empty.
        const auto reply = fetch(sandbox->portal().root() + action + ".action", sandbox->certificate(), form);
        return QJsonDocument::fromJson(reply.value_or(QByteArray())).object();
    }

    int statusOf(const QString& action, const QByteArray& form) { return post(action, form)["statusCode"].toInt(); }

    // Declared before the sandbox, so that the folder is removed only after the sandbox using it
    // is destroyed.
    QTemporaryDir state;
    std::optional<Sandbox> sandbox;
};

TEST(SandboxContent, ServesItsTreeAndNothingBesideIt) {
    const QTemporaryDir folder;
    QDir(folder.path()).mkpath("content/assets/configs");
    writeFile(folder.filePath("content/assets/configs/items.json"), "{items}");
    writeFile(folder.filePath("content/assets/configs/version.txt"), "items=3,skills=5");
    // The name begins with that of the served folder, so comparing paths by a bare prefix would
    // let this file through.
    writeFile(folder.filePath("content-secret"), "secret");
    ContentServer server(folder.filePath("content"));

    // The second path has a folder 31 that does not exist on disk; the request must still find the
    // same file.
    for (const char* path : {"assets/configs/items.json", "/assets/configs/31/items.json"})
        EXPECT_EQ(fetch(server.root() + path), "{items}") << path;
    // A missing file, a folder, and two ways out of the served folder, the last with its slashes
    // encoded.
    for (const char* path : {"assets/none.png", "assets", "../content-secret", "assets/..%2f..%2fcontent-secret"})
        EXPECT_EQ(fetch(server.root() + path), std::nullopt) << path;

    // Raising a version turns items=3 into items=31 and leaves the other tables alone.
    server.raiseVersion("items");
    EXPECT_EQ(server.tableVersions(), "items=31,skills=5");

    const QString table = server.root() + "assets/configs/items.json";
    server.cutShort("items");
    EXPECT_EQ(fetch(table), std::nullopt);
    // Normal serving is restored first, so that the next failure can only come from setUp(false).
    server.behave();
    server.setUp(false);
    EXPECT_EQ(fetch(table), std::nullopt);
    server.setUp(true);
    EXPECT_EQ(fetch(table), "{items}");
}

TEST_F(SandboxWeb, ComesBackWhereItWasOrSaysWhatItHadToMove) {
    const auto address = [this] {
        return std::tuple(sandbox->content().root(), sandbox->portal().root(), sandbox->game().port(),
                          sandbox->certificate(), sandbox->salt());
    };
    const auto before = address();
    restart();
    EXPECT_EQ(address(), before);

    // Another listener takes the game port while the sandbox is down. The new sandbox must then
    // move the game elsewhere, keep the portal where it was and name the lost port on the console.
    const int gamePort = sandbox->game().port();
    sandbox.reset();
    QTcpServer taker;
    ASSERT_TRUE(taker.listen(QHostAddress::LocalHost, gamePort));
    sandbox.emplace(Sandbox::Options{.stateFolder = state.path()});
    EXPECT_NE(sandbox->game().port(), gamePort);
    EXPECT_EQ(sandbox->portal().root(), std::get<1>(before));
    EXPECT_THAT(consoleLines(), Contains(HasText(concat("cannot have port ", gamePort))));
}

TEST_F(SandboxWeb, IsTrustedOnlyWithItsCertificate) {
    const QString url = sandbox->portal().root() + "server/findServers.action";
    EXPECT_NE(fetch(url, sandbox->certificate(), "pageNum=1"), std::nullopt);
    // A certificate of the same make, but not this portal's.
    EXPECT_EQ(fetch(url, Identity::generate().certificate, "pageNum=1"), std::nullopt);
}

TEST_F(SandboxWeb, GivesAChannelNameOneIdAndFreshTokens) {
    // The form writes the space as + here and as %20 after the restart; both decode to the same
    // name and must lead to the same id.
    const QJsonObject first = post("user/lumira_checkQkSid", "sid=%E6%82%9F+%E7%A9%BA");
    EXPECT_EQ(sandbox->accounts().userOf(first["token"].toString()), sandbox->accounts().channelUser("悟 空"));

    restart();
    EXPECT_EQ(post("user/lumira_checkQkSid", "sid=%E6%82%9F%20%E7%A9%BA")["userId"], first["userId"]);
    // The id survives the restart, but a token given out before it no longer belongs to anyone,
    // which reads as 0.
    EXPECT_EQ(sandbox->accounts().userOf(first["token"].toString()), 0);
    EXPECT_NE(statusOf("user/lumira_checkQkSid", "sid="), 200);
}

TEST_F(SandboxWeb, GuardsARegisteredAccountByItsPassword) {
    // %2B is an encoded plus, so the password is lotus+1; a bare + would arrive as a space.
    const int id = post("user/register", "userName=pilgrim&password=lotus%2B1")["info"].toObject()["id"].toInt();
    EXPECT_NE(statusOf("user/register", "userName=pilgrim&password=another"), 200);
    EXPECT_NE(statusOf("user/updatePassword", "userName=pilgrim&password=wrong1&newPassword=stolen"), 200);
    EXPECT_EQ(statusOf("user/updatePassword", "userName=pilgrim&password=lotus%2B1&newPassword=bamboo"), 200);
    EXPECT_EQ(statusOf("user/siteUserEmailAndPhone", "userName=pilgrim&email=a%40b.cn&phoneNum=1"), 200);
    // Mail address and phone number can be set once; a second attempt with other values is
    // refused.
    EXPECT_NE(statusOf("user/siteUserEmailAndPhone", "userName=pilgrim&email=c%40d.cn&phoneNum=2"), 200);
    // Registered names and channel names are kept apart, so the same name gives two ids.
    EXPECT_NE(sandbox->accounts().channelUser("pilgrim"), id);

    restart();
    EXPECT_NE(statusOf("user/login", "userName=pilgrim&password=lotus%2B1"), 200);
    const QJsonObject info = post("user/login", "userName=pilgrim&password=bamboo")["info"].toObject();
    EXPECT_EQ(info["id"].toInt(), id);
    EXPECT_EQ(sandbox->accounts().userOf(info["token"].toString()), id);
    EXPECT_FALSE(readFile(state.filePath("accounts.json"))->contains("bamboo"));
}

TEST(SandboxProgram, TellsTheClientWhereItIsAndEndsOnRequest) {
    const QTemporaryDir state;
    QProcess program;
    program.start(buildRoot() + "/bin/kestu-sandbox", {"--state", state.path()});
    // The program announces itself on standard output. By then client.ini has to be complete, as
    // it is read next.
    ASSERT_TRUE(program.waitForReadyRead()) << program.readAllStandardError().toStdString();
    EXPECT_TRUE(program.readLine().startsWith("ready"));

    const QSettings config(state.filePath("client.ini"), QSettings::IniFormat);
    EXPECT_EQ(config.value("salt").toString().size(), 6);
    // The setting holds the path of the certificate file, not the certificate itself.
    const auto reply = fetch(config.value("portalRoot").toString() + "manager/findUpdateVersionUrl.action",
                             readFile(config.value("portalCertificate").toString()).value(), "versionId=201");
    EXPECT_THAT(reply.value(), HasText("1.0.3"));

    // On Unix this sends SIGTERM, which would kill a program that does not handle it. A normal
    // exit with code 0 therefore requires an orderly shutdown.
    program.terminate();
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

} // namespace
} // namespace kestu::sandbox
