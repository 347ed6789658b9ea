/*
 * Keeps the roster current and announces changes to it. An index from name to held qualities is
 * dropped when partners are added, removed or cleared, and rebuilt at the next question.
 */
#include "gameModule/models/PartnerModel.h"

namespace kestu {

void PartnerModel::setPartner(const Ref<PartnerVO>& pVO) {
    _self.add(pVO->id, pVO);
    _qualities.reset();
}

void PartnerModel::clear() {
    _self.clear();
    _qualities.reset();
}

const std::set<int>& PartnerModel::qualitiesOf(const QString& name) const {
    if (!_qualities) {
        _qualities.emplace();
        for (const Ref<PartnerVO>& partner : _self.values())
            (*_qualities)[partner->hbmc()].insert(partner->hbjgwpz());
    }
    // Static, because the result is a reference that must outlive the call.
    static const std::set<int> none;
    const auto found = _qualities->find(name);
    return found == _qualities->end() ? none : found->second;
}

void PartnerModel::recive(const Ref<PartnerVO>& pVO) {
    // Fetched before `setPartner` files the new record, so that the two positions can be compared.
    // Sorting precedes the signal, so listeners see the final places.
    const Ref<PartnerVO> before = _self.get(pVO->id);
    setPartner(pVO);
    if (before && before->stat != pVO->stat)
        sort();
    _bus.updata.dispatch(pVO->id);
}

void PartnerModel::remove(const std::vector<int>& list) {
    _self.removeAll(list);
    _qualities.reset();
    _bus.remove.dispatch();
}

} // namespace kestu
