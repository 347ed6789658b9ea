/*
 * Keeps the sounds of a fight in memory and plays them by id. load must run before play, which
 * only logs an id that it does not hold.
 */
#include "gameModule/views/combat/SoundEffect.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "libs/utils/ZDLogger.h"

namespace kestu {
namespace {

bool isSilence(const QString& id) {
    return id.isEmpty() || id == "0";
}

} // namespace

void SoundEffect::load(const QStringList& ids, const Callback<>& complete_callback) {
    std::erase_if(_sounds, [&](const auto& sound) { return !ids.contains(sound.first); });
    bool complete = true;
    for (const QString& id : ids) {
        if (isSilence(id) || _sounds.contains(id))
            continue;
        ZDLogger::info("加载战斗音效:", id);
        const QString path = AssetPathHelper::combatSoundPath(id);
        // An unreadable clip keeps its entry, so it is not read again while it stays listed. The
        // loop goes on, and the other sounds still load.
        if (!(_sounds[id] = SoundClip(path)).loaded()) {
            ZDLogger::info("战斗音效加载出错:", path);
            complete = false;
        }
    }
    if (complete)
        complete_callback();
}

void SoundEffect::play(const QString& id) const {
    if (const auto sound = _sounds.find(id); sound != _sounds.end())
        sound->second.play();
    else if (!isSilence(id))
        ZDLogger::info("还没有加载音效:", id);
}

} // namespace kestu
