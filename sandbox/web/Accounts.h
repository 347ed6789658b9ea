#pragma once

#include "sandbox/common/Files.h"
#include "sandbox/common/Saved.h"

#include <map>

namespace kestu::sandbox {

/// An account that was registered with the portal itself.
struct PasswordAccount {
    int id = 0;
    QByteArray passwordHash;
    QString email;
    QString phone;
    SAVED_FIELDS(id, passwordHash, email, phone)
};

/// Who may play: the portal writes this directory, and the game server checks tokens against it. Channel names and
/// registered names are apart, since a channel name needs no password.
class Accounts {
public:
    /// The user id of the channel account "demo". Lower ids are the seeded players'.
    static constexpr int DemoId = 1001;

    explicit Accounts(const QString& stateFolder);

    /// The user id of a channel account, which is made on first use.
    int channelUser(const QString& name);

    /// The new user's id, or 0 if the name is taken.
    int registerUser(const QString& name, const QString& password);

    /// The registered user's id, or 0 if the name or the password is wrong.
    int authenticate(const QString& name, const QString& password) const;

    void setPassword(const QString& name, const QString& password);

    /// Binds a contact to a registered name. The request carries no password, so a bound one is never replaced.
    bool bindContact(const QString& name, const QString& email, const QString& phone);

    /// A game token, good until the user's next one.
    QString issueToken(int userId);

    /// The id that a token was issued for, or 0.
    int userOf(const QString& token) const;

private:
    struct Directory {
        int lastId = DemoId;
        std::map<QString, int> channel = {{"demo", DemoId}};
        std::map<QString, PasswordAccount> registered;
        SAVED_FIELDS(lastId, channel, registered)
    };

    void save() const { _file.save(toJson(_directory).toObject()); }

    StateFile _file;
    Directory _directory;
    std::map<QString, int> _tokens;
};

} // namespace kestu::sandbox
