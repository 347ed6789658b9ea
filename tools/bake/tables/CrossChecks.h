#pragma once

#include "bake/tables/Tables.h"

namespace kestu::bake {

/// After `Bakery::run`: throws an `Error` that names every cell which points to a missing row, file or sheet frame.
void checkReferences(const Bakery& bakery, const Tables& tables);

} // namespace kestu::bake
