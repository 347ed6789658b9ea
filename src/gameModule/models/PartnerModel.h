#pragma once

#include "gameModule/models/PartnerVO.h"
#include "gameModule/signals/TeamSignalBuses.h"
#include "platform/Object.h"
#include "platform/mvc/Injector.h"

#include <map>
#include <optional>
#include <set>

namespace kestu {

/// The roster. Screens address partners by their place in it, so it is reordered only at the login, when a partner's
/// formation position changes, and when a screen asks.
class PartnerModel {
public:
    PartnerMap& self() { return _self; }
    const PartnerMap& self() const { return _self; }

    /// Adds without a signal; the login sorts once, after the last.
    void setPartner(const Ref<PartnerVO>& pVO);
    void sort() { sortRoster(_self); }

    void recive(const Ref<PartnerVO>& pVO);
    void remove(const std::vector<int>& list);
    void clear();

    /// The qualities at which partners of this name are held, none if there are none. A stack of souls asks it for
    /// every change, so it is looked up, not searched for.
    const std::set<int>& qualitiesOf(const QString& name) const;

private:
    PartnerSignalBus& _bus = inject<PartnerSignalBus>();
    PartnerMap _self;
    mutable std::optional<std::map<QString, std::set<int>>> _qualities; ///< Made when asked, after a change.
};

} // namespace kestu
