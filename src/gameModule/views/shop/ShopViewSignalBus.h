#pragma once

#include "platform/Signal.h"

namespace kestu {

enum class RecruitPool { Heroes, Immortals };

/// What the refinery lists for shattering.
enum class ShatterKind { Souls, Partners };

/// Between the shop's panels and its mediator.
struct ShopViewSignalBus {
    Signal<> closeShopView;

    /// With the template and the count.
    Signal<int, int> buyShop;

    // The mall

    /// A goods is to be described.
    Signal<int> selectShop;

    /// Asks how many of these goods were bought, and which sections are on sale.
    Signal<std::vector<int>> shopRestList;
    Signal<> openVip;

    // Recruiting

    Signal<> showZX;

    /// With the number of draws, and whether it is the free one.
    Signal<RecruitPool, int, bool> zxns;
    Signal<> openPartner;
    Signal<> openZhenfa;

    // The refinery

    /// Asks for the candidates and the essence.
    Signal<> inquirePartner;
    Signal<ShatterKind> inquireHpHb;

    /// Asks for other candidates.
    Signal<> change;

    /// With the character template.
    Signal<int> refine;

    /// Shatters so many of the stack of souls with this id.
    Signal<int, int> exchange;

    /// Shatters the partner with this id.
    Signal<int> exchangeHb;

    /// Asks for the bag and the essence again.
    Signal<> inquire;

    /// A request to the treasury.
    Signal<int> refreshAddTaobao;

    // The wheel

    Signal<> showLG;

    /// Asks for a level set, 0 to 5.
    Signal<int> huan;
    Signal<> chou;
};

} // namespace kestu
