#pragma once

#include "bake/Bakery.h"

#include <QImage>

namespace kestu::bake {

/// Adds the sprite sheets and portraits of every character and pet of the cast, and a contact sheet of them all.
void bakeFigures(Bakery& bakery);

/// A figure's first portrait, for a job that shows it in a picture of its own.
struct Likeness {
    QStringList sources;
    std::function<QImage()> paint;
};

/// Throws, naming `origin`, if the cast has no figure of that number.
Likeness likenessOf(const Bakery& bakery, const QString& skin, const QString& origin);

} // namespace kestu::bake
