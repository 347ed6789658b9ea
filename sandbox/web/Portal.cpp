/*
 * Answers the portal's requests with JSON. The path picks a handler from a table, the handler
 * returns an object, and that object is sent as compact text. Success and refusal are told apart
 * by a statusCode in the reply, 200 or 300, while the HTTP status is 200 for both. Accounts and
 * table versions come from objects that the portal only refers to, so these must outlive it.
 */
#include "sandbox/web/Portal.h"

#include "sandbox/web/Accounts.h"
#include "sandbox/web/ContentServer.h"

#include <QJsonDocument>

namespace kestu::sandbox {
namespace {

// Adds the status and message beside the handler's own fields, so a handler must not use those two
// names itself.
QJsonObject accepted(QJsonObject reply, const QString& message = "操作成功") {
    reply["statusCode"] = 200;
    reply["message"] = message;
    return reply;
}

QJsonObject refused(const QString& message) {
    return {{"statusCode", 300}, {"message", message}};
}

QByteArray textOf(const QJsonObject& reply) {
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

// Both bounds are included. The size counts UTF-16 units, so a character outside the basic plane,
// such as an emoji, counts as two.
bool hasCredentialLength(const QString& text) {
    return text.size() >= 6 && text.size() <= 50;
}

// The contents carry HTML-like tags for colour, bold and line breaks, which go to the client as
// they stand. These are only the starting notices, as the list is a public field.
std::vector<Portal::Notice> standingNotices() {
    return {
        {"开服公告", "<font color='#b3261e'><b>「花果山」今日开服！</b></font><br>三界动荡，妖魔四起。"
                     "请各位道友召集伙伴、排兵布阵，一路向西。<br>愿此去山高水长，皆有故人相伴。"},
        {"新手指引", "点击世界地图上的区域即可<b>闯关</b>。通关之后可以留队<b>挂机</b>，"
                     "银两、经验和装备会源源不断地送进挂机背包。"},
        {"每日签到", "每天登录都能在<b>签到</b>中领取奖励，完成<b>每日目标</b>另有厚礼。"},
        {"竞技场开放", "队伍达到<font color='#b3261e'>8级</font>即可进入竞技场。排名越高，声望越多，"
                       "声望可以兑换珍稀道具。"},
        {"宗派招贤", "加入宗派，供奉神兽，全队属性都会提升。宗派战报名之后，记得回来查看战报。"},
        {"阵法心得", "五行阵法各有所长。把耐打的伙伴放在前排，再用灵珠提升阵法，往往能以弱胜强。"},
        {"健康游戏忠告", "适度游戏益脑，沉迷游戏伤身。<br>合理安排时间，享受健康生活。"},
    };
}

} // namespace

Portal::Portal(const Identity& identity, Accounts& accounts, const ContentServer& content, int gamePort, quint16 port)
    : WebServer(&identity, port), clientVersion(KESTU_CLIENT_VERSION), notices(standingNotices()), _accounts(accounts),
      _content(content), _gamePort(gamePort) {}

// The reply has the same form as a handler's own refusal, so the client treats both alike.
void Portal::refuse(const QString& message, const QString& piece) {
    answerWith(textOf(refused(message)), piece);
}

std::optional<QByteArray> Portal::answer(const WebRequest& request) {
    // Built once and shared by all portals, which is why it holds member pointers and no bound
    // objects. Paths must match exactly.
    static const std::map<QString, QJsonObject (Portal::*)(const WebRequest&)> actions = {
        {"/manager/findUpdateVersionUrl.action", &Portal::latestClient},
        {"/manager/findConfigTableRecordByVersion.action", &Portal::latestTables},
        {"/server/findServers.action", &Portal::listServers},
        {"/notice/findNotices.action", &Portal::listNotices},
        {"/user/lumira_checkQkSid.action", &Portal::checkSession},
        {"/user/login.action", &Portal::logIn},
        {"/user/register.action", &Portal::registerUser},
        {"/user/updatePassword.action", &Portal::changePassword},
        {"/user/siteUserEmailAndPhone.action", &Portal::bindContact},
    };
    const auto action = actions.find(request.path);
    // No answer here becomes a 404 in the web server.
    if (action == actions.end())
        return std::nullopt;
    return textOf((this->*action->second)(request));
}

QJsonObject Portal::latestClient(const WebRequest&) {
    // The root ends in a slash, so the folder name follows directly.
    return accepted({{"versionCode", clientVersion}, {"versionUrl", _content.root() + "download"}});
}

QJsonObject Portal::latestTables(const WebRequest&) {
    // Asked for anew at each request, so a raised version or a new sales week shows without a
    // restart.
    return accepted({{"info", _content.tableVersions()}});
}

QJsonObject Portal::listServers(const WebRequest&) {
    // The port was fixed when the portal was made, so the game server's port must be known by
    // then.
    const QJsonObject server{
        {"id", ServerId}, {"name", "花果山"}, {"address", "127.0.0.1"}, {"port", _gamePort}, {"status", 1}};
    return accepted({{"result", QJsonArray{server}}});
}

QJsonObject Portal::listNotices(const WebRequest&) {
    QJsonArray list;
    for (const Notice& notice : notices)
        list.append(QJsonObject{{"title", notice.title}, {"content", notice.content}});
    return accepted({{"info", list}});
}

QJsonObject Portal::checkSession(const WebRequest& request) {
    // The session id itself serves as the channel name. Trimming makes one account of a name with
    // and without spaces around it.
    const QString name = request.field("sid").trimmed();
    if (name.isEmpty())
        return refused("渠道会话无效,请重新登录");
    const int id = _accounts.channelUser(name);
    // Here the id is text at the top level of the reply, whereas logIn sends a number inside
    // "info".
    return accepted({{"userId", QString::number(id)}, {"token", _accounts.issueToken(id)}});
}

QJsonObject Portal::logIn(const WebRequest& request) {
    const int id = _accounts.authenticate(request.field("userName"), request.field("password"));
    // An unknown name and a wrong password give the same 0, and so the same message.
    if (id == 0)
        return refused("帐号或密码错误");
    // Issuing a token drops the user's earlier one, so a second login ends the first token.
    return accepted({{"info", QJsonObject{{"id", id}, {"token", _accounts.issueToken(id)}}}}, "登录成功");
}

QJsonObject Portal::registerUser(const WebRequest& request) {
    const QString name = request.field("userName");
    const QString password = request.field("password");
    // The lengths are checked here because Accounts stores whatever it is given.
    if (!hasCredentialLength(name) || !hasCredentialLength(password))
        return refused("帐号和密码须为6至50个字符");
    const int id = _accounts.registerUser(name, password);
    if (id == 0)
        return refused("该帐号已被注册");
    // The reply holds no token; the client gets one by logging in.
    return accepted({{"info", QJsonObject{{"id", id}}}}, "注册成功");
}

QJsonObject Portal::changePassword(const WebRequest& request) {
    const QString name = request.field("userName");
    const QString password = request.field("newPassword");
    // The old password comes first, so a wrong one is reported even if the new one is too short.
    // Passing this also proves that the name exists, which setPassword needs.
    if (_accounts.authenticate(name, request.field("password")) == 0)
        return refused("帐号或密码错误");
    if (!hasCredentialLength(password))
        return refused("新密码须为6至50个字符");
    _accounts.setPassword(name, password);
    return accepted({}, "密码修改成功");
}

QJsonObject Portal::bindContact(const WebRequest& request) {
    // One result covers both an unknown name and a bound account, so the message names both.
    if (!_accounts.bindContact(request.field("userName"), request.field("email"), request.field("phoneNum")))
        return refused("帐号不存在或已绑定联系方式");
    return accepted({}, "联系方式绑定成功");
}

} // namespace kestu::sandbox
