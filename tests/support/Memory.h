#pragma once

#include <QString>

namespace kestu {

/// The bytes that the C heap has handed out and not had back.
double heapInUse();

/// The bytes of the process's memory that are in RAM.
double residentMemory();

/// The most bytes of the process's memory that have been in RAM at once, since the start or the last reset.
double peakResidentMemory();
void resetPeakResidentMemory();

/// Where the resident memory lies, on one line: the program and its libraries, other mapped files such as fonts,
/// anonymous memory, and within it what the C heap has handed out and what it holds free.
QString memoryMap();

/// What the client's caches hold at this moment, on one line.
QString cacheReport();

} // namespace kestu
