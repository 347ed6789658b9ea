#pragma once

#include "gameModule/views/setting/SettingViewSignalBus.h"
#include "platform/display/Clip.h"

namespace kestu {

class SteppedStrip;
struct DBAccount;

/// One title in the list of notices.
class BtnItem : public Object {
public:
    BtnItem(Ref<Clip> ui, SettingViewSignalBus& signals);

    void setData(Ref<Notice> notice, bool selected);

private:
    Ref<Clip> _ui;
    Ref<Notice> _notice;
};

/// The server's notices: their titles in a list, and the chosen one beside it.
class SettingViewNotice : public Object {
public:
    SettingViewNotice(Ref<Clip> ui, SettingViewSignalBus& signals);

    void setVisible(bool visible);

    /// Fetches the notices of the account's last server.
    void getDB(const DBAccount& account);

private:
    void receive(const QString& text);
    void fillRow(int row, int index);
    void select(const Ref<Notice>& notice);

    Ref<Clip> _ui;
    SettingViewSignalBus& _signals;
    Ref<SteppedStrip> _list;
    std::vector<Ref<BtnItem>> _rows;
    std::vector<Ref<Notice>> _notices;
    Ref<Notice> _selected;
};

} // namespace kestu
