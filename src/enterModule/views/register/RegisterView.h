#pragma once

#include "core/ZDBaseView.h"
#include "platform/mvc/Mediator.h"

namespace kestu {

/// Where a newcomer names the team. It stays open after sending, since the server may refuse the name.
class RegisterView : public ZDBaseView {
public:
    RegisterView();

private:
    void prepare() override;
    void rollName();
    void sendName();

    Ref<TextField> _name;
};

class RegisterViewMediator : public Mediator<RegisterView> {
    void initialize() override;
    void sendName(const QString& name);
};

} // namespace kestu
