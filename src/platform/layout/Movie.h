#pragma once

#include "platform/display/Clip.h"

#include <QByteArray>

#include <functional>

namespace kestu {

/// A layout movie: the description of a tree of named nodes (docs/layouts.md). It is data only, and cheap to copy.
class Movie {
public:
    /// No movie.
    Movie() = default;

    /// Throws `Error`, naming the movie and the line, at anything that it does not know.
    static Movie parse(const QByteArray& bytes, const QString& name);

    explicit operator bool() const { return _create != nullptr; }

    /// About the bytes that it holds: its nodes and texts as read, and the pixels of its pictures.
    qsizetype bytes() const { return _bytes; }

    /// Builds a new tree.
    Ref<Clip> instantiate() const;

private:
    std::shared_ptr<const std::function<Ref<Node>()>> _create;
    QString _name;
    qsizetype _bytes = 0;
};

} // namespace kestu
