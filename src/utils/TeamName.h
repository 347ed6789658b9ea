#pragma once

#include <QString>

namespace kestu {
class TextField;
}

/// The rules of a team's name, for the screens that give one.
namespace kestu::TeamName {

/// A proposal of four to six characters.
QString roll();

/// Keeps what no name may contain from being typed.
void restrictInput(TextField& input);

/// What to tell the player of a name that cannot be sent; empty for a good one.
QString objection(const QString& name);

} // namespace kestu::TeamName
