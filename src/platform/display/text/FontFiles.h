#pragma once

#include <QString>

#include <optional>

namespace kestu {

/// Has every thread that draws text read the installed files of a family from one mapping of each. Left to itself,
/// Qt opens a font file anew on each thread that draws with it, and each of those mappings of a large Chinese font
/// counts in the process's memory again. The family's name stays as it is. Safe to call more than once, on any
/// thread; a family that is not installed is left to Qt.
void shareFontFiles(const QString& family);

/// A face in a font file that stays mapped as long as the process runs.
struct FontFile {
    const uchar* bytes = nullptr;
    qint64 size = 0;
    int index = 0;
};

/// The face that Qt reads under this family and style: one of the shared files, or else the file that fontconfig
/// lists for it, mapped once. None if neither has it. Safe on any thread.
std::optional<FontFile> fontFile(const QString& family, const QString& style);

} // namespace kestu
