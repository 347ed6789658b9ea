#pragma once

#include "libs/services/ZDRenderManager.h"
#include "platform/display/Container.h"

namespace kestu {

/// An effect sheet that plays once around its origin, calls back at one frame, and disposes itself. It keeps its time
/// whether or not the sheet has arrived.
class RoleEffect : public Container, public IZDRenderObject {
public:
    RoleEffect(int id, int cueFrame, Callback<> cue);

    void render() override;
    QString getName() const override;

private:
    void init() override;

    int _id;
    int _cueFrame;
    Callback<> _cue;
    Ref<Bitmap> _bmp;
    FramePacer _pacer;
    int _point = 0;
};

} // namespace kestu
