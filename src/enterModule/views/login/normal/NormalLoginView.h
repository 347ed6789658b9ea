#pragma once

#include "enterModule/signals/EnterViewSignalBus.h"
#include "platform/display/Clip.h"

namespace kestu {

/// The root of the account path, in which a player logs in with a name and a password that the portal holds. It does
/// the panels' requests and keeps their cache. A screen that offers the path owns one over the layout "login", and
/// asks for the account list before the server list.
class NormalLoginView : public Object {
public:
    /// Without `show` it builds no panels.
    explicit NormalLoginView(const Clip& layout, bool show = false);

private:
    void requestLogin(const DBAccount& account);
    void requestRegistration(const QString& name, const QString& password, const QString& invite);

    void listAccounts();
    void deleteAccount(int uid);
    void storeAccount(const DBAccount& account);
};

} // namespace kestu
