#pragma once

#include "platform/Geometry.h"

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

/// What reading markup took: each look at one of its characters, and at an open tag when one closes. Markup comes from
/// the servers, so this stays within a few times its length, whatever it holds.
struct MarkupWork {
    qsizetype looks = 0;
};

/// Reads the closed set of markup that text fields know: `font` (`color`, `size`), `b`, `u`, `br`,
/// `a href='event:...'` and entities. It forgives sloppy quoting and unclosed tags, drops other tags, keeps blanks
/// and line ends, and never loads anything. Its time grows with the markup's length alone.
std::vector<TextRun> parseMarkup(const QString& markup, MarkupWork* work = nullptr);

} // namespace kestu
