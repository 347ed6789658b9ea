#pragma once

#include "gameModule/views/common/ItemTexts.h"
#include "platform/display/Clip.h"

namespace kestu {

class ScrollArea;

/// The details of any item, as the bag and the realms' warehouses show them: the layout symbol `ItemInfo`.
class ItemInfoPanel : public Object {
public:
    /// `btn_down` shows while the details can be dragged, and on its frame 2 at their end.
    ItemInfoPanel(const Ref<Clip>& item_info, Ref<Clip> btn_down);

    /// An item that the player owns.
    void show(const ItemVO& item);

    /// A template on sale.
    void showGoods(int tpl);

    /// Says that there is nothing to describe.
    void showEmpty();
    void hide();

    ScrollArea& scroll() const { return *_scroll; }

private:
    enum Frame { Equipment = 1, Book, Other, Nothing, Pet };

    Frame begin(const Row& item);
    void showFrame(Frame frame);
    void showStars(int pz, const std::vector<int>& rows);
    void showAttributes(const std::vector<AttributeLine>& base, const std::vector<AttributeLine>& extra,
                        const QString& suit);

    Ref<Clip> _itemInfo;
    Ref<TextField> _name;
    Ref<Clip> _mark;
    Ref<ScrollArea> _scroll;
};

/// The details of equipment or a pet, as the equipment screen and the wheel show them: the layout symbol
/// `AttributeList`.
class AttributeListPanel : public Object {
public:
    explicit AttributeListPanel(Ref<Clip> attributeList);

    /// `worn` are the templates on the item's wearer; they count towards its suit.
    void showEquipExplain(const ItemVO& item, const std::vector<int>& worn);

    /// A template that can be won, whose attributes are yet to be rolled.
    void showPrize(int tpl);
    void hide() { _view->hide(); }

private:
    void begin(const Row& item, const QString& power, const std::vector<int>& rows);
    void showAttributes(const std::vector<AttributeLine>& base, const std::vector<AttributeLine>& extra,
                        const QString& suit);
    void showPet(const ItemVO& pet);

    Ref<Clip> _view;
    Ref<Clip> _content;
    Ref<Clip> _mark;
    Ref<ScrollArea> _scroll;
};

} // namespace kestu
