#pragma once

#include "commonModule/signals/CommonSignalBus.h"
#include "core/ZDBaseView.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Mediator.h"

namespace kestu {

/// The start-up screen: a bar and a tip while the base assets load.
class MainLoadingView : public ZDBaseView {
public:
    MainLoadingView();

    void start();
    void progress(double fraction);
    void end() { hide(); }

private:
    void prepare() override;
    void render() override;

    Ref<Node> _mask;
    double _defaultX = 0;
    double _fraction = 0;
};

class MainLoadingViewMediator : public Mediator<MainLoadingView> {
    void initialize() override;

    MainLoadingSignalBus& _signals = inject<MainLoadingSignalBus>();
};

/// A plain progress bar that needs no layout.
class RawLoadingView : public Container {
public:
    explicit RawLoadingView(Size screen);

    /// Ignores a fraction below 0.01 or above 1.
    void drawPercent(double fraction);

private:
    Ref<Bitmap> _bar;
};

} // namespace kestu
