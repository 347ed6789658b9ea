#pragma once

#include <QHash>
#include <QString>

namespace kestu::bake {

/// The names that a template can read. Every value is a text; arithmetic reads it as a number.
using Variables = QHash<QString, QString>;

/// Replaces each `{expression}` in `text` by its value; docs/layouts.md lists the operators and functions.
QString substitute(const QString& text, const Variables& variables);

/// Whether a value counts as true: anything but "", "0" and "false".
bool isTrue(const QString& value);

} // namespace kestu::bake
