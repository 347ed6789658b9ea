#pragma once

#include "commonModule/models/Table.h"

namespace kestu {

class TextField;

/// A partner's character template less the item template of its card.
inline constexpr std::int64_t CardToCharacter = 298'000'000;

/// Writes a character's name in the colour of its quality.
void showPartnerName(TextField& field, const Row& character);

} // namespace kestu
