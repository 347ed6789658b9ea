/*
 * Loads an ini file into the static settings key by key, checking several values against a pattern
 * as they are taken.
 */
#include "core/AppSettings.h"

#include "platform/files/IniFile.h"

namespace kestu {
namespace {

void takeRoot(IniFile& ini, const QString& key, QString& root, const char* pattern, const char* description) {
    ini.take(key, root, pattern, description);
    // Runs after the pattern check and for a default too, so a root ending in "/kestu" becomes
    // "/kestu/".
    if (!root.endsWith(u'/'))
        root += u'/';
}

} // namespace

void AppSettings::read(const QString& file) {
    IniFile ini(file);
    takeRoot(ini, "contentRoot", PATH_CDN, R"(http://\S+)", "an http address");
    takeRoot(ini, "portalRoot", PATH_PORTAL, R"(https?://\S+)", "an http or https address");
    ini.takeFile("portalCertificate", PORTAL_CERTIFICATE);
    ini.take("salt", SALT, "[ -~]{6}", "six ASCII characters");
    ini.take("gameServer", SOCKET_ADD);
    ini.take("channelGameId", CHANNEL_GAME_ID);
    ini.take("channelCpId", CHANNEL_CP_ID);
    ini.take("channelServerId", CHANNEL_SERVER_ID);
    ini.take("testServer", TEST_SERVER);
    ini.take("testToken", TEST_TOKEN);
    ini.take("analyticsKey", YOUMENG_IOS, "[0-9a-fA-F]{24}", "24 hexadecimal digits");
    // Has to come last, because a key counts as known only once it has been taken.
    ini.refuseOtherKeys();
}

} // namespace kestu
