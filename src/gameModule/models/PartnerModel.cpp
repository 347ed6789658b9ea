#include "gameModule/models/PartnerModel.h"

namespace kestu {

void PartnerModel::recive(const Ref<PartnerVO>& pVO) {
    const Ref<PartnerVO> before = _self.get(pVO->id);
    setPartner(pVO);
    if (before && before->stat != pVO->stat)
        sort();
    _bus.updata.dispatch(pVO->id);
}

void PartnerModel::remove(const std::vector<int>& list) {
    for (const int id : list)
        _self.remove(id);
    _bus.remove.dispatch();
}

} // namespace kestu
