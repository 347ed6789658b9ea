#pragma once

#include "gameModule/views/combat/CombatConfig.h"
#include "gameModule/views/combat/CombatRecordViewSignalBus.h"
#include "gameModule/views/common/ObjectPool.h"
#include "platform/display/Clip.h"

namespace kestu {

/// A pulsing frame round an enemy's profession icon.
class CombatGuideBorder : public Pooled, public IZDRenderObject {
public:
    void commission(Point position);
    void render() override;
    QString getName() const override { return {}; }

private:
    Ref<Bitmap> _picture;
    SheetCursor _cursor;
};

inline Lease<CombatGuideBorder> create_border(Container& parent) {
    return pool().create<CombatGuideBorder>(parent);
}

/// The lesson that some stages give before their first blow. It follows a table, not the server's tutorial steps.
class CombatGuide : public Object {
public:
    /// The row of a stage's lesson, which is false if it has none.
    static Row lessonOf(int scene);

    CombatGuide(Ref<Clip> ui, CombatRecordViewSignalBus& signals);

    /// Calls back when the player has clicked the lesson away, or at once if the stage has none.
    void show(int scene, Callback<> callback);
    void hide();

private:
    void create_icon(Point position);
    void dismiss();

    Ref<Clip> _ui;
    CombatRecordViewSignalBus& _signals;
    Callback<> _callback;
    std::vector<Lease<CombatGuideBorder>> _borders;
};

} // namespace kestu
