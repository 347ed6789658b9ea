#pragma once

#include "gameModule/views/bag/BagStock.h"
#include "gameModule/views/bag/BagViewSignalBus.h"
#include "gameModule/views/common/AnswerHold.h"
#include "platform/display/Clip.h"

namespace kestu {

/// The bag's two rows of action buttons: what each refuses, asks and sends. A confirmation acts on the items that
/// were chosen when it opened.
class BagViewActions : public Object {
public:
    BagViewActions(const Clip& ui, const BagList& list, BagStock stock, BagViewSignalBus& signals);

    /// Shows the row of a tab.
    void setTab(BagTab tab);

    /// Deposits the chosen items.
    void deposit();

    /// An open confirmation will do nothing.
    void abandon() { _action.reset(); }

    /// A confirmation was declined.
    Signal<> cancelled;

    /// An item whose last unit is being used up has been taken out of the warehouse ahead of the server's reply.
    Signal<> dropped;

    Signal<> renaming;

private:
    struct Action;

    void sell();
    void sellAll();
    void store(const ItemList& items);
    void strengthen();
    void resolve();
    void use();
    void equip(const ItemVO& item);

    /// These say why not.
    bool accepts(const Action& action, const ItemList& items) const;
    static bool hasAny(const Action& action, const ItemList& items);

    void confirm(const QString& question, std::function<void()> execute);
    void sendSale(const ItemList& items);
    void dropLastUnit(const ItemVO& item);

    const BagList& _list;
    BagStock _stock;
    BagViewSignalBus& _signals;
    Ref<Clip> _hookBagRow;
    Ref<Clip> _warehouseRow;
    BagTab _tab = BagTab::HookBag;
    Scope _action;

    /// Selling, storing, resolving and using spend what the list shows.
    AnswerHold _presses;
};

} // namespace kestu
