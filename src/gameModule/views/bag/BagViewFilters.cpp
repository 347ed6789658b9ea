/*
 * Writes the chosen types and quality into the list's own filter, which it holds by reference, and
 * signals changed so that the list is loaded again. Switching a toggle on only opens its panel; a
 * button there sets the filter, and switching off lifts it.
 */
#include "gameModule/views/bag/BagViewFilters.h"

namespace kestu {
namespace {

constexpr int Buttons = 7;

/// Pets; souls and cards; skill items; supplies; formation items; equipment; the rest.
const std::array<std::vector<int>, Buttons> TypesByButton{
    {{11}, {12, 13}, {19, 23}, {14, 15, 16, 17}, {18, 22}, {2, 3, 4, 5, 6, 7, 8, 9, 10}, {20, 21, 24}}};

} // namespace

BagViewFilters::BagViewFilters(const Clip& ui, BagList::Filter& filter)
    : _filter(filter), _type(addKind(ui, "type", &BagViewFilters::typeFiltrate, &BagViewFilters::liftType)),
      _quality(addKind(ui, "quality", &BagViewFilters::qualityFiltrate, &BagViewFilters::liftQuality)) {
    reset();
}

BagViewFilters::Kind BagViewFilters::addKind(const Clip& ui, const char* name, void (BagViewFilters::*choose)(int),
                                             void (BagViewFilters::*lift)()) {
    const Ref<Clip> panel = ui.clip(name);
    for (int button = 0; button < Buttons; ++button) {
        addButton(this, panel->clip(concat("filtrate_", button)), [=, this] {
            panel->hide();
            (this->*choose)(button);
            changed.dispatch();
        });
    }
    const Callback<bool> toggled{this, [=, this](bool on) { on ? panel->show() : (this->*lift)(); }};
    return {own<MCToggle>(ui.clip(concat("btn_", name)), toggled), panel};
}

void BagViewFilters::reset() {
    _filter = {};
    _type.switchOff();
    _quality.switchOff();
}

void BagViewFilters::typeFiltrate(int button) {
    _filter.needType = TypesByButton[button];
}

void BagViewFilters::qualityFiltrate(int button) {
    // Buttons 0 to 6 stand for qualities 1 to 7.
    _filter.needQuality = button + 1;
}

void BagViewFilters::liftType() {
    _type.switchOff();
    // Only a filter that was set is worth a signal; a toggle switched on and off without a choice
    // leaves the list alone.
    if (!std::exchange(_filter.needType, {}).empty())
        changed.dispatch();
}

void BagViewFilters::liftQuality() {
    _quality.switchOff();
    // The old optional tests as true if it held a value, so the list reloads only when a quality
    // was set.
    if (std::exchange(_filter.needQuality, {}))
        changed.dispatch();
}

void BagViewFilters::Kind::switchOff() const {
    toggle->setCheck(false);
    panel->hide();
}

} // namespace kestu
