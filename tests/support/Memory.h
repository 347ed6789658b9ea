#pragma once

#include <QString>

namespace kestu {

/// The bytes that the C heap has handed out and not had back.
double heapInUse();

/// The bytes of the process's memory that are in RAM.
double residentMemory();

/// What the client's caches hold at this moment, on one line.
QString cacheReport();

} // namespace kestu
