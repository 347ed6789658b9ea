/*
 * Scales durations and tick counts by the speed factor kept in CombatRecordView, so a change of
 * speed affects what is asked for afterwards.
 */
#include "gameModule/views/combat/CombatConfig.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "core/AppSettings.h"
#include "gameModule/views/combat/CombatRecordView.h"

namespace kestu {

double CombatConfig::speed() {
    return CombatRecordView::speed;
}

double CombatConfig::seconds(double atNormalSpeed) {
    return atNormalSpeed / speed();
}

int CombatConfig::ticks(int atNormalSpeed) {
    return cut(atNormalSpeed / speed());
}

// The fourth character of the id decides: 1234 has "4" there and is true, 1251 has "1" and is
// false, and a shorter id is false too.
bool CombatConfig::isSuperSkill(int skill) {
    const QString rank = toText(skill).mid(3, 1);
    return rank == "3" || rank == "4";
}

Rect CombatConfig::screen() {
    return {0, 0, 1.0 * AppSettings::SCREEN_WIDTH, 1.0 * AppSettings::SCREEN_HEIGHT};
}

ZDSpriteFrameAsset CombatConfig::lettering(const QString& frameName) {
    return sprites().getSpriteAssetByName(AssetPathHelper::spritePath(LetteringSheet), frameName);
}

void SheetCursor::start(const QString& sheet) {
    _sheet = sheet;
    _pointer = 0;
    _pacer.restart();
}

} // namespace kestu
