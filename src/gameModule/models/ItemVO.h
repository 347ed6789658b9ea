#pragma once

#include "commonModule/models/ConfigModel.h"
#include "commonModule/models/packets/SocketRecords.h"
#include "gameModule/models/ItemIds.h"
#include "gameModule/models/PartnerVO.h"

namespace kestu {

/// What an attribute word packs.
struct Attribute {
    static constexpr int Scale = 10'000'000;

    static constexpr Attribute of(int word) { return {word / Scale, word % Scale}; }
    constexpr int word() const { return id * Scale + value; }

    int id = 0; ///< A key of the "specifications" table.
    int value = 0;
};

/// The combat power of a piece of equipment or a pet; 0 for any other item.
int equipmentPower(const SocketItemVO& item, const ConfigTables& tables = config());

/// One stack of an item, with what its template says of it. An update is a new record.
struct ItemVO : SocketItemVO {
    ItemVO() = default;
    explicit ItemVO(SocketItemVO record);

    /// A stack that nobody owns, such as a reward on show.
    static Ref<ItemVO> ofTemplate(int tpl, int count = 0);

    /// The row of the "items" table.
    const Row& row() const;

    QString name() const { return row()["djmc"].text(); }
    int type() const { return row()["djlx"].number(); }
    /// Quality, 1 to 7.
    int pz() const { return row()["pz"].number(); }
    /// The level needed to use it.
    int sydj() const { return row()["sydj"].number(); }
    int imageKey() const { return row()["iconid"].number(); }
    /// The power shown for the template.
    QString zlz() const { return row()["zlz"].text(); }
    /// The kind, in words.
    QString sx() const { return row()["djsx"].text(); }
    /// The place in bag order.
    int px() const { return row()["bgpxgz"].number(); }

    /// The element, 1 to 5.
    int pet_type() const { return row()["djzbsm"].number(); }
    int pet_level() const { return sizeOf(rein_att) + 1; }
    /// The five element defences of one level.
    Cells pet_base_defs() const { return row()["sxfy"].fields(); }
    /// For each attack slot: its word, its attribute id, and the least and most it can be trained to.
    const std::vector<int>& pet_atks() const { return base_att; }
    std::vector<int> pet_atks_order() const;
    std::vector<std::pair<int, int>> pet_atk_interval() const;
    QString pet_master(const PartnerMap& roster) const;

    int zl = 0;                 ///< Combat power.
    std::int64_t soulPrice = 0; ///< The sort keys of souls and of equipment; the best is the highest.
    std::int64_t equipPrice = 0;
    bool compound = false; ///< Whether these souls suffice for a partner who is not yet owned.

private:
    mutable Row _row;
    mutable int _rowTpl = 0;
};

/// Items by id.
using ItemMap = HashMap<int, Ref<ItemVO>>;

std::vector<Ref<ItemVO>> makeItems(const std::vector<SocketItemVO>& records);

} // namespace kestu
