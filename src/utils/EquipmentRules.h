#pragma once

#include "commonModule/models/Table.h"

namespace kestu {
struct SocketItemVO;
}

/// Who may wear an item and how far it can be strengthened. The server applies the same rules.
namespace kestu::EquipmentRules {

/// How many strengthening rows a rollback can keep.
inline constexpr int MaxLocks = 4;

/// How many strengthening rows a quality allows.
int maxRows(int pz);

/// The percentage by which all its rows together raise an item's base attributes.
int strengthening(const SocketItemVO& item);

/// Whether a partner of this level and profession can wear an item of the template.
bool fits(const Row& item, int level, int profession);

} // namespace kestu::EquipmentRules
