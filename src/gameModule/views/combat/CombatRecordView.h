#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/views/combat/CombatHud.h"
#include "gameModule/views/combat/CombatRole.h"

namespace kestu {

class CombatDrops;
class CombatGuide;
class CombatResult;
class MCButton;
struct KeyEvent;

/// The screen that plays a fight which the server has computed. It walks the record one step at a time; the fighters
/// hear each step on the bus and play it, and the end of an attack or of a change of hp comes back as `action_over`.
///
/// The walk waits only for what is sure to end. Nobody begins to fall during a step before its hit, so a step is
/// played only if everyone whom it names is standing when it begins.
class CombatRecordView : public ZDBaseView {
public:
    /// 1, 1.5 or 2. It lasts from one fight to the next.
    static inline double speed = 1;

    explicit CombatRecordView(Ref<CombatRecordVO> crVO);

    const CombatRecordVO& crVO() const { return *_crVO; }

    /// Starts the walk.
    void setData(const QString& selfName, int recharge, const QString& selfFaction);

    /// Answers `team_into_battle`: places the wave that has been loaded and goes on.
    void createCombatRoles();

    CombatRecordViewSignalBus signals;

private:
    enum class Walk { GoesOn, Waits };

    void prepare() override;
    void buildHud();
    void createScene();
    void showBackdrop(const Image& image);

    void playFromStart();
    void playRecord();
    void playNext();
    Walk play(const CombatSidesVO& sides);
    Walk play(const CombatAttackVO& attack);
    Walk play(const CombatRoundVO&);
    Walk play(const CombatRoleStateVO& state);
    Walk play(const CombatHPVO&);
    Walk play(const CombatResultVO& result);

    void start_over();
    void skip();
    void replay();
    void clearField();
    void setRoundNum(int round);
    void showRound();

    /// The step at an index, if there is one and it is of this kind.
    template <class Step>
    const Step* stepAt(int index) const {
        return index >= 0 && index < stepCount() ? getIf<Step>(_crVO->record[index]) : nullptr;
    }

    int stepCount() const { return sizeOf(_crVO->record); }
    std::vector<int> skillsOfWave() const;
    std::vector<Ref<ItemVO>> loot() const;
    const CombatRole* fighter(int id) const;

    Ref<CombatRecordVO> _crVO;
    int _fightPointer = 0;
    int _roundNum = 0;
    int _roundShown = 0;
    QString _selfName;
    QString _selfFaction;
    std::optional<CombatSide> _selfForce;

    /// The backdrop and the three layers on it, which a critical hit shakes together.
    Ref<Container> _roleLayer;
    Ref<Container> _figures, _effects, _texts;
    std::vector<Lease<CombatRole>> _fighters;

    CombatRecordDynamicResources _art;
    Ref<CombatAvatar> _aval, _avar;
    std::optional<CombatRound> _round;
    Ref<CombatSpeedButton> _speedControl;
    Ref<MCButton> _immediateEnd;
    Ref<CombatDrops> _drops;
    Ref<CombatGuide> _guide;
    Ref<Clip> _resultMask;
    Ref<CombatResult> _result;
};

} // namespace kestu
