#pragma once

#include "platform/Singleton.h"
#include "platform/display/pictures/Image.h"

#include <list>
#include <unordered_map>

namespace kestu {

/// The pictures that nodes showed when they went, so that a screen that opens again finds their sources, and with
/// them their rasters, instead of drawing them anew. Only sources that are found again by their look are kept
/// (`ImageSource::foundAgain`), among those that went last, within their budget (`Budgets::keptPictures`) and until
/// their rasters are let go as all rasters are. A picture that a node has replaced goes with it, so that
/// a bar that fills or a number that ticks leaves nothing behind. Nodes live on the main thread, so this does too.
class KeptImages : public Singleton<KeptImages> {
public:
    /// Keeps a picture that a node showed when it went, if it is worth finding again.
    void keep(const Image& picture);

    qsizetype bytes() const { return _bytes; }

private:
    friend Singleton;
    KeptImages() = default;

    struct Kept {
        Image picture;
        qsizetype bytes;
    };
    using Place = std::list<Kept>::iterator;

    void makeRoom(qsizetype room);
    Place drop(Place kept);

    std::list<Kept> _kept;
    std::unordered_map<const ImageSource*, Place> _places;
    qsizetype _bytes = 0;
};

} // namespace kestu
