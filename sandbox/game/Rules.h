#pragma once

#include "gameModule/models/ItemVO.h"
#include "platform/Strings.h"
#include "utils/PartnerStats.h"

namespace kestu::sandbox {

/// An amount of one item template. Currencies are items too.
struct Goods {
    int tpl = 0;
    std::int64_t count = 0;
};

/// Reads "tpl=count,tpl=count" and "tpl=count=tpl=count" alike, leaving out pairs with a 0.
std::vector<Goods> goodsIn(const Cell& cell);

std::vector<Goods> times(std::vector<Goods> goods, int factor);

/// The template of the item that is called so, or 0.
int itemNamed(const ConfigTables& tables, const QString& name);

/// The character template that a soul composes, by way of the partner's card.
int characterOf(const ConfigTables& tables, const Row& soul);

/// The team experience at which a level starts.
int expOfLevel(int level);

/// Equipment and pets are single pieces with attributes of their own; everything else has one stack per template.
bool stacks(const Row& item);

/// Whether a partner's level and profession let it wear an item.
bool fits(const Row& item, const Row& character, int level);

/// How many strengthening rows an item's quality allows.
int strengtheningLimit(const Row& item);

/// How many souls of a template make a partner.
int soulsNeeded(const Row& soul);

/// A partner's combat power: its statistics weighed as equipment's are, with its pet and its skills.
int powerOf(const ConfigTables& tables, const SocketPartnerVO& partner, const PartnerStats& stats,
            const std::vector<const SocketItemVO*>& worn);

/// Ends a request with a message to its sender; see `Player::attempt`.
class Refusal : public Error {
public:
    using Error::Error;
};

template <class... Pieces>
[[noreturn]] void refuse(const Pieces&... pieces) {
    throw Refusal(pieces...);
}

template <class... Pieces>
void require(bool condition, const Pieces&... otherwise) {
    if (!condition)
        refuse(otherwise...);
}

/// What a player has done that goals and orders count.
enum class Deed {
    LoggedIn,
    SpentGold,
    EarnedSilver,
    Bought,
    Used,
    Sold,
    WonStage,
    WonEliteStage,
    WonHangUpFight,
    TookSeat,
    FinishedOrder,
    GainedPartner,
    FedPartner,
    AscendedPartner,
    Strengthened,
    Resolved,
    DrewSkill,
    UpgradedSkill,
    LearnedFormation,
    CompoundedBead,
    TrainedPet,
    UpgradedPet,
    FoughtInArena,
    WonInArena,
    FoughtInHeaven,
    WonInHeaven,
    FoughtInInferno,
    WonInInferno,
    Plundered,
    WonPlunder,
    FedBeast,
    AddedFriend,
    GaveFlowers,
    Sparred,
    Chatted,
    Recruited,
    Refined,
    SpunWheel,
    SignedIn,
};

/// A deed as the features hear of it.
struct Event {
    Deed deed;
    std::int64_t count = 1;
    int subject = 0; ///< The stage, template or player that it concerned, if any.
};

} // namespace kestu::sandbox
