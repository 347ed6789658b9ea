#pragma once

#include "platform/display/Geometry.h"

#include <QString>

#include <optional>
#include <vector>

namespace kestu {

/// A stretch of text with one look. What it does not set comes from its field.
struct TextRun {
    QString text;
    std::optional<Color> color;
    std::optional<int> size;
    bool bold = false;
    bool underline = false;

    /// What follows "event:" in the address of the link that it lies in.
    std::optional<QString> link;

    bool operator==(const TextRun&) const = default;
};

/// Reads the closed set of markup that text fields know: `font` (`color`, `size`), `b`, `u`, `br`,
/// `a href='event:...'` and entities. It forgives sloppy quoting and unclosed tags, drops other tags, keeps blanks
/// and line ends, and never loads anything.
std::vector<TextRun> parseMarkup(const QString& markup);

} // namespace kestu
