#pragma once

#include "core/IZDGameContainer.h"
#include "enterModule/views/login/LoginView.h"
#include "platform/mvc/Command.h"
#include "platform/mvc/Injector.h"

namespace kestu {

/// Adds a login screen. After a lost connection the old one, if any, is still there; it closes by itself.
class LoginDoOpenCommand : public Command {
public:
    void execute() { inject<IZDGameContainer>().getUILayer().add<LoginView>(); }
};

/// Opens nothing: the server's notices are read in the settings window.
class NoticeDoOpenCommand : public Command {
public:
    void execute() {}
};

} // namespace kestu
