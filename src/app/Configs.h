#pragma once

namespace kestu {

struct Context;

/// Installs start-up, the socket and the music.
namespace CommonConfig {
void configure(Context& context);
}

/// Installs the way in, from the online update to the login result.
namespace EnterConfig {
void configure(Context& context);
}

} // namespace kestu
