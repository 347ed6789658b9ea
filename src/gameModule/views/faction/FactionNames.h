#pragma once

#include <QString>

namespace kestu {

/// A name to propose for a new guild, of five or six characters.
QString randomFactionName();

} // namespace kestu
