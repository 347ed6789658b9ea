/*
 * Runs the tests inside runOffscreen, after InitGoogleMock has taken its own flags from argv.
 */
#include "support/Offscreen.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return kestu::runOffscreen(argc, argv, [] { return RUN_ALL_TESTS(); });
}
