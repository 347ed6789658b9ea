/*
 * Turns a voice name into its asset path, loads the clip anew on each call, logs the outcome and
 * hands the clip to `Audio`, even if loading failed.
 */
#include "commonModule/services/GuideSound.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "platform/Log.h"
#include "platform/media/Audio.h"

namespace kestu {

void GuideSound::play(const QString& name) {
    const QString path = AssetPathHelper::guideMusicPath(name);
    const SoundClip voice(path);
    Log::console(concat(voice.loaded() ? "加载成功的数量 " : "error event ", path));
    Audio::getInstance().playVoice(voice);
}

void GuideSound::stop() {
    Audio::getInstance().stopVoice();
}

} // namespace kestu
