#pragma once

#include <QStringList>

namespace kestu {

/// The hardware address of each network interface, in the system's order; empty for one that has none.
QStringList hardwareAddresses();

} // namespace kestu
