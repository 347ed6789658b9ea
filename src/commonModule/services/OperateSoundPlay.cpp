/*
 * Loads a fixed list of clips into a map in `init`, keyed by sound name, so that `playSound` needs
 * only a lookup. `init` has to run first, since until then no name is found and nothing sounds.
 */
#include "commonModule/services/OperateSoundPlay.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "platform/Log.h"

namespace kestu {

void OperateSoundPlay::init() {
    using namespace Sound;
    static constexpr std::array names{Close,   Click,  ClaimReward, Victory,    Strengthen, SwitchPage, UseFormation,
                                      LevelUp, Revert, Equip,       LearnSkill, OpenDoor,   Trade};
    int loaded = 0;
    for (const QString name : names) {
        const QString path = AssetPathHelper::operateMusicPath(name);
        _sounds[name] = SoundClip(path);
        if (_sounds[name].loaded())
            Log::console(concat("加载成功的数量 ", ++loaded, " ", names.size()));
        else
            Log::console("error event " + path);
    }
}

void OperateSoundPlay::playSound(const QString& soundName) const {
    // `find` leaves the map unchanged for an unknown name, where indexing would insert an empty
    // clip.
    if (const auto sound = _sounds.find(soundName); sound != _sounds.end())
        sound->second.play();
}

} // namespace kestu
