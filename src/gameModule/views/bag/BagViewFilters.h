#pragma once

#include "gameModule/views/bag/BagList.h"
#include "libs/utils/MCButton.h"

namespace kestu {

/// The bag's two toggles, each with its panel of filters. A filter holds for as long as its toggle is on.
class BagViewFilters : public Object {
public:
    BagViewFilters(const Clip& ui, BagList::Filter& filter);

    /// Lifts both filters without a signal.
    void reset();

    /// As switching the toggle off does.
    void liftQuality();

    Signal<> changed;

private:
    struct Kind {
        Ref<MCToggle> toggle;
        Ref<Clip> panel;

        void switchOff() const;
    };

    Kind addKind(const Clip& ui, const char* name, void (BagViewFilters::*choose)(int), void (BagViewFilters::*lift)());
    void typeFiltrate(int button);
    void qualityFiltrate(int button);
    void liftType();

    BagList::Filter& _filter;
    Kind _type;
    Kind _quality;
};

} // namespace kestu
