#pragma once

#include "gameModule/views/arena/ArenaViewSignalBus.h"
#include "gameModule/views/common/Figures.h"
#include "platform/display/Clip.h"

namespace kestu {

struct PlayerVO;
struct SocketArenaVO;

/// The six podiums, on which the player and the opponents stand in the order of their ranks.
class ArenaViewBottom : public Object {
public:
    ArenaViewBottom(const Ref<Clip>& view, ArenaViewSignalBus& signals);

    void setData(const SocketArenaVO& arena, const PlayerVO& player);

private:
    struct Podium {
        Ref<Clip> clip;
        Lease<FrontUIRole> figure;

        void clear();
        FrontUIRole& occupy(int rank, const QString& name, int avatar, bool isOwn);
    };

    ArenaViewSignalBus& _signals;
    std::array<Podium, 6> _podiums;
};

} // namespace kestu
