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

/// The most of a markup that is read, in UTF-16 units; the rest does not show, as what passes a field's other bounds
/// does not (`TextBlock`). Reading costs some 50 ms for each Mi units of links, and what it makes must be held, keyed
/// and walked before a field lays out its part: a notice of 32 MiB of links took 1.1 to 2.0 s to read and 0.15 to
/// 1.0 s more to show. The fullest texts of the screens, the big chat window's thirty lines with their names and
/// links among them, have some 20,000.
constexpr qsizetype MostMarkup = qsizetype{1} << 20;

/// Reads the closed set of markup that text fields know: `font` (`color`, `size`), `b`, `u`, `br`,
/// `a href='event:...'` and entities. It forgives sloppy quoting and unclosed tags, drops other tags, keeps blanks
/// and line ends, and never loads anything. Its time grows with the markup's length alone, up to `MostMarkup`.
std::vector<TextRun> parseMarkup(const QString& markup, MarkupWork* work = nullptr);

} // namespace kestu
