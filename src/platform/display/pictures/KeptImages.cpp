#include "platform/display/pictures/KeptImages.h"

#include "platform/Budgets.h"
#include "platform/Numbers.h"
#include "platform/display/pictures/ImageSource.h"

namespace kestu {

void KeptImages::keep(const Image& picture) {
    const ImageSource* source = picture.source();
    if (!source || !source->foundAgain() || !source->latestRaster())
        return;
    if (const auto found = _places.find(source); found != _places.end())
        drop(found->second);
    const qsizetype bytes = source->latestRaster()->pixels.sizeInBytes() + picture.pixelBytes();
    const qsizetype budget = Budgets::now().keptPictures;
    if (bytes > budget)
        return;
    if (_bytes + bytes > budget)
        makeRoom(budget - bytes);
    _bytes += bytes;
    _places.emplace(source, _kept.insert(_kept.end(), {picture, bytes}));
}

/// Lets go of the pictures whose rasters are gone, and if that leaves too little room, of those that went longest ago
/// until three quarters of the room are free, so that a node that goes seldom costs a look at them all.
void KeptImages::makeRoom(qsizetype room) {
    for (auto each = _kept.begin(); each != _kept.end();)
        each = each->picture.source()->latestRaster() ? std::next(each) : drop(each);
    while (!_kept.empty() && _bytes > room * 3 / 4)
        drop(_kept.begin());
}

KeptImages::Place KeptImages::drop(Place kept) {
    _bytes -= kept->bytes;
    _places.erase(kept->picture.source());
    return _kept.erase(kept);
}

} // namespace kestu
