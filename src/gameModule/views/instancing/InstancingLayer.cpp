/*
 * Lays out a sliding window of stage cards over a longer list and pages through it. set_data picks
 * the first visible place, buildWindow fills up to twelve reused cards around it, and a drag's
 * release reaches turn, which rebuilds only when the new page is not at either end. Resting
 * positions are relative to the cards that are built, not to the whole list.
 */
#include "gameModule/views/instancing/InstancingLayer.h"

#include "platform/Numbers.h"

namespace kestu {
namespace {

constexpr int PageSize = 4;
constexpr int MostCards = 3 * PageSize;
constexpr double Gap = 14;

} // namespace

InstancingLayer::InstancingLayer(Container& clip, InstancingViewSignalBus& signals,
                                 const InstancingDynamicResources& art)
    : _signals(signals), _art(art), _layer(make<Container>()), _maskWidth(clip.node("i_mask")->width()) {
    _layer->setName("strip");
    _layer->setMask(clip.node("i_mask"));
    clip.addChildAt(_layer, 0);

    _drag = own<InstancingDrag>(_layer, _maskWidth, [this] { return stripWidth(); });
    _drag->released.add({this, [this](int pages) { turn(pages * PageSize); }});
}

void InstancingLayer::set_data(const std::vector<int>& list, int current) {
    _list = list;
    const int last = sizeOf(list) - 1;
    // A stage that is not in the list gives the list's size, which is cut back to the last place.
    // An empty list gives -1, which chooses nothing and ends as 0 in _first.
    const int place = std::min(static_cast<int>(std::ranges::find(list, current) - list.begin()), last);
    if (!list.empty())
        _signals.choose.dispatch(list[place]);

    // The current stage is the third of its page, or the fourth if nothing follows it.
    _first = std::max(place - (place == last ? 3 : 2), 0);
    buildWindow();
}

void InstancingLayer::recive_farm_updata(int stage) {
    for (const Ref<InstancingPart>& card : _cards) {
        if (card->id() == stage)
            card->set_state(StageState::Farming);
        else if (card->state() == StageState::Farming)
            card->set_state(StageState::Farm);
    }
}

void InstancingLayer::buildWindow() {
    // With 10 stages and _first at 6, start is 2 and 8 cards are built; the strip then rests four
    // cards to the left.
    const int start = std::max(_first - PageSize, 0);
    const int count = std::min(sizeOf(_list) - start, MostCards);
    _layer->disposeChildren(count);
    _cards.resize(count);
    for (int i = 0; i < count; ++i) {
        if (!_cards[i]) {
            _cards[i] = _layer->add<InstancingPart>(_signals, _art);
            _cards[i]->setX(i * pitch() + Gap / 2);
        }
        _cards[i]->set_data(_list[start + i]);
    }
    restAt((start - _first) * pitch());
}

void InstancingLayer::turn(int step) {
    const int lastPage = sizeOf(_list) - PageSize;
    // A refused turn still goes back to rest, because the drag has left the strip displaced.
    if (step == 0 || (step < 0 && _first == 0) || (step > 0 && _first >= lastPage))
        return restAt(_drag->restX());

    // The page at either end has its cards already.
    _first = std::max(std::min(_first + step, lastPage), 0);
    if (_first == 0)
        restAt(0);
    else if (_first == lastPage)
        restAt(_maskWidth - stripWidth() - Gap / 2);
    else
        buildWindow();
}

double InstancingLayer::pitch() const {
    return _art.close.width() + Gap;
}

double InstancingLayer::stripWidth() const {
    return sizeOf(_cards) * pitch() - Gap;
}

} // namespace kestu
