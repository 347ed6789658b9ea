#pragma once

#include "gameModule/views/combat/CombatConfig.h"
#include "gameModule/views/combat/CombatRecordViewSignalBus.h"
#include "gameModule/views/common/Figures.h"

// The playback's animations that play a sprite sheet. Those that end dispose themselves, and they do end when their
// sheet is missing.

namespace kestu {

/// The way that the fighters of a side look.
inline Facing facingOf(CombatSide side) {
    return side == CombatSide::Left ? Facing::Right : Facing::Left;
}

/// A skill's animation on one of its targets.
class SkillEffect : public Pooled, public IZDRenderObject {
public:
    /// Calls `underAttackFunc` half-way. The `ending` one closes the action when it is over.
    void commission(CombatSide ownerTeam, int id, Callback<> underAttackFunc, CombatRecordViewSignalBus& signals,
                    bool ending);
    void render() override;
    QString getName() const override { return toText(_id); }

private:
    void hit() { std::exchange(_underAttackFunc, {})(); }

    CombatRecordViewSignalBus* _signals = nullptr;
    Ref<Bitmap> _picture;
    SheetCursor _cursor;
    Callback<> _underAttackFunc;
    CombatSide _ownerTeam = CombatSide::Left;
    int _id = 0;
    bool _ending = false;
};

/// The loop that a fighter wears for as long as a state or its rage lasts.
class RoleStateEffect : public Pooled, public IZDRenderObject {
public:
    void commission(CombatSide ownerTeam);

    /// The sheet that it loops; with 0 it shows nothing.
    int id() const { return _id; }
    void setId(int id);

    void render() override;
    QString getName() const override { return toText(_id); }

private:
    Ref<Bitmap> _picture;
    SheetCursor _cursor;
    CombatSide _ownerTeam = CombatSide::Left;
    int _id = 0;
};

/// The cut-in before a super skill: the screen darkens but for the caster and its element.
class SuperSkillEffect : public Container, public IZDRenderObject {
public:
    /// Plays it on top of `host`. For a caster that has none, it calls back at once.
    static void commission(Container& host, const PartnerVO& pVO, CombatSide team, Point position, Callback<> callback);

    SuperSkillEffect(const PartnerVO& pVO, CombatSide team, Point position, Callback<> callback);

    void render() override;
    QString getName() const override { return {}; }

private:
    Ref<Bitmap> _picture;
    SheetCursor _cursor;
    CombatSide _team;
    Callback<> _callback;
};

/// The banner that opens a fight.
class CombatStart : public Bitmap, public IZDRenderObject {
public:
    /// Plays it in the middle of the screen, on top of `parent`.
    static void commission(Container& parent, Callback<> end_func);

    explicit CombatStart(Callback<> end_func);

    void render() override;
    QString getName() const override { return {}; }

private:
    SheetCursor _cursor;
    Callback<> _end_func;
};

inline Lease<SkillEffect> create_skill_effect(Container& parent) {
    return pool().create<SkillEffect>(parent);
}

inline Lease<RoleStateEffect> create_role_state(Container& parent) {
    return pool().create<RoleStateEffect>(parent);
}

/// Shows a frame with the middle of its cell at `centre`.
void showCentredFrame(Bitmap& bitmap, const ZDSpriteFrameAsset& frame, Point centre);

} // namespace kestu
