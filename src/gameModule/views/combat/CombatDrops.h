#pragma once

#include "gameModule/models/ItemVO.h"
#include "gameModule/views/combat/CombatRecordDynamicResources.h"
#include "gameModule/views/common/ObjectPool.h"
#include "platform/display/Clip.h"

namespace kestu {

/// Tells what is in a box, for as long as the box is pressed.
class CombatDropTip {
public:
    explicit CombatDropTip(Ref<Clip> ui) : _ui(std::move(ui)) { hide(); }

    /// Centred above the point.
    void show(const Ref<ItemVO>& iVO, Point point);
    void hide() { _ui->hide(); }

private:
    Ref<Clip> _ui;
};

/// A box that an enemy has dropped. Its origin is the middle of its foot.
class CombatBox : public Pooled {
public:
    /// Pops in, and then calls back to be given its place.
    void commission(Ref<ItemVO> iVO, const Image& picture, Point drop_position, CombatDropTip& tip,
                    Callback<> sort_func);

    /// Moves there. From now on it can be pressed.
    void reset_position(Point position);

    /// At full scale.
    Size size() const { return bounds().size(); }

private:
    void press();
    void release();

    Ref<ItemVO> _iVO;
    CombatDropTip* _tip = nullptr;
};

inline Lease<CombatBox> create_box(Container& parent) {
    return pool().create<CombatBox>(parent);
}

/// Lets a fight's loot fall from its enemies, and lines the boxes up at the foot of the screen.
class CombatDrops : public Object {
public:
    CombatDrops(Container& parent, Ref<Clip> tip, const CombatRecordDynamicResources& art)
        : _parent(parent), _tip(std::move(tip)), _art(art) {}

    /// Takes the boxes away and starts counting anew.
    void reset(std::vector<Ref<ItemVO>> loot = {});
    void enemyFell(Point where);

private:
    void box_sort();

    Container& _parent;
    CombatDropTip _tip;
    const CombatRecordDynamicResources& _art;
    std::vector<Ref<ItemVO>> _undropped;
    std::vector<Lease<CombatBox>> _boxes;
    int _deadCount = 0;
};

} // namespace kestu
