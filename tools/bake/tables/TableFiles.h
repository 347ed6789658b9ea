#pragma once

#include "bake/tables/Tables.h"

#include <QJsonObject>

namespace kestu::bake {

/// A table in the form that the client reads.
QJsonObject toJson(const Table& table);

/// Puts the tables and their versions on the content tree, and the language files into the package.
void bakeTables(Bakery& bakery, const Tables& tables);

} // namespace kestu::bake
