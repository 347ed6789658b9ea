#pragma once

#include "platform/Signal.h"
#include "platform/Singleton.h"
#include "platform/display/Clip.h"

#include <QHash>

namespace kestu {

/// Stands in for the distribution channel's game SDK. Its dialogs lie over everything on the stage, it takes any
/// account name without a password, and that name is its session id.
class ChannelSdk : public Singleton<ChannelSdk>, private Owner {
public:
    enum class Orientation { Portrait, Landscape };

    /// How the game introduces itself to the channel.
    struct Settings {
        bool debug = false;
        int logLevel = 0;
        int gameId = 0;
        int cpId = 0;
        int serverId = 0;
        QString title;
        bool payHistory = false;
        bool switchAccount = false;
    };

    /// An answer. It always comes on a later turn.
    struct Event {
        QString kind;
        int code = 0;
        QString data;
    };

    static constexpr const char* Login = "Login";
    static constexpr const char* Logout = "Logout";
    static constexpr const char* ExitSDK = "ExitSDK";

    enum Code { Success = 0, Failure = -2, LoginClosed = -600, Exit = -702, Continue = -703 };

    /// What the game has told the channel. There is no channel behind the stand-in, so it only keeps this.
    struct Record {
        Orientation orientation = Orientation::Portrait;
        std::optional<Settings> settings;
        std::optional<Point> floatButton;
        QHash<QString, QString> extendData;
    };

    void setOrientation(Orientation orientation) { _record.orientation = orientation; }

    /// `dialogs` is the package's layout whose frames are the login and the exit dialog.
    void init(const Settings& settings, const QString& dialogs);
    void release();

    void login();
    void logout();
    void exitSdk();

    /// Empty unless the player is logged in.
    const QString& sessionId() const { return _sessionId; }

    void showFloatButton(Point position) { _record.floatButton = position; }
    void submitExtendData(const QString& kind, const QString& text) { _record.extendData[kind] = text; }
    const Record& record() const { return _record; }

    Signal<Event> answered;

private:
    friend Singleton;
    ChannelSdk() = default;

    /// Takes the place of the dialog that is open, which goes unanswered.
    void openDialog(int frame);
    void closeDialog();
    void onPress(const QString& button, std::function<void()> action);
    void submitAccount();
    void answer(const Event& event);

    Record _record;
    QString _dialogs;
    QString _sessionId;
    Ref<Clip> _dialog;
};

} // namespace kestu
