#pragma once

#include "gameModule/views/combat/CombatRecordDynamicResources.h"
#include "gameModule/views/combat/SheetEffects.h"
#include "platform/display/Tween.h"

namespace kestu {

class CombatHp;

/// What a playback lends its fighters.
struct CombatField {
    CombatRecordViewSignalBus& signals;
    const CombatRecordDynamicResources& art;

    /// For cut-ins.
    Container& screen;

    /// Two layers above all fighters, for skill effects and for lettering. What is put there outlasts the fighter it
    /// is drawn on, which matters because one of them ends each action.
    Container& effects;
    Container& texts;
};

/// One fighter. It hears every step on the bus and plays its own part in those that name it.
class CombatRole : public Pooled, public IZDRenderObject {
public:
    static constexpr auto ACTION_STAND = "stand";
    static constexpr auto ACTION_ATTACK = "attack";
    static constexpr auto ACTION_SKILL = "skill";

    /// Until this, a new fighter shows only its shadow and its bar.
    static inline Signal<> PLAY;

    void commission(Ref<PartnerVO> pVO, Point home, CombatSide team, const CombatField& field);

    int id() const { return _pVO->id; }
    int current_hp() const;
    int roleHight() const { return _pVO->roleHeight(); }

    /// Where an attacker stands to strike it.
    Point attackerPos() const { return _defaultPos + Point{forward(100), 0}; }

    void render() override;
    QString getName() const override { return toText(id()); }

private:
    void listen();
    void play();
    void setAct(const QString& act);
    void endAction();

    void attack(const CombatAttackVO& caVO);
    void runUp(Point to);
    void cast();
    void beginBlow(const QString& act);
    void applyHit();
    void battleCry() const;

    void underAttack(const CombatAttackVO& caVO);
    void react(const CombatTargetVO& target, bool plain, bool ending);
    void changeHp(int after, bool ending, bool miss = false, bool crit = false);
    void fall();

    void showState(const CombatRoleStateVO& state);
    void wear(Lease<RoleStateEffect>& loop, int sheet, bool enabled);

    /// Ends any move under way, along with what was to follow it.
    Tween& moveTo(Point to, double seconds);
    void runHome();

    /// Moves through offsets from its home, and back.
    void sway(std::vector<Point> offsets, double secondsEach);

    /// A distance towards the other side.
    double forward(double distance) const { return _team == CombatSide::Left ? distance : -distance; }

    std::optional<CombatField> _field;
    Ref<PartnerVO> _pVO;
    CombatSide _team = CombatSide::Left;
    Point _defaultPos;

    Ref<Bitmap> _ava;
    Ref<CombatHp> _hp;
    Lease<RoleStateEffect> _state;
    Lease<RoleStateEffect> _rage;

    /// Its places on the field's two layers, which follow it.
    Ref<Container> _effects;
    Ref<Container> _texts;
    int _numbersPoppingIn = 0;

    QString _act;
    SheetCursor _cursor;
    Tween _move;
    bool _atTarget = false;

    /// The attack that it is carrying out, until the hit. An action that began before it may not apply it.
    std::optional<CombatAttackVO> _caVO;
    bool _canTrigger = false;
};

inline Lease<CombatRole> create_combat_role(Container& parent) {
    return pool().create<CombatRole>(parent);
}

} // namespace kestu
