#pragma once

#include "gameModule/views/common/ObjectPool.h"
#include "libs/services/ZDRenderManager.h"
#include "libs/services/ZDSpriteManager.h"

#include <QStringList>

namespace kestu {

enum class Facing { Right, Left };

/// Shows a frame of a figure's or an effect's sheet so that the anchor of its cell lies at the parent's origin.
void showAnchoredFrame(Bitmap& bitmap, const ZDSpriteFrameAsset& frame, Facing facing = Facing::Right);

/// A pooled figure that plays sprite sheets on the render pump.
class SheetFigure : public Pooled, public IZDRenderObject {
protected:
    /// Starts a commission at frame 0.
    void begin(Point position, double frameSpeed);

    /// Moves on to the next frame of a sheet; returns true when that is the first again.
    bool advance(const QString& sheet);

    Ref<Bitmap> _ava;
    FramePacer _pacer;
    double _frameSpeed = 0;
    int _pointer = 0;
};

/// A character with its foot point at its origin, animated or still.
class CharacterFigure : public SheetFigure {
public:
    /// Panels that cover the figures freeze and resume them all.
    static inline Signal<> PAUSE;
    static inline Signal<> PLAY;

    /// The characters' column `gwxx`; 0 is none.
    int skin() const { return _skin; }
    QString getName() const override { return toText(_skin); }

protected:
    void begin(int skin, Point position, bool dynamic, double frameSpeed);
    void start(int skin);

    /// Shows the present frame; returns false while its sheet is loading.
    virtual bool showFrame() = 0;

private:
    void showStill();

    int _skin = 0;
    bool _isDynamic = false;
};

/// A standing figure. It is hidden until its sheet has arrived.
class UIRole : public CharacterFigure {
public:
    UIRole& commission(int skin, Point position = {}, Facing facing = Facing::Right, bool dynamic = true,
                       double frameSpeed = 8);
    void setSkin(int skin);
    void render() override;

private:
    bool showFrame() override;

    Facing _ori = Facing::Right;
};

/// A figure seen from the front, which plays a queue of actions and loops the last.
class FrontUIRole : public CharacterFigure {
public:
    static constexpr const char* Demonstration = "yanshi";
    static constexpr const char* Idle = "front";

    /// `demonstrated` is called at the end of each pass of the demonstration.
    FrontUIRole& commission(int skin, Point position = {}, bool dynamic = true, const QStringList& actions = {},
                            Callback<> demonstrated = {}, double frameSpeed = 15);
    void setSkin(int skin) { start(skin); }
    void play(const QStringList& actions);

    /// Freezes it on the first idle frame until the next `play`.
    void stop();
    void render() override;

private:
    bool showFrame() override;
    QString sheet() const;

    QString _action;
    QStringList _queue;
    Callback<> _callFunc;
    bool _isStop = false;
};

/// A glowing effect of the sheet set "bead", centred on its origin.
class UIBead : public SheetFigure {
public:
    /// With a `count` of 1 it plays once and disposes itself; with any other it loops.
    UIBead& commission(const QString& skin, Point position = {}, int count = 0, double frameSpeed = 15);
    void render() override;
    QString getName() const override { return _skin; }

private:
    QString _skin;
    int _count = 0;
};

} // namespace kestu
