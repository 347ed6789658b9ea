#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/signals/ShopSignalBuses.h"
#include "gameModule/views/shop/ShopViewSignalBus.h"

namespace kestu {

class ShopViewCA;
class ShopViewLG;
class ShopViewLJ;
class ShopViewZX;
class TabRow;

/// The shop's frame: five tabs over four panels, of which the mall serves two.
class ShopView : public ZDBaseView {
public:
    explicit ShopView(ShopStart start = ShopStart::Default);

    /// Selects the tab that the shop was opened for. Its panel asks for data, so somebody must be listening by then.
    void selectStartTab();
    void showGuide(int step);

    ShopViewCA& mall() const { return *_mall; }
    ShopViewZX& recruiting() const { return *_recruiting; }
    ShopViewLJ& refinery() const { return *_refinery; }
    ShopViewLG& wheel() const { return *_wheel; }

    ShopViewSignalBus signals;

private:
    void prepare() override;
    void selectTab(int tab);
    void close();

    ShopStart _start;
    Ref<TabRow> _tabs;
    Ref<ShopViewCA> _mall;
    Ref<ShopViewZX> _recruiting;
    Ref<ShopViewLJ> _refinery;
    Ref<ShopViewLG> _wheel;
};

} // namespace kestu
