#pragma once

#include "enterModule/signals/EnterViewSignalBus.h"
#include "platform/display/Clip.h"

namespace kestu {

class PagedStrip;

/// A hidden panel whose list is dragged up and down, a page at a time. The list holds the page shown between its two
/// neighbours.
class PagedPanel : public Object {
protected:
    struct List {
        const char* name;
        /// The rows' names are this and their number on the page.
        const char* row;
        int rowsPerPage;
        double pageHeight;
    };

    PagedPanel(Ref<Clip> view, const List& list);

    /// The rows of the three pages, from the top.
    std::vector<Ref<Clip>> rowClips() const;

    /// The page shown stays, even if it is empty now.
    void setLength(int length);

    /// Fills the rows, of which the first has that index in the list. It is negative on the first page.
    virtual void fill(int first) = 0;

    const Ref<Clip> _view;

private:
    void refresh();

    List _list;
    Ref<PagedStrip> _strip;
    int _length = 0;
};

/// A row of the account switcher. One without a name stays hidden.
class SwicthItem : public Object {
public:
    SwicthItem(Ref<Clip> view, Callback<DBAccount> picked);
    void setData(const DBAccount& account);

private:
    Ref<Clip> _view;
    Ref<TextField> _name;
    DBAccount _account;
};

/// Picks one of the cached accounts, or deletes one.
class NormalLoginViewSwitch : public PagedPanel {
public:
    explicit NormalLoginViewSwitch(Ref<Clip> view);

    static void deleteUser(int uid) { EnterViewSignalBus::deleteCacheAccount.dispatch(uid); }

private:
    void setAccounts(const std::vector<DBAccount>& accounts);
    void fill(int first) override;
    void pick(const DBAccount& account);
    void leave();

    std::vector<DBAccount> _accounts;
    std::vector<Ref<SwicthItem>> _rows;
};

/// A row of the server picker. One without a server stays hidden.
class ServerItem : public Object {
public:
    ServerItem(Ref<Clip> view, Callback<ServerEntry> picked);
    void setData(const ServerEntry* server);

private:
    Ref<Clip> _view;
    ServerEntry _server;
};

/// Picks the server of the account in use.
class NormalLoginViewServer : public PagedPanel {
public:
    explicit NormalLoginViewServer(Ref<Clip> view);

private:
    void open(EnterViewSignalBus::Opener opener);
    void setServers(const std::vector<ServerEntry>& servers);
    void fill(int first) override;
    void pick(const ServerEntry& server);
    void leave();

    std::vector<ServerEntry> _servers;
    std::vector<Ref<ServerItem>> _rows;
    EnterViewSignalBus::Opener _opener = EnterViewSignalBus::Opener::Celerity;
};

} // namespace kestu
