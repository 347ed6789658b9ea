/*
 * Keeps the portal's accounts in memory and writes them all to accounts.json after each change.
 * Channel and registered accounts draw their ids from one counter, so the two kinds never share an
 * id. Tokens are not saved, so a restart voids them.
 */
#include "sandbox/web/Accounts.h"

#include "sandbox/web/Secrets.h"

namespace kestu::sandbox {

Accounts::Accounts(const QString& stateFolder) : _file(stateFolder, "accounts.json") {
    fromJson(_file.load(), _directory);
}

int Accounts::channelUser(const QString& name) {
    // A new name is inserted with 0, which no account has, since the counter starts at 1001; the
    // first new one gets 1002.
    int& id = _directory.channel[name];
    if (id == 0) {
        id = ++_directory.lastId;
        save();
    }
    return id;
}

int Accounts::registerUser(const QString& name, const QString& password) {
    if (_directory.registered.contains(name))
        return 0;
    // The right side is evaluated first, so if hashing throws, no half-made account stays behind.
    _directory.registered[name] = {.id = ++_directory.lastId, .passwordHash = hashPassword(password)};
    save();
    return _directory.lastId;
}

int Accounts::authenticate(const QString& name, const QString& password) const {
    const auto found = _directory.registered.find(name);
    if (found == _directory.registered.end() || !matchesPassword(found->second.passwordHash, password))
        return 0;
    return found->second.id;
}

void Accounts::setPassword(const QString& name, const QString& password) {
    // Throws if the name is not registered, so callers authenticate first.
    _directory.registered.at(name).passwordHash = hashPassword(password);
    save();
}

bool Accounts::bindContact(const QString& name, const QString& email, const QString& phone) {
    const auto found = _directory.registered.find(name);
    if (found == _directory.registered.end())
        return false;
    PasswordAccount& account = found->second;
    // Either contact alone is enough to close the account to another binding.
    if (!account.email.isEmpty() || !account.phone.isEmpty())
        return false;
    account.email = email;
    account.phone = phone;
    save();
    return true;
}

QString Accounts::issueToken(int userId) {
    std::erase_if(_tokens, [userId](const auto& entry) { return entry.second == userId; });
    const QString token = randomDigits(32);
    _tokens[token] = userId;
    return token;
}

int Accounts::userOf(const QString& token) const {
    const auto found = _tokens.find(token);
    return found == _tokens.end() ? 0 : found->second;
}

} // namespace kestu::sandbox
