#pragma once

#include "commonModule/models/packets/ItemPackets.h"
#include "sandbox/game/Player.h"

// The steps of plain trading, for the features that claim some of packet 6 and add to it.

namespace kestu::sandbox {

/// What `count` of an item cost by its price list, for that kind of purchase. Refuses if it is not on offer so.
std::vector<Goods> priceOf(const Row& item, SocketSend6::ExType kind, int count = 1);

/// Refuses a purchase that the shop table's level or limit forbids. Of limited goods, counts it and sends the count.
void countPurchase(Player& player, int tpl, int count);

/// The whole of a plain purchase: `countPurchase`, then the payment, then the goods.
void buy(Player& player, const SocketSend6& request);

} // namespace kestu::sandbox
