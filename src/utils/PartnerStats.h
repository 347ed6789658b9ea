#pragma once

#include "commonModule/models/ConfigModel.h"
#include "commonModule/models/packets/SocketRecords.h"
#include "utils/FormulaHelper.h"

#include <map>
#include <span>

namespace kestu {

/// A partner's statistics. The server sends none of them: both ends work them out from the tables.
struct PartnerStats {
    int level = 0;
    int con = 0;
    int power = 0;
    int agi = 0;
    int zl = 0;
    int savvy = 0;
    int hp = 0;
    int mp = 0; ///< Rage regeneration.
    AttackRange physicalAttack;
    AttackRange magicAttack;
    int physicalDefence = 0;
    int magicDefence = 0;

    // In percent.
    double ignoreDodge = 0;
    double dodge = 0;
    double crit = 0;
    double resilience = 0;
    double critDamage = 0;

    int deadly = 0;
    int luck = 0;
};

/// Works out the statistics of one team's partners.
class PartnerCalculator {
public:
    /// The guardian beasts raise magic attack, physical attack, magic defence and physical defence, in percent.
    using BeastLevels = std::array<int, 4>;

    explicit PartnerCalculator(const ConfigTables& tables = config()) : _tables(tables) {}

    /// Takes the team bonus of the form with this avatar id. An avatar that is no form changes nothing.
    void playerAva(int avatarId);
    void factionInfo(const BeastLevels& levels) { _beasts = levels; }

    /// Of `items`, only those that the partner wears count.
    PartnerStats calculate(const SocketPartnerVO& partner, std::span<const SocketItemVO* const> items) const;

private:
    /// What one source adds, by the attribute's name.
    class Bonuses {
    public:
        void add(const Row& attribute, double value);
        Bonus operator[](const QString& name) const;

    private:
        struct Sum {
            int flat = 0;
            int points = 0;
        };

        std::map<QString, Sum> _sums;
    };

    Bonuses calculateEquip(int partnerId, std::span<const SocketItemVO* const> items) const;
    Bonuses calculateSkill(const SocketPartnerVO& partner) const;
    Bonuses calculateAva() const;

    const ConfigTables& _tables;
    Cells _formBonus;
    BeastLevels _beasts{};
};

} // namespace kestu
