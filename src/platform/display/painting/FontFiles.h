#pragma once

#include <QString>

namespace kestu {

/// Has every thread that draws text read the installed files of a family from one mapping of each. Left to itself,
/// Qt opens a font file anew on each thread that draws with it, and each of those mappings of a large Chinese font
/// counts in the process's memory again. The family's name stays as it is. Safe to call more than once, on any
/// thread; a family that is not installed is left to Qt.
void shareFontFiles(const QString& family);

} // namespace kestu
