#pragma once

#include "platform/Singleton.h"
#include "platform/media/Audio.h"

#include <map>

namespace kestu {

/// The names of the sounds that answer what the player does.
namespace Sound {

constexpr auto Close = "guanbijiemian";
constexpr auto Click = "putongdianji";
constexpr auto ClaimReward = "wanchengrenwu";
constexpr auto Victory = "zhendoushengli";
constexpr auto Strengthen = "qianghua";
constexpr auto SwitchPage = "qiehuanfenye";
constexpr auto UseFormation = "shiyongzhenfa";
constexpr auto LevelUp = "shengji";
constexpr auto Revert = "huitui";
constexpr auto Equip = "chuantuozhuangbei";
constexpr auto LearnSkill = "xuehijineng";
constexpr auto OpenDoor = "kaimen";
constexpr auto Trade = "goumaichushou";

} // namespace Sound

/// Keeps the operation sounds ready for the life of the process.
class OperateSoundPlay : public Singleton<OperateSoundPlay> {
public:
    void init();

    /// Sounds in quick succession overlap. An unknown name is silent.
    void playSound(const QString& soundName) const;

private:
    friend Singleton;
    OperateSoundPlay() = default;

    std::map<QString, SoundClip> _sounds;
};

inline void playSound(const QString& soundName) {
    OperateSoundPlay::getInstance().playSound(soundName);
}

} // namespace kestu
