#pragma once

namespace kestu {

struct SocketRecive1;

/// Fills the models from the state that comes with a successful login. No signal fires: the screens open afterwards.
void fillModels(const SocketRecive1& login);

} // namespace kestu
