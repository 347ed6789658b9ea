#pragma once

#include "commonModule/models/Table.h"

namespace kestu {

struct SocketFarmVO;

/// The name of the area that a row of "instances" lies in.
QString areaNameOf(const Row& stage);

/// How long a hang-up has run, in hours and minutes: "1 : 02".
QString elapsedText(const SocketFarmVO& farm);

/// Cut to a whole number; 0 before the first fight.
int winPercent(const SocketFarmVO& farm);

} // namespace kestu
