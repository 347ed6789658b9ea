#pragma once

#include "gameModule/views/combat/CombatRecordViewSignalBus.h"
#include "gameModule/views/common/ObjectPool.h"

// The lettering that shows over a fighter for a moment. Each is put where the fighter's feet are, and gives itself
// back to the pool when it has faded.

namespace kestu {

namespace NumberEffectMaker {

/// The picture of a change of hp, with its sign and perhaps the mark of a critical hit, or the mark of a miss.
Image makeEffect(bool miss, bool crit, std::int64_t num);

} // namespace NumberEffectMaker

/// A number that pops in, holds and floats away.
class HitTextEffect : public Pooled {
public:
    /// When it has popped in it calls back and, if it is the `ending` one, closes the action.
    void commission(const Image& number, int height, Callback<> callback, CombatRecordViewSignalBus& signals,
                    bool ending);

private:
    void fade();

    Ref<Bitmap> _picture;
};

/// Words that zoom in from three times their size, hold, and drift off.
class BannerEffect : public Pooled {
protected:
    void zoomIn(const QString& frameName, double height, int holdTicks, double drift);
};

/// The name of the skill being cast.
class SkillNameEffect : public BannerEffect {
public:
    void commission(int skill, int roleHight);
};

/// The name of a state that has begun. That of a good state rises, that of a bad one sinks.
class RoleStateTextEffect : public BannerEffect {
public:
    void commission(int id, int dir, int roleHight);
};

inline Lease<HitTextEffect> create_hit_text_effect(Container& parent) {
    return pool().create<HitTextEffect>(parent);
}

inline Lease<SkillNameEffect> create_skill_name(Container& parent) {
    return pool().create<SkillNameEffect>(parent);
}

inline Lease<RoleStateTextEffect> create_role_state_text(Container& parent) {
    return pool().create<RoleStateTextEffect>(parent);
}

} // namespace kestu
