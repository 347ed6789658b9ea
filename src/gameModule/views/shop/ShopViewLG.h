#pragma once

#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/common/ItemCell.h"
#include "gameModule/views/shop/ShopViewSignalBus.h"

namespace kestu {

class AttributeListPanel;
class Flash;
class MCButton;
class TabRow;
struct SocketRecive66;

/// A selector that, unlike a choice, answers every press: frame 1 normal, 2 checked, 3 unusable.
class MCItem : public Object {
public:
    MCItem(Ref<Clip> clip, Callback<int> callback, int value);

    bool outputCheck() const { return _checked; }
    bool outputUsable() const { return _usable; }
    void setCheck(bool checked);
    void setUsable(bool usable);

private:
    Ref<Clip> _clip;
    bool _checked = false;
    bool _usable = true;
};

/// The equipment wheel: eight prizes of a level set, around which a light runs to the one that the server has drawn.
class ShopViewLG : public Object {
public:
    ShopViewLG(Ref<Clip> view, ShopViewSignalBus& signals);

    void setVisible(bool shown);

    /// These three do nothing while the panel is hidden.
    void resultLG(const SocketRecive66& wheel);
    void updateLgNum(std::int64_t scales);
    void lotteryLg(const std::vector<int>& list);

    void showGuide(int step);

private:
    /// A new set of prizes and a spin each cost dragon scales.
    AnswerHold _presses;

    struct Slot {
        Ref<Clip> clip;
        ItemCell cell;
        Ref<MCItem> selector;

        void show(const Row& item) const;
    };

    void addSlot(const QString& name);
    void check(int slot);
    void clear();
    void draw();
    void btnAdd();
    void mcItemClick(int slot);
    void showEquipExplain(int tpl);

    void setTurning(bool turning);
    void roll(int step);
    void twinkle(int left);
    void stopRolling();

    Ref<Clip> _view;
    ShopViewSignalBus& _signals;
    Ref<TabRow> _sets;
    Ref<MCButton> _draw, _swap;
    Ref<AttributeListPanel> _details;
    Ref<Flash> _flash;

    /// The eight around the wheel, and the result in its middle.
    std::vector<Slot> _slots;

    /// The templates on the wheel; none until they have been told.
    std::vector<int> _list;
    int _selectNum = 0;

    /// The slot drawn last, or -1.
    int _lotteryNum = -1;
    bool _turning = false;
};

} // namespace kestu
