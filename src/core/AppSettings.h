#pragma once

#include "core/ServerEntry.h"

#include <QString>

#include <vector>

namespace kestu {

class Container;

enum class ClientMode { Pc, Ios, Android };

/// The build's constants, the installation's settings and the few globals of the running process.
struct AppSettings {
    AppSettings() = delete;

    /// Takes the settings that an ini file names and leaves the others as they are. Throws one clear line if the
    /// file cannot be read, or has an unknown key or a value that cannot work.
    static void read(const QString& file);

    static constexpr const char* VERSION = "1.0.3";
    static constexpr int CLIENT_TYPE = 201;
    static constexpr const char* LANGUAGE = "cn";
    static constexpr const char* LAYOUT_SUFFIX = "movie";

    // Settings. Both roots end with a slash.
    static inline QString PATH_CDN = "http://localhost/kestu/";
    static inline QString PATH_PORTAL = "https://localhost/";
    /// The file of the one authority to trust for the portal, or empty for the system's authorities.
    static inline QString PORTAL_CERTIFICATE;
    /// Opens the digest of every frame; the game server must know it too.
    static inline QString SALT = "kestu1";
    static inline int CHANNEL_GAME_ID = 351627;
    static inline int CHANNEL_CP_ID = 23151;
    static inline int CHANNEL_SERVER_ID = 530;
    static inline QString TEST_SERVER = "127.0.0.1";
    static inline QString TEST_TOKEN;
    static inline QString YOUMENG_IOS = "000000000000000000000000";

    // Set by `Main`.
    static inline ClientMode CLIENT_MODE = ClientMode::Pc;

    /// Whether each fight logs its longest frame and its 95th percentile at its result (`KESTU_FRAME_LOG=1`).
    static inline bool LOG_FIGHT_FRAMES = false;
    static inline int SCREEN_WIDTH = 960;
    static inline int SCREEN_HEIGHT = 640;
    /// The display root; its first child is the root container with the layers.
    static inline Container* MAIN = nullptr;

    // Set on the way in.
    static inline std::vector<ServerEntry> CACHE_SERVER_LIST;
    static inline int SERVER_ID = 0;
    static inline QString SOCKET_ADD = "127.0.0.1";
    static inline int SOCKET_PORT = 2000;
    static inline int playerId = 0;
    static inline QString playerName;
    static inline int playerLevel = 0;
    static inline bool showOtherPlayer = false;
};

} // namespace kestu
