#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/views/signin/SignInViewSignalBus.h"

namespace kestu {

class SignInViewNormal;
class TabRow;
struct SocketRecive0;

/// The gifts for signing in each day, for the first five login days and for the time spent online.
class SignInView : public ZDBaseView {
public:
    SignInView();

    /// The first state opens a tab; later ones show when a tab is next opened.
    void refreshView(const SocketSigninVO& state);
    void showInfo(const SocketRecive0& counts);
    void showGuide(int step);

    SignInViewSignalBus signals;

private:
    void prepare() override;
    Clip& tab(SignInTab which) const;

    /// With two tabs, the login days stand in the daily tab's place.
    void arrangeTabs(bool three);
    void setBtnAndUI(SignInTab which);
    void close();

    Ref<TabRow> _tabs;
    Ref<SignInViewNormal> _rows;
    std::optional<SocketSigninVO> _state;

    /// As the layout has them.
    double _barX = 0;
    double _loginDaysX = 0;
};

} // namespace kestu
