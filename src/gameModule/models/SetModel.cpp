/*
 * Stores the server's settings and passes the volume on to the music.
 */
#include "gameModule/models/SetModel.h"

#include "commonModule/signals/BGMusicSignalBus.h"

namespace kestu {

int SetModel::volume() const {
    constexpr int Full = 100;
    // 0 gives 100, 1 gives 0 and 101 gives 100; a negative number counts as 1.
    return num() == 0 ? Full : std::max(num(), 1) - 1;
}

void SetModel::recive(const SocketRecive50& settings) {
    _settings = settings;
    _received = true;
    inject<BGMusicSignalBus>().setVolume.dispatch(volume());
    _bus.upData.dispatch();
}

} // namespace kestu
