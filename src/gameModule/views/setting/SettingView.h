#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/views/setting/SettingViewSignalBus.h"

namespace kestu {

class SettingViewNotice;
class SettingViewPass;
class SettingViewSafety;
struct DBAccount;

/// How to reach the customer service.
class SettingViewService : public Object {
public:
    explicit SettingViewService(Ref<Clip> ui);

    void setVisible(bool visible) { _ui->setVisible(visible); }

private:
    Ref<Clip> _ui;
};

/// The settings window: the volume, the server's notices, help, and switching the account.
class SettingView : public ZDBaseView {
public:
    SettingView();

    /// Places the knob for a code of `SetModel::num`.
    void setSoundXY(int code);

    /// Hands the cached account to the panels.
    void showChangePW(const DBAccount& account);

    SettingViewSignalBus signals;

private:
    enum class Panel { Notice, Service, Password, Contact };

    void prepare() override;
    void prepareButtons();
    void showPanel(Panel panel);
    void placeKnob(double volume);
    void dragKnob();
    void releaseKnob();

    Ref<SettingViewNotice> _notice;
    Ref<SettingViewService> _service;
    Ref<SettingViewPass> _pass;
    Ref<SettingViewSafety> _safety;
    Ref<Node> _knob;
    Ref<Node> _track;
    double _volume = 0;
};

} // namespace kestu
