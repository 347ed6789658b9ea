#pragma once

#include "gameModule/views/combat/CombatRecordDynamicResources.h"
#include "gameModule/views/combat/CombatRecordViewSignalBus.h"
#include "platform/display/Clip.h"
#include "platform/display/Tween.h"

namespace kestu {

class PictureSlot;

/// The bar over a fighter's head, with its name and the icon of its profession.
class CombatHp : public Container {
public:
    /// It stands `height` above the fighter's feet. `deadFunc` is called when the bar has slid to nothing.
    CombatHp(const PartnerVO& pVO, int height, const CombatRecordDynamicResources& art, Callback<> deadFunc);

    /// After all changes so far, though the bar may still be sliding.
    int current_hp() const { return _current; }
    void setData(std::int64_t hp_change);

    /// The icon's centre, as the fighter sees it.
    Point get_icon_position() const { return {x() - _icon->width() / 2, y()}; }

private:
    double share() const { return _max > 0 ? 1.0 * _current / _max : 0; }
    void showShare(double share);
    void slid();

    int _max;
    int _current;
    double _shown = 0;
    Ref<Bitmap> _fill;
    Ref<Bitmap> _icon;
    Tween _slide;
    Callback<> _deadFunc;
};

/// A side's banner in a top corner: its name, power, level and face, and how its formation meets the other's.
class CombatAvatar : public Object {
public:
    CombatAvatar(Ref<Clip> ui, CombatSide side);

    void setData(const CombatTeamVO& ctVO, int targetFormation);
    const CombatTeamVO& getData() const { return _ctVO; }

private:
    void showBadges();

    Ref<Clip> _ui;
    CombatSide _side;
    Ref<PictureSlot> _avatar;
    Ref<Bitmap> _column;
    CombatTeamVO _ctVO;
    QStringList _badges;
};

/// The round counter: a strip of ten rows behind a window.
class CombatRound {
public:
    CombatRound(Ref<Node> strip, const Ref<Node>& mask);

    void setRound(int round);

private:
    Ref<Node> _strip;
    double _firstY;
    double _rowHeight;
};

/// Steps through the speeds that the player's VIP level allows.
class CombatSpeedButton : public Object {
public:
    CombatSpeedButton(Ref<Clip> ui, double c_speed);

    /// It does not react until it has been told this.
    void set_recharge(int recharge);

private:
    void press();
    void set_speed(int frame);

    Ref<Clip> _ui;
    int _vip = 0;
};

} // namespace kestu
