#pragma once

#include "gameModule/views/common/ScreenMediator.h"
#include "gameModule/views/signin/SignInView.h"

namespace kestu {

/// Carries the sign-in screen's claims, its state, its badge counts and its tutorial steps.
class SignInViewMediator : public ScreenMediator<SignInView> {
    void viewPerpared() override;
};

} // namespace kestu
