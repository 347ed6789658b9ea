/*
 * Shows long lists through three pages of row clips that are refilled as the strip turns, once for
 * the cached accounts and once for the servers. A new list or a turned page leads to refresh(),
 * which gives fill() the index for the topmost row. A row keeps a copy of its entry and hands it
 * over when tapped. A pick goes out on the signal bus first; then the panel hides and opens the
 * one it goes back to.
 */
#include "enterModule/views/login/normal/ListPanels.h"

#include "commonModule/services/OperateSoundPlay.h"
#include "gameModule/views/common/Dragging.h"
#include "libs/utils/MCButton.h"
#include "platform/Numbers.h"
#include "platform/display/TextField.h"

namespace kestu {
namespace {

using Bus = EnterViewSignalBus;

constexpr int PageClips = 3;
constexpr Millis SlideTime = 500;

} // namespace

// Nothing in this constructor may call refresh(): fill() is still pure virtual here, and the
// subclass has not built its rows yet.
PagedPanel::PagedPanel(Ref<Clip> view, const List& list) : _view(std::move(view)), _list(list) {
    _view->hide();
    const Ref<Node> pages = _view->node(list.name);
    _strip = own<PagedStrip>(pages, pages,
                             PagedStrip::Options{.axis = Axis::Vertical,
                                                 .step = list.pageHeight,
                                                 .threshold = 0,
                                                 .seconds = SlideTime / 1000.0,
                                                 .recycles = true,
                                                 .locksInput = true});
    _strip->turned.add({this, &PagedPanel::refresh});
    // These lists sound even when they only snap back.
    const Callback<> sound{this, [] { playSound(Sound::SwitchPage); }};
    // The delay equals the length of the slide, so the sound comes when the page has settled.
    _strip->gesture().released.add({this, [sound] { callLater(SlideTime, sound); }});
}

std::vector<Ref<Clip>> PagedPanel::rowClips() const {
    std::vector<Ref<Clip>> rows;
    // With three rows a page, i = 4 gives accountMC/page1/btn_account1. The order from the top
    // matters, since fill() counts its index up row by row.
    for (int i = 0; i < PageClips * _list.rowsPerPage; ++i)
        rows.push_back(
            _view->clip(concat(_list.name, "/page", i / _list.rowsPerPage, "/", _list.row, i % _list.rowsPerPage)));
    return rows;
}

void PagedPanel::setLength(int length) {
    _length = length;
    refresh();
}

void PagedPanel::refresh() {
    // Rounds up: 7 entries at 3 a page make 3 pages.
    const int pages = (_length + _list.rowsPerPage - 1) / _list.rowsPerPage;
    _strip->setPageCount(std::max(pages, _strip->page() + 1));
    // The middle page is the one shown, so the rows start a page earlier. With 3 rows a page,
    // fill(-3) on page 0 puts entry 0 in the fourth row, and fill(3) on page 2 puts entry 6 there.
    fill((_strip->page() - 1) * _list.rowsPerPage);
}

SwicthItem::SwicthItem(Ref<Clip> view, Callback<DBAccount> picked)
    : _view(std::move(view)), _name(_view->text("txt_username")) {
    _view->hide();
    addButton(this, _view->clip("btn_delete"), [this] { NormalLoginViewSwitch::deleteUser(_account.uid); });

    const Ref<Container> clickArea = _view->add<Container>();
    clickArea->setName("account");
    // The name moves into a click area of its own, apart from the delete button, so that deleting
    // doesn't count as a pick.
    clickArea->addChild(_name);
    clickArea->setMouseChildren(false);
    clickArea->setHandCursor(true);
    // The account is read at the tap, since setData() gives the row another one when a page turns.
    clickArea->click.add({this, [this, picked] { picked(_account); }});
}

void SwicthItem::setData(const DBAccount& account) {
    _account = account;
    _name->setText(account.name);
    _view->setVisible(!account.name.isEmpty());
}

NormalLoginViewSwitch::NormalLoginViewSwitch(Ref<Clip> view)
    : PagedPanel(std::move(view), {.name = "accountMC", .row = "btn_account", .rowsPerPage = 3, .pageHeight = 212}) {
    for (const Ref<Clip>& row : rowClips())
        _rows.push_back(own<SwicthItem>(row, Callback<DBAccount>{this, &NormalLoginViewSwitch::pick}));
    addButton(this, _view->clip("btn_back"), &NormalLoginViewSwitch::leave);
    Bus::doOpenSwitch.add({this, [this] { _view->show(); }});
    Bus::reciveCacheAccountList.add({this, &NormalLoginViewSwitch::setAccounts});
}

void NormalLoginViewSwitch::setAccounts(const std::vector<DBAccount>& accounts) {
    // This has to come before setLength(), which refills the rows from _accounts at once. If the
    // list becomes empty while the panel is open, nothing is left to pick and the quick login
    // returns.
    _accounts = accounts;
    _view->node("accountMC")->setVisible(!accounts.empty());
    setLength(sizeOf(accounts));
    if (accounts.empty() && _view->visible())
        leave();
}

void NormalLoginViewSwitch::fill(int first) {
    for (const Ref<SwicthItem>& row : _rows)
        row->setData(elementAt(_accounts, first++));
}

void NormalLoginViewSwitch::pick(const DBAccount& account) {
    // A new record, so that it is the one used last.
    DBAccount chosen{.uid = account.uid, .name = account.name, .password = account.password};
    chosen.setLastServer({account.last_id, account.last_name, account.last_ip, account.last_port, account.last_stat});
    // Storing sends the whole list back to setAccounts(), which refills the rows. The chosen
    // record is a separate copy, so that doesn't touch it.
    Bus::insertCacheAccount.dispatch(chosen);
    leave();
}

void NormalLoginViewSwitch::leave() {
    _view->hide();
    Bus::doOpenCelerity.dispatch();
}

ServerItem::ServerItem(Ref<Clip> view, Callback<ServerEntry> picked) : _view(std::move(view)) {
    _view->hide();
    _view->node("server_item")->setHandCursor(true);
    _view->click.add({this, [this, picked] { picked(_server); }});
}

// The entry is copied, so the pointer has to be valid only during the call. Null hides the row and
// resets its entry.
void ServerItem::setData(const ServerEntry* server) {
    _view->setVisible(server != nullptr);
    _server = server ? *server : ServerEntry();
    _view->text("txt_server_name")->setText(_server.name);
}

NormalLoginViewServer::NormalLoginViewServer(Ref<Clip> view)
    : PagedPanel(std::move(view), {.name = "serverList", .row = "btn_server", .rowsPerPage = 4, .pageHeight = 320}) {
    for (const Ref<Clip>& row : rowClips())
        _rows.push_back(own<ServerItem>(row, Callback<ServerEntry>{this, &NormalLoginViewServer::pick}));
    addButton(this, _view->clip("btn_back"), &NormalLoginViewServer::leave);
    Bus::doOpenServer.add({this, &NormalLoginViewServer::open});
    Bus::reciveServerList.add({this, &NormalLoginViewServer::setServers});
}

// Two panels lead here, and leave() needs the opener to return to the right one.
void NormalLoginViewServer::open(Bus::Opener opener) {
    _opener = opener;
    _view->show();
}

void NormalLoginViewServer::setServers(const std::vector<ServerEntry>& servers) {
    _servers = servers;
    setLength(sizeOf(servers));
}

void NormalLoginViewServer::fill(int first) {
    for (int index = first; const Ref<ServerItem>& row : _rows) {
        // Rows before the first server and after the last get null. With 5 servers on page 1,
        // first is 0, and the 12 rows show entries 0 to 4 and then nothing.
        row->setData(index >= 0 && index < sizeOf(_servers) ? &_servers[index] : nullptr);
        ++index;
    }
}

void NormalLoginViewServer::pick(const ServerEntry& server) {
    Bus::changeCurrentServer.dispatch(server);
    leave();
}

void NormalLoginViewServer::leave() {
    _view->hide();
    // Keep leaves the typed name and password in the form, which a detour to the picker must not
    // clear.
    if (_opener == Bus::Opener::Login)
        Bus::doOpenLogin.dispatch(Bus::LoginForm::Keep);
    else
        Bus::doOpenCelerity.dispatch();
}

} // namespace kestu
