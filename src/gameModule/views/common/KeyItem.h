#pragma once

#include "commonModule/models/Table.h"
#include "core/ZDSocketPackage.h"
#include "platform/Callback.h"

namespace kestu {

/// The value of the second entry of a template's price list `dh`: its price in 元宝.
int goldPrice(const Row& item);

/// The value of the third entry: its price in prestige or a realm's currency, or the souls that a card takes.
int exchangePrice(const Row& item);

/// An item that unlocks something: it is used from the warehouse, or else bought and used at once.
class KeyItem {
public:
    /// Which of several stacks is used.
    enum Stack { First, Last };

    constexpr explicit KeyItem(int tpl, Stack stack = First) : _tpl(tpl), _stack(stack) {}

    QString name() const;
    int price() const;

    /// How many the warehouse holds now.
    std::int64_t count() const;

    /// The request that uses one if one is held now, and otherwise buys and uses one.
    ZDSocketSendBase useOrBuy() const;
    ZDSocketSendBase buyAndUse() const;

    /// Asks "购买并使用" or "取消", with the price written straight after `text`.
    void offer(const QString& title, const QString& text, Callback<> accepted) const;

private:
    int _tpl;
    Stack _stack;
};

} // namespace kestu
