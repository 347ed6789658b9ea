#pragma once

#include "gameModule/models/ItemVO.h"
#include "platform/display/Container.h"

namespace kestu {

/// An item in its quality's frame, centred on its origin, optionally with its name below.
class ItemIcon : public Container {
public:
    static constexpr double WIDTH = 82;

    explicit ItemIcon(Ref<ItemVO> iVO, Callback<Ref<ItemVO>> click_handler = {}, bool showName = true);

private:
    void build(const Image& strip);

    Ref<ItemVO> _iVO;
    Callback<Ref<ItemVO>> _click_handler;
    bool _showName;
};

} // namespace kestu
