#pragma once

#include "bake/Template.h"

#include <QImage>

namespace kestu::bake {

/// What a row's `_icon` cell asks for: "shape tint", then perhaps a character or two to write on it.
struct IconDesign {
    QString shape;
    QString tint;
    QString mark;

    /// The figure whose portrait the shape holds, written "@1001" in place of the mark.
    QString figure;
};

/// The drawings under assets/art/icons. It is only read once made, so jobs may share it.
class IconArt {
public:
    static constexpr double Density = 2;

    explicit IconArt(const Bakery& bakery);

    /// These throw for a shape or a tint that does not exist, naming `origin`.
    IconDesign design(const QString& cell, const QString& origin) const;
    QString colour(const QString& tint, const QString& origin) const;

    /// Paints a design on a mount: "ItemMount", "SkillMount" or "GoalMount".
    QImage paint(const IconDesign& design, const QString& mount, const QImage& portrait = {}) const;

    QImage paint(const QString& symbol, const QMap<QString, QString>& arguments = {}, double density = Density) const;

    /// What every job that paints with this depends on.
    QStringList sources() const;

private:
    Template _drawings;
};

} // namespace kestu::bake
