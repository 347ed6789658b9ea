#pragma once

#include "libs/services/ZDRenderManager.h"
#include "platform/display/Node.h"

namespace kestu {

/// A cloud that fades in somewhere over the world map, drifts to the left, and starts again.
class MapCloud : public Bitmap, public IZDRenderObject {
public:
    static inline Signal<> PLAY;
    static inline Signal<> PAUSE;

    MapCloud(Image picture, double mapWidth) : Bitmap(std::move(picture)), _mapWidth(mapWidth) {}

    void render() override;
    QString getName() const override { return {}; }

private:
    void init() override;
    void start();

    double _mapWidth;
    double _speed = 0;
    double _travelled = 0;
};

} // namespace kestu
