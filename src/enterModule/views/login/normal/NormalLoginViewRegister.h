#pragma once

#include "enterModule/signals/EnterViewSignalBus.h"
#include "enterModule/views/login/normal/Credentials.h"
#include "libs/utils/MCButton.h"

namespace kestu {

/// Registers an account with the portal, typed or made up, and hands it to the two login panels.
class NormalLoginViewRegister : public Object {
public:
    explicit NormalLoginViewRegister(Ref<Clip> view);

private:
    void open(EnterViewSignalBus::Registration registration);
    void leave();
    void fillForm(const Credentials& credentials);
    void maskPasswords(bool masked);
    void showMadeUpAccount();
    void submit();
    void onResult(const PortalReply& reply);

    Ref<Clip> _view;
    Ref<TextField> _name, _password, _confirmation;
    Ref<MCToggle> _agreement;
    Credentials _sent;
};

} // namespace kestu
