#pragma once

#include <cstdint>

/// The one source of chance in the client. Not for secrets.
namespace kestu::Random {

/// A number from 0 up to, but not including, 1.
double next();

/// A whole number from 0 up to, but not including, `bound`.
int below(int bound);

/// Makes what follows repeatable.
void seed(std::uint64_t value);

} // namespace kestu::Random
