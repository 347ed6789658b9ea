/*
 * Shows the four beasts, each with its level, its experience and two altars, one for silver and
 * one for souls. prepare builds the altars, showRecord works out from the guild's record how many
 * offerings each still takes, and a press checks the player's means before it sends the offering.
 * A beast's index ties Beasts, both altar lists and the record's godUse and godExp together, so
 * their orders have to agree.
 */
#include "gameModule/views/faction/FactionViewGod.h"

#include "commonModule/views/PopupCreater.h"
#include "gameModule/models/ItemIds.h"
#include "gameModule/views/common/Figures.h"
#include "gameModule/views/common/KeyItem.h"
#include "libs/utils/MCButton.h"
#include "platform/Numbers.h"
#include "utils/GameUtils.h"
#include "utils/GuildRules.h"

namespace kestu {
namespace {

using GuildRules::Offerings;

struct Beast {
    /// In the names of its children in the layout.
    const char* suffix;
    int skin;
};

/// In the order of the record.
constexpr std::array<Beast, 4> Beasts = {{{"ql", 2005}, {"bh", 2004}, {"zq", 2002}, {"xw", 2003}}};

constexpr int SoulPrice = 50;

/// The picker offers only as many souls as cost half of the player's 元宝.
constexpr int GoldPerSoulOffered = 2 * SoulPrice;

} // namespace

// Frames count from 1, so none left shows frame 1 and three left show frame 4.
void FactionViewGod::Altar::showLeft(std::int64_t left) const {
    button->setUseable(left > 0);
    count->gotoAndStop(static_cast<int>(left + 1));
}

void FactionViewGod::prepare() {
    GameUtils::centerIt(*this);
    addTabs(FactionTab::God);
    for (int beast = 0; beast < sizeOf(Beasts); ++beast) {
        const char* suffix = Beasts[beast].suffix;
        const auto altar = [&](const char* kind, auto press) {
            // The two lists grow in turn, so their sizes added up give the next unused hold: 0 and
            // 1 for the first beast, 6 and 7 for the last. The eight holds are then used up; a
            // fifth beast would make at() throw until the array in the header grows too.
            AnswerHold& hold = _offerings.at(_silverAltars.size() + _soulAltars.size());
            return Altar{addButton(this, _ui->clip(concat("b_", kind, "_", suffix)), hold.guard(this, press)),
                         _ui->clip(concat(kind, "_", suffix, "_num"))};
        };
        _silverAltars.push_back(altar("yl", [this, beast] { offerSilver(beast); }));
        _soulAltars.push_back(altar("jp", [this, beast] { offerSoul(beast); }));

        Lease<UIRole> figure = pool().create_ui_role(*_ui->clip(concat(suffix, "_figure")));
        figure->commission(Beasts[beast].skin, {}, beast < sizeOf(Beasts) / 2 ? Facing::Right : Facing::Left);
        figure.detach();
    }
}

// The figures given here replace the held ones, including silver that offerSilver has already
// taken off.
void FactionViewGod::currencyUpdata(std::int64_t gold, std::int64_t silver) {
    _gold = gold;
    _silver = silver;
}

void FactionViewGod::showRecord() {
    const Offerings allowed = Offerings::allowedAt(_record->renown());
    for (int beast = 0; beast < sizeOf(Beasts); ++beast) {
        const Offerings made = Offerings::of(_record->godUse[beast]);
        showGrowth(Beasts[beast].suffix, _record->godExp[beast]);
        _silverAltars[beast].showLeft(allowed.silver - made.silver);
        _soulAltars[beast].showLeft(allowed.souls - made.souls);
    }
}

// The bar covers the present level only. If a level began at 1000 and the next at 3000, a total of
// 1500 would read 500/2000 and fill a quarter of the bar. The span is a divisor, so
// expOfBeastLevel has to rise from each level to the next.
void FactionViewGod::showGrowth(const char* suffix, int exp) {
    const int level = GuildRules::beastLevel(exp);
    const std::int64_t start = GuildRules::expOfBeastLevel(level);
    const std::int64_t gained = std::max<std::int64_t>(exp - start, 0);
    const std::int64_t span = GuildRules::expOfBeastLevel(level + 1) - start;
    _ui->text(concat("t_levev_", suffix))->setText(level);
    _ui->text(concat("t_bonuses_", suffix))->setText(level, "%");

    const Ref<Clip> progress = _ui->clip(concat(suffix, "_exp"));
    progress->node("mc_exp")->setScaleX(static_cast<double>(gained) / static_cast<double>(span));
    for (const char* name : {"t_exp", "t_exps"})
        progress->text(name)->setText(gained, "/", span);
}

void FactionViewGod::offerSilver(int beast) {
    if (_silver < GuildRules::OfferingSilver)
        return popups().info("银两不足10万，无法贡献");

    // Counted at once, so that a second tap before the server's answer is judged by what is left.
    _silver -= GuildRules::OfferingSilver;
    offer(beast, SocketSend40::PayWithSilver);
}

// A soul in the bag is offered at once; without one the player is asked to buy. With 1250 gold the
// limit is 1250 / 100 = 12 souls, which cost 600; below 100 gold it is 0.
void FactionViewGod::offerSoul(int beast) {
    if (KeyItem(Item::BeastSoul).count() > 0)
        return offer(beast, SocketSend40::PayWithSoul);
    const int limit = static_cast<int>(_gold / GoldPerSoulOffered);
    popups().buy({.title = "购买兽魂", .id = Item::BeastSoul, .price = SoulPrice, .limit = limit},
                 signals.buyItem.relay(this));
}

// Beasts count from 0 in this view but from 1 in offeringTo.
void FactionViewGod::offer(int beast, SocketSend40::Payment payment) {
    signals.factionHandle.dispatch({SocketSend40::offeringTo(beast + 1), _factionName, {payment}});
}

} // namespace kestu
