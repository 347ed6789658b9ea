/*
 * Draws from Qt's generator over the operating system's randomness.
 */
#include "platform/SecureRandom.h"

#include <QRandomGenerator>

namespace kestu::SecureRandom {

int below(int bound) {
    return QRandomGenerator::system()->bounded(bound);
}

} // namespace kestu::SecureRandom
