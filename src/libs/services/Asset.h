#pragma once

#include "platform/Strings.h"
#include "platform/display/pictures/Image.h"
#include "platform/layout/Movie.h"

#include <QByteArray>

#include <variant>

namespace kestu {

/// What a load delivers: a picture, a layout movie, or the bytes of any other file. Copies are cheap.
class Asset {
public:
    Asset() = default;
    explicit Asset(QByteArray bytes) : _content(std::move(bytes)) {}
    explicit Asset(Image picture) : _content(std::move(picture)) {}
    explicit Asset(Movie movie) : _content(std::move(movie)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(_content); }
    bool isPicture() const { return std::holds_alternative<Image>(_content); }
    bool isMovie() const { return std::holds_alternative<Movie>(_content); }

    /// Empty if the asset is of another kind.
    QByteArray bytes() const { return valueOrEmpty<QByteArray>(); }
    Image picture() const { return valueOrEmpty<Image>(); }

    /// Throws if the asset is of another kind.
    const Movie& movie() const {
        if (!isMovie())
            throw Error("the asset is not a layout movie");
        return std::get<Movie>(_content);
    }

private:
    template <class T>
    T valueOrEmpty() const {
        const T* value = std::get_if<T>(&_content);
        return value ? *value : T{};
    }

    std::variant<std::monostate, QByteArray, Image, Movie> _content;
};

} // namespace kestu
