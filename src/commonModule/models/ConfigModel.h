#pragma once

#include "commonModule/models/Table.h"
#include "platform/Singleton.h"

#include <optional>

class QJsonValue;

namespace kestu {

/// A set of configuration tables. Nothing in it fails: a miss is logged and reads as empty.
class ConfigTables {
public:
    /// Stores a parsed table file under its base name, in place of an earlier one.
    void setData(const QString& type, const QJsonValue& data);

    /// Stores a table, or none, under a name and gives back what was stored there, so that a harness that tries
    /// other contents can put the real table back without reading it again.
    std::optional<Table> exchange(const QString& type, std::optional<Table> table);

    /// A whole table, to walk it: `for (const Row& goods : config().table("shop"))`.
    const Table& table(const QString& type) const;

    Row getItem(const RowKey& key) const { return table("items")[key]; }
    Row getSkill(const RowKey& key) const { return table("skills")[key]; }
    Row getCharacter(const RowKey& key) const { return table("characters")[key]; }
    Row getScene(const RowKey& key) const { return table("scenes")[key]; }
    Row getMap(const RowKey& key) const { return table("map")[key]; }
    Row getInstances(const RowKey& key) const { return table("instances")[key]; }
    Row getReinforcement(const RowKey& key) const { return table("reinforcement")[key]; }
    Row getspecifications(const RowKey& key) const { return table("specifications")[key]; }
    Row getFormation(const RowKey& key) const { return table("formations")[key]; }
    Row getSuit(const RowKey& key) const { return table("suit")[key]; }
    Row getAttain(const RowKey& key) const { return table("attain")[key]; }
    Row getHelp(const RowKey& key) const { return table("help")[key]; }
    Row getNotice(const RowKey& key) const { return table("notice")[key]; }
    Row getCamp(const RowKey& key) const { return table("camp")[key]; }
    Row getVip(const RowKey& key) const { return table("vip")[key]; }
    Row getGoods(const RowKey& key) const { return table("shop")[key]; }
    Row getAcvtivity(const RowKey& key) const { return table("activity")[key]; }
    Row getCombatEffect(const RowKey& key) const { return table("combat_effect")[key]; }
    Row getCombatGuide(const RowKey& key) const { return table("combat_guide")[key]; }
    Row getArena(const RowKey& key) const { return table("Arena")[key]; }
    Row getLeaderboard(const RowKey& key) const { return table("leaderboard")[key]; }
    Row getGuaji(const RowKey& key) const { return table("guaji")[key]; }
    Row getHeavenReward(const RowKey& key) const { return table("heaven_reward")[key]; }
    Row getYcdfReward(const RowKey& key) const { return table("ycdf")[key]; }
    Row getHuaShen(const RowKey& key) const { return table("huashen")[key]; }
    Row getCzhd(const RowKey& key) const { return table("czhd")[key]; }

    /// The state codes that have a display row.
    Row getCombatEffectIndex() const { return getCombatEffect(0); }

    /// The scenes whose fights carry a tutorial.
    Row getCombatGuideIndex() const { return getCombatGuide(0); }

    // A cell by column name or position. A row knows its columns, so `infos[key]` says the same.
    static Cell getItemInfo(const Row& infos, const auto& key) { return infos[key]; }
    static Cell getSkillInfo(const Row& infos, const auto& key) { return infos[key]; }
    static Cell getCharacterInfo(const Row& infos, const auto& key) { return infos[key]; }
    static Cell getSceneInfo(const Row& infos, const auto& key) { return infos[key]; }
    static Cell getMapInfo(const Row& infos, const auto& key) { return infos[key]; }
    static Cell getInstancesInfo(const Row& infos, const auto& key) { return infos[key]; }
    static Cell getReinforcementInfo(const Row& infos, const auto& key) { return infos[key]; }
    static Cell getspecificationsInfo(const Row& infos, const auto& key) { return infos[key]; }
    static Cell getFormationInfo(const Row& infos, const auto& key) { return infos[key]; }
    static Cell getSuitInfo(const Row& infos, const auto& key) { return infos[key]; }
    static Cell getAttainInfo(const Row& infos, const auto& key) { return infos[key]; }
    static Cell getHelpInfo(const Row& infos, const auto& key) { return infos[key]; }
    static Cell getNoticeInfo(const Row& infos, const auto& key) { return infos[key]; }
    static Cell getCampInfo(const Row& infos, const auto& key) { return infos[key]; }
    static Cell getVipInfo(const Row& infos, const auto& key) { return infos[key]; }
    static Cell getGoodsInfo(const Row& infos, const auto& key) { return infos[key]; }
    static Cell getAcvtivityInfo(const Row& infos, const auto& key) { return infos[key]; }
    static Cell getCombatEffectInfo(const Row& infos, const auto& key) { return infos[key]; }
    static Cell getCombatGuideInfo(const Row& infos, const auto& key) { return infos[key]; }
    static Cell getArenaInfo(const Row& infos, const auto& key) { return infos[key]; }
    static Cell getLeaderboardInfo(const Row& infos, const auto& key) { return infos[key]; }
    static Cell getGuajiInfo(const Row& infos, const auto& key) { return infos[key]; }
    static Cell getHeavenRewardInfo(const Row& infos, const auto& key) { return infos[key]; }
    static Cell getHuaShenInfo(const Row& infos, const auto& key) { return infos[key]; }
    static Cell getCzhdInfo(const Row& infos, const auto& key) { return infos[key]; }

private:
    std::unordered_map<QString, std::optional<Table>> _tables;
};

/// The client's tables and language texts, filled by the preload: `config().getItem(tpl)["djmc"].text()`.
class ConfigModel : public ConfigTables, public Singleton<ConfigModel> {
public:
    void setLang(const QJsonValue& data);

    /// A text that the language file lacks shows as its key.
    QString getLang(const QString& key) const;

private:
    friend Singleton;
    ConfigModel() = default;

    std::unordered_map<QString, QString> _lang;
};

inline ConfigModel& config() {
    return ConfigModel::getInstance();
}

} // namespace kestu
