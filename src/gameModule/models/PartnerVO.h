#pragma once

#include "commonModule/models/Table.h"
#include "commonModule/models/packets/SocketRecords.h"
#include "libs/utils/HashMap.h"
#include "platform/Object.h"

namespace kestu {

/// One partner of a team, with what its template says of it; id 0 is an empty seat. An update is a new record.
struct PartnerVO : SocketPartnerVO {
    PartnerVO() = default;
    explicit PartnerVO(SocketPartnerVO record);

    /// The row of the "characters" table.
    const Row& row() const;

    /// The name.
    QString hbmc() const { return row()["hbmc"].text(); }
    /// Quality, 1 to 7.
    int hbjgwpz() const { return row()["hbjgwpz"].number(); }
    /// The `Profession`.
    int hbzylx() const { return row()["hbzylx"].number(); }
    /// The category.
    int fl() const { return row()["fl"].number(); }
    int level() const;

    /// The figure's sprite set, and its height in pixels.
    int skin() const { return row()["gwxx"].number(); }
    int roleHeight() const { return row()["gwgd"].number(); }
    /// The sheet of the awakening's effect, or "0".
    QString superSkill() const { return row()["jxjntx"].text(); }

    QString deadSound() const { return row()["swyx"].text(); }
    QString underAttackSound() const { return row()["sgjhyx"].text(); }
    QString attackSound() const { return row()["gjyx"].text(); }
    QString linesSound() const { return row()["gjqyx"].text(); }

    QString toString() const;

    /// The roster's sort key, highest first: deployed, then quality, then category, then power.
    std::int64_t price = 0;

private:
    mutable Row _row;
    mutable int _rowTpl = 0;
};

/// Partners by id.
using PartnerMap = HashMap<int, Ref<PartnerVO>>;

/// Puts the partners in roster order; equals keep their places.
void sortRoster(PartnerMap& roster);

} // namespace kestu
