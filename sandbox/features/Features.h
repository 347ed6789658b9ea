/*
 * Declares the factory that hands its caller ownership of the features.
 */
#pragma once

#include "sandbox/game/Feature.h"

namespace kestu::sandbox {

std::vector<std::unique_ptr<Feature>> makeFeatures(World& world);

} // namespace kestu::sandbox
