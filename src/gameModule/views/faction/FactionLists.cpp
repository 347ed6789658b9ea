/*
 * Provides the building blocks that guild screens draw from their layouts: button skins and
 * labels, masked layers, and a list turned by the page. FactionRows keeps a count and a
 * PagedStrip; show sets both and draws, and a turned page draws again. The fill callback completes
 * a row that has only its background. A row's name carries the index of its entry, which is how a
 * tap finds its way back to the data.
 */
#include "gameModule/views/faction/FactionLists.h"

#include "gameModule/views/common/LayoutArt.h"
#include "platform/Strings.h"

namespace kestu {
namespace {

constexpr double RowInset = 5;
constexpr double TurningDrag = 10;
constexpr const char* RowName = "info";

} // namespace

BitmapButtonSkin takeButtonSkin(const Container& layout) {
    return {takePicture(layout, "btnMC1"), takePicture(layout, "btnMC2"), takePicture(layout, "btnMC3")};
}

BitmapButton::Label buttonLabel(const QString& text) {
    return {.text = text, .size = 20, .colors = {0xFFFFFF, 0xFFFCB5, 0xE1E1E1}};
}

Ref<Container> addMaskedLayer(Container& layout, const QString& mask, Point position) {
    const Ref<Node> window = layout.node(mask);
    const auto layer = make<Container>();
    layer->setPosition(position);
    layer->setMask(window);
    layout.addChildAt(layer, layout.getChildIndex(*window) + 1);
    return layer;
}

FactionRows::FactionRows(Container& layout, const Options& options, Callback<Container*, int> fill)
    : _options(options), _fill(std::move(fill)), _background(takePicture(layout, options.background)),
      _layer(addMaskedLayer(layout, "mask", options.origin)) {
    _layer->setName("rows");
    // A step is the height of a whole page, the same product of page size and row height that
    // offsetOf uses. The two must agree, or the rows redrawn after a turn would not stand where
    // the slide left them.
    _pages = own<PagedStrip>(_layer, _layer,
                             PagedStrip::Options{.axis = Axis::Vertical,
                                                 .step = options.pageSize * _background.height(),
                                                 .threshold = TurningDrag,
                                                 .seconds = FactionSlideSeconds,
                                                 .recycles = true,
                                                 .locksInput = options.locksInput,
                                                 .pageSound = true,
                                                 .soundOnReturn = true,
                                                 .tapsSettle = options.tapsSettle});
    _pages->showArrows(layout.node(options.up), layout.node(options.down));
    _pages->turned.add({this, &FactionRows::draw});
    _pages->gesture().tapped.add({this, &FactionRows::tap});
}

void FactionRows::show(int count) {
    _count = count;
    // Rounds up, so nine entries at four a page make (9 + 3) / 4 = 3 pages, and an empty list
    // makes none.
    _pages->setPageCount((count + _options.pageSize - 1) / _options.pageSize);
    draw();
}

void FactionRows::showFromStart(int count) {
    _pages->setPage(0);
    show(count);
}

double FactionRows::topOf(int index) const {
    return _options.origin.y + offsetOf(index);
}

void FactionRows::draw() {
    _layer->disposeChildren();
    // With 14 entries at four a page, page 2 draws entries 4 to 13: the end is cut from 16 to the
    // count. On page 0 there is no page before, so the start is held at 0.
    const int end = std::min((_pages->page() + 2) * _options.pageSize, _count);
    for (int index = std::max(_pages->page() - 1, 0) * _options.pageSize; index < end; ++index) {
        const Ref<Container> row = _layer->add<Container>();
        row->setName(concat(RowName, index));
        row->setY(offsetOf(index));
        row->add<Bitmap>(_background);
        _fill(row.get(), index);
    }
}

double FactionRows::offsetOf(int index) const {
    // Counts from the first entry of the page shown. On page 2 of four rows, entry 8 stands at 5,
    // and entry 7 one row higher, out on the neighbouring page.
    return (index - _pages->page() * _options.pageSize) * _background.height() + RowInset;
}

void FactionRows::tap(const PointerEvent& event) {
    // The target has to be the row itself. Something inside a row, such as a button, has the row
    // as its parent and is left to its own handler. "info7" parted at "info" leaves 7.
    if (event.target->parent() == _layer.get())
        tapped.dispatch(event.target->name().section(RowName, 1).toInt());
}

} // namespace kestu
