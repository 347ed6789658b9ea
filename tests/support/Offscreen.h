#pragma once

namespace kestu {

/// Runs the body of a test or benchmark program: without a display or a sound card, and on the virtual clock.
int runOffscreen(int argc, char** argv, int (*body)());

} // namespace kestu
