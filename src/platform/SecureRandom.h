#pragma once

/// Chance for secrets. It comes from the operating system, and no seed repeats it.
namespace kestu::SecureRandom {

/// A whole number from 0 up to, but not including, `bound`.
int below(int bound);

} // namespace kestu::SecureRandom
