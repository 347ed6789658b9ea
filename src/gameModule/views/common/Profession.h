#pragma once

#include "platform/Numbers.h"

#include <QString>

#include <array>

namespace kestu {

/// The name of a `Profession`; empty for any other number.
inline QString professionName(int hbzylx) {
    static constexpr std::array Names{"", "战狂", "斗将", "仙灵", "尊者", "精灵"};
    return elementAt(Names, hbzylx);
}

} // namespace kestu
