/*
 * Fetches the portal's notices and shows them as a paged list of titles beside the text of the
 * chosen one. Showing the panel dispatches showNotice, whose answer calls getDB; the reply
 * rebuilds the list in receive. A click on a row travels through selectNotice to select, which
 * refills the rows.
 */
#include "gameModule/views/setting/SettingViewNotice.h"

#include "commonModule/services/PlatformService.h"
#include "commonModule/services/PortalReply.h"
#include "gameModule/views/common/SteppedStrip.h"
#include "libs/services/database/DBAccount.h"
#include "libs/utils/MCButton.h"
#include "platform/Numbers.h"
#include "platform/display/TextField.h"

namespace kestu {
BtnItem::BtnItem(Ref<Clip> ui, SettingViewSignalBus& signals) : _ui(std::move(ui)) {
    _ui->setHandCursor(true);
    // The dispatch gets its own reference, because select refills the rows meanwhile and setData
    // then replaces this row's _notice.
    _ui->click.add({this, [this, &signals] { signals.selectNotice.dispatch(Ref<Notice>(_notice)); }});
}

void BtnItem::setData(Ref<Notice> notice, bool selected) {
    _notice = std::move(notice);
    // Frame 2 marks the selected title, frame 1 the others.
    _ui->gotoAndStop(selected ? 2 : 1);
    _ui->text("txt_name")->setText(_notice->title);
}

SettingViewNotice::SettingViewNotice(Ref<Clip> ui, SettingViewSignalBus& signals)
    : _ui(std::move(ui)), _signals(signals) {
    const SteppedStrip::Options paging{.axis = Axis::Vertical,
                                       .pageLength = 80,
                                       .cellName = "btn_",
                                       .previous = _ui->node("btn_up"),
                                       .next = _ui->node("btn_down"),
                                       .perPage = 5,
                                       .onLastPage = 4};
    _list = own<SteppedStrip>(_ui->clip("panel/pages"), paging, Callback<int, int>{this, &SettingViewNotice::fillRow});
    _list->followDrags(_ui->node("panel"));
    // _rows keeps the order of the strip's cells, so fillRow can use the row number as an index.
    for (const Ref<Clip>& row : _list->cells())
        _rows.push_back(own<BtnItem>(row, signals));
    addButton(this, _ui->clip("btn_close"), [this] { setVisible(false); });
    signals.selectNotice.add({this, &SettingViewNotice::select});

    // The inner panel stays hidden until a readable reply has arrived.
    _ui->node("panel")->hide();
    _ui->hide();
}

void SettingViewNotice::setVisible(bool visible) {
    _ui->setVisible(visible);
    if (visible)
        _signals.showNotice.dispatch();
}

void SettingViewNotice::getDB(const DBAccount& account) {
    PlatformService::getInstance().getNotice(account.last_id, {.complete = {this, &SettingViewNotice::receive}});
}

void SettingViewNotice::receive(const QString& text) {
    const std::optional<PortalReply> reply = PortalReply::parse(text);
    // An unreadable reply leaves the former list standing.
    if (!reply)
        return;
    _notices.clear();
    for (const PortalReply& entry : reply->list("info"))
        _notices.push_back(make<Notice>(Notice{entry.text("title"), entry.text("content")}));

    _list->reset(sizeOf(_notices));
    _ui->node("panel")->show();
    // Only the first filled list opens a notice by itself. Later replies keep the one being read,
    // which _selected holds even after _notices has been cleared.
    if (!_selected && !_notices.empty())
        select(_notices.front());
}

void SettingViewNotice::fillRow(int row, int index) {
    _rows[row]->setData(_notices[index], _notices[index] == _selected);
}

void SettingViewNotice::select(const Ref<Notice>& notice) {
    _selected = notice;
    _ui->text("txt_title")->setText(notice->title);
    _ui->text("txt_notice")->setHtml(notice->content);
    // The selected mark is worked out in fillRow, so the rows must be filled again to move it.
    _list->refill();
}

} // namespace kestu
