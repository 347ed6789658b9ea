/*
 * Expands the feature list twice, first to declare the factories and then to call them, so
 * features are created in the list's order.
 */
#include "sandbox/features/Features.h"

namespace kestu::sandbox {

#define FEATURE(name) std::unique_ptr<Feature> make##name(World& world);
#include "sandbox/features/List.h"
#undef FEATURE

std::vector<std::unique_ptr<Feature>> makeFeatures(World& world) {
    std::vector<std::unique_ptr<Feature>> features;
#define FEATURE(name) features.push_back(make##name(world));
#include "sandbox/features/List.h"
#undef FEATURE
    return features;
}

} // namespace kestu::sandbox
