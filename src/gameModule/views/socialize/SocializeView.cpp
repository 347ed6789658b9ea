/*
 * Runs the social centre: tabs of mails and fight reports, friends, enemies, and a panel for
 * finding new friends. prepare builds the panels, setData supplies the mail model that start and
 * refresh read, and start fills the unread counts and opens the first tab. From then on a tab
 * press travels through the tabbar_check signal to refresh, which hides the lists and shows the
 * one wanted. The paged lists share one pair of arrows, so at most one of them is shown at a time.
 */
#include "gameModule/views/socialize/SocializeView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/services/OperateSoundPlay.h"
#include "gameModule/views/common/Figures.h"
#include "gameModule/views/common/SteppedStrip.h"
#include "gameModule/views/socialize/SocializeRows.h"
#include "libs/utils/MCButton.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

struct Paging {
    int pageSize;
    double pageHeight;
};

// Mails and enemies page by 480 with four rows, friends by 340 with three.
constexpr Paging FullPage{4, 480};
constexpr Paging FriendsPage{3, 340};
constexpr int RecommendedRows = 4;

// The position here is the number in the clip's name, so tabbar_4 is Friends. AddFriend has no
// button, and while it is open no toggle is checked.
constexpr std::array TabsWithButtons{SocialTab::SystemMail, SocialTab::PlunderMail, SocialTab::DungeonMail,
                                     SocialTab::ArenaMail,  SocialTab::Friends,     SocialTab::Enemies};

// Relies on each mail tab having a smaller value than Friends.
bool isMailTab(SocialTab tab) {
    return tab < SocialTab::Friends;
}

/// The one of `records` that has the same id, or else the record itself.
template <class Record>
Ref<Record> newest(const Ref<Record>& record, const std::vector<Ref<Record>>& records) {
    // A null record skips the search and comes back as null, instead of being read for its id.
    const auto found = record ? std::ranges::find(records, record->id, &Record::id) : records.end();
    return found == records.end() ? record : *found;
}

} // namespace

/// A tab's toggle, with the count of its unread mails.
class SocializeView::Tabbtn : public Object {
public:
    Tabbtn(Ref<Clip> ui, SocialTab ownTab, SocializeViewSignalBus& signals) : tab(ownTab), _ui(std::move(ui)) {
        // The press only announces the tab; refresh then sets the checks of all the toggles.
        const auto pressed = [this, &signals] { signals.tabbar_check.dispatch(tab); };
        _toggle = own<MCToggle>(_ui->clip("btn_tab"), Callback<bool>{this, pressed});
    }

    void setSelected(bool selected) { _toggle->setCheck(selected); }

    void setCount(std::int64_t count) {
        _ui->text("txt_count")->setText(count);
        for (const char* part : {"txt_count", "_countBorder"})
            _ui->node(part)->setVisible(count > 0);
    }

    const SocialTab tab;

private:
    Ref<Clip> _ui;
    Ref<MCToggle> _toggle;
};

/// A panel whose three pages of rows show a list of records.
template <class Row>
class SocializeView::RowList : public Object {
public:
    using Record = typename Row::Record;

    RowList(SocializeView& screen, const char* panel, const char* pages, Paging paging)
        : _panel(screen._ui->clip(panel)) {
        const SteppedStrip::Options options{.axis = Axis::Vertical,
                                            .pageLength = paging.pageHeight,
                                            .cellName = "item_",
                                            .previous = screen._ui->node("btn_up"),
                                            .next = screen._ui->node("btn_down"),
                                            .pageName = "page_",
                                            .perPage = paging.pageSize};
        _strip = own<SteppedStrip>(_panel->clip(pages), options, Callback<int, int>{this, &RowList::fill});
        // Rows are added in the order of the strip's cells, since fill finds a row by its cell's
        // number.
        for (const Ref<Clip>& row : _strip->cells())
            _rows.push_back(own<Row>(row, screen.signals));

        // A row is dragged by its ground, not by its buttons.
        DragGesture& drag = _strip->followDrags(refTo(*_panel->node(pages)->parent()));
        _panel->node(pages)->pointerDown.add(
            {this, [&drag](const PointerEvent& press) { drag.setEnabled(press.target->name().contains("item")); }});
    }

    void show(std::vector<Ref<Record>> entries) {
        // Replaced before the reset, because fill reads the entries by the indices the strip asks
        // for.
        _entries = std::move(entries);
        _panel->show();
        _strip->reset(sizeOf(_entries));
    }

    /// Also ends a slide or a drag under way, which would otherwise show its arrows over the next tab.
    void hide() {
        _strip->reset(0);
        _panel->hide();
    }

    /// Renews the records that are listed, and adds none.
    void update(const std::vector<Ref<Record>>& records) {
        // With ids 5 and 8 listed and records 8 and 9 given, 5 stays as it was, 8 is replaced and
        // 9 is left out.
        for (Ref<Record>& entry : _entries)
            entry = newest(entry, records);
        // A hidden list is not redrawn, as the next show brings its own entries.
        if (_panel->visible())
            _strip->refill();
    }

private:
    void fill(int row, int index) { _rows[row]->setData(_entries[index]); }

    Ref<Clip> _panel;
    Ref<SteppedStrip> _strip;
    std::vector<Ref<Row>> _rows;
    std::vector<Ref<Record>> _entries;
};

SocializeView::SocializeView(SocialTab tab) : ZDBaseView(AssetPathHelper::uiPath("sms")), _currtab(tab) {
    UIRole::PAUSE.dispatch();
}

void SocializeView::onDispose() {
    UIRole::PLAY.dispatch();
}

void SocializeView::prepare() {
    GameUtils::centerIt(*this);
    _gift = own<GiftPanel>(_ui->clip("panel_sh"), signals);
    signals.tabbar_check.add({this, &SocializeView::refresh});
    addButton(this, _ui->clip("btn_close"), &SocializeView::close);
    prepareAddPanel();

    _mails = own<RowList<FightItem>>(*this, "Panel_fight", "pages", FullPage);
    _enemies = own<RowList<EnemyItem>>(*this, "Panel_choudi", "pages", FullPage);
    _friends = own<RowList<FriendItem>>(*this, "Panel_friends", "fd_pages/pages", FriendsPage);
    for (const SocialTab tab : TabsWithButtons)
        _tabs.push_back(own<Tabbtn>(_ui->clip(concat("tabbar_", _tabs.size())), tab, signals));
}

void SocializeView::prepareAddPanel() {
    const Ref<Clip> panel = _ui->clip("Panel_addFriends");
    addButton(this, _ui->clip("Panel_friends/btn_addFriends"),
              [this] { signals.friendTake.dispatch(SocketSend44::Recommended, {}); });
    own<MCButton>(panel->clip("btn_change"), signals.tjHaoyou.relay(this));
    addButton(this, panel->clip("btn_search"), &SocializeView::search);
    for (int row = 0; row < RecommendedRows; ++row)
        _recommended.push_back(own<FriendAddItem>(panel->clip(concat("pages/item_", row)), signals));
}

void SocializeView::setData(const MailModel& mail, const GiftMeans& means, int vipLevel) {
    // The model is kept by address and read again at each refresh, so it must outlive its use
    // here.
    _mail = &mail;
    _goodwill = means.goodwill;
    _vipLevel = vipLevel;

    const std::vector<Ref<RelationVO>> friends = mail.relationList(SocialTab::Friends);
    // Friends and the gift panel are renewed at once, while mails and enemies are read from the
    // model at the next refresh.
    _friends->update(friends);
    // A recipient who is no longer among the friends keeps the last record known.
    _gift->refresh(newest(_gift->recipient(), friends), means);
}

void SocializeView::start() {
    const auto unread = [](const Ref<MailVO>& mail) { return mail->state != MailVO::Read; };
    // Counted before refresh, which sets the count of the opened tab to 0.
    for (const Ref<Tabbtn>& button : _tabs)
        button->setCount(std::ranges::count_if(_mail->mailList(button->tab), unread));
    refresh(_currtab);
    playSound(Sound::Click);
}

void SocializeView::refresh(SocialTab tab) {
    _currtab = tab;
    for (const Ref<Tabbtn>& button : _tabs) {
        button->setSelected(button->tab == tab);
        if (button->tab == tab)
            button->setCount(0);
    }
    const bool empty = _mail->mailList(tab).empty() && _mail->relationList(tab).empty();
    _ui->node("mc_zw")->setVisible(empty);
    _ui->node("Panel_friends/mc_zw")->setVisible(empty);

    // All the lists are hidden before one is shown, because hiding resets a strip and would
    // otherwise disturb the shared arrows of the list on view.
    _mails->hide();
    _friends->hide();
    _enemies->hide();
    _ui->node("Panel_addFriends")->setVisible(tab == SocialTab::AddFriend);
    if (isMailTab(tab))
        showMails();
    else if (tab == SocialTab::Friends)
        showFriends();
    else if (tab == SocialTab::Enemies)
        _enemies->show(_mail->relationList(tab));
    else
        showRecommended(_mail->tjHash());
}

void SocializeView::showMails() {
    // This is a copy, so handlers of setMailState can alter the model's list without upsetting the
    // loop. Each mail of the tab is announced, even one on a page not yet scrolled to.
    const std::vector<Ref<MailVO>> mails = _mail->mailList(_currtab);
    _mails->show(mails);
    for (const Ref<MailVO>& mail : mails)
        signals.setMailState.dispatch(mail->id);
}

void SocializeView::showFriends() {
    const std::vector<Ref<RelationVO>> friends = _mail->relationList(SocialTab::Friends);
    // A limit of 50 for the VIP level and 12 friends leave room for 38.
    const std::int64_t room = config().getVip(_vipLevel)["hysx"].number64() - sizeOf(friends);
    _ui->text("Panel_friends/txt_syz")->setText("我的善缘值：", GameUtils::setNumberText(_goodwill));
    _ui->text("Panel_friends/txt_fcount")->setText("你当前拥有", friends.size(), "位好友，还可添加", room, "位");
    _friends->show(friends);
}

void SocializeView::showRecommended(const MailModel::Relations& players) {
    // These rows are fixed and have no strip behind them, so the arrows would have nothing to
    // move.
    for (const char* arrow : {"btn_up", "btn_down"})
        _ui->node(arrow)->hide();
    for (int row = 0; row < RecommendedRows; ++row)
        _recommended[row]->setData(players.at(row));
}

void SocializeView::search() {
    constexpr QChar IdeographicSpace(0x3000);
    // Earlier results are cleared before the request, so that nothing shown in answer to it is
    // wiped.
    showRecommended({});
    QString name = _ui->text("Panel_addFriends/txt_searchName")->text();
    // Ordinary and ideographic spaces are dropped anywhere in the name, so 张 三 is sought as 张三,
    // while the field keeps what was typed.
    signals.friendTake.dispatch(SocketSend44::Search, name.remove(' ').remove(IdeographicSpace));
}

void SocializeView::close() {
    // From the panel for adding friends, closing only steps back to the friends tab.
    if (_currtab == SocialTab::AddFriend)
        return refresh(SocialTab::Friends);
    playSound(Sound::Close);
    dispose();
}

} // namespace kestu
