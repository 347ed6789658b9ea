#pragma once

#include "gameModule/models/CampModel.h"
#include "gameModule/models/ItemVO.h"

namespace kestu {

/// One of the six realms, known by its prestige currency.
struct Realm {
    const char* name = "";
    int currency = 0;

    /// The section of the shop table that its warehouse sells.
    int section() const { return currency - 3; }
};

/// In the order of the tiles, which is not that of the currencies.
inline constexpr std::array<Realm, 6> Realms{{{"天庭", Currency::Tianting},
                                              {"灵山", Currency::Lingshan},
                                              {"地府", Currency::Difu},
                                              {"龙宫", Currency::Longgong},
                                              {"妖窟", Currency::Yaoku},
                                              {"人间", Currency::Renjian}}};

/// How well a realm knows a player who has some amount of its prestige.
struct Standing {
    static Standing of(std::int64_t count);

    /// As "(1200/2000)".
    QString countText() const;
    std::uint32_t color() const;

    /// How full its bars are, from 0 to 1.
    double share() const;

    std::int64_t count = 0;
    const char* band = "";
    int bound = 0;

    /// The band's number from 1, which is also the frame of its bars.
    int frame = 0;
};

/// What the realms' screen shows. The maps are the models' own.
struct CampData {
    Standing standingIn(const Realm& realm) const;
    std::vector<CampTask> tasksOf(const Realm& realm) const;

    /// An order that the server has not listed is not begun.
    CampTaskVO progressOf(const CampTask& task) const;

    const ItemMap& prests;
    int facCom = 0;
    const HashMap<int, Ref<CampTaskVO>>& taskVO;
    std::vector<CampTask> taskList;
    const HashMap<int, int>& restHash;
};

/// The cells of a row of the "camp" table, which are read by position.
namespace OrderColumn {
enum : int { Name, Target, Terms, Stage };
}

/// The progress at which an order is done.
int needOf(const CampTask& task);

} // namespace kestu
