#pragma once

#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

#include <QByteArray>

#include <functional>
#include <vector>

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

    /// A picture that a bitmap shows, and at what scale of the layout.
    struct Shown {
        Image image;
        double scaleX = 1;
        double scaleY = 1;
    };

    /// Starts unpacking the kept rasters of the drawings at the sizes at which the tree shows them on a stage of this
    /// scale (`Image::unpackAhead`), so that they are made by the time it is first painted. How many are unpacked.
    int unpackDrawings(double scale, qsizetype budget) const;

    /// Once the tree is built: passes over those drawings that no thread has started to unpack, unless another layout
    /// has asked since (`Image::stopUnpackingAhead`).
    void stopUnpackingDrawings() const;

    /// Sets up on this thread the fonts of the sizes and weights of the layout's texts (`TextBlock::prepareFonts`).
    void prepareFonts() const;

private:
    std::shared_ptr<const std::function<Ref<Node>()>> _create;
    QString _name;
    qsizetype _bytes = 0;
    std::shared_ptr<const std::vector<Shown>> _shown;
    std::shared_ptr<const std::vector<TextFont>> _fonts;
};

} // namespace kestu
