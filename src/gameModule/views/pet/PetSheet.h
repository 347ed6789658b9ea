#pragma once

#include "gameModule/models/ItemVO.h"
#include "platform/Geometry.h"

namespace kestu {

class Container;

/// What all three panels of the pet screen show alike.
namespace PetSheet {

/// The letters that end the names of a layout's fields for metal, wood, water, fire and earth.
inline constexpr std::array ElementLetters{"j", "m", "s", "h", "t"};

/// For an element's attribute id; null for any other.
const char* letterOf(int attribute);

/// Fills `t_name`, `t_level` and `m_naSign`.
void showHeading(const Container& panel, const ItemVO& pet, const char* levelPrefix = "");

/// Fills the five fields "t_def", letter, `suffix`.
void showDefences(const Container& panel, const ItemVO& pet, int level, const char* suffix = "");

/// Adds the pet's picture, centred on a point of `parent`.
void addPicture(Container& parent, const ItemVO& pet, Point centre = {});

} // namespace PetSheet

} // namespace kestu
