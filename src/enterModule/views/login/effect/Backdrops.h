#pragma once

#include "platform/display/Container.h"

namespace kestu {

/// Petals that float down from the upper right of a host 1300 wide, for as long as the backdrop lives.
class LoginViewBg : public Object {
public:
    explicit LoginViewBg(Container& host);
};

/// The petals, and clouds that drift to the left.
class ChoosePartnerViewBg : public LoginViewBg {
public:
    explicit ChoosePartnerViewBg(Container& host);
};

} // namespace kestu
