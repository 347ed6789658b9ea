/*
 * Fills two detail layouts with an item's name or summary, stars, attributes and suit. In both
 * panels `begin` resets the view and writes what the template row tells, and the public method
 * then adds or overwrites what belongs to the owned item, the goods or the prize. The reset leaves
 * nothing to scroll; `scrollOver` opens the scroll area again once the last text has been filled
 * and placed. `ItemInfoPanel` switches the frames of its clip by item type, whereas
 * `AttributeListPanel` hides and shows sections.
 */
#include "gameModule/views/common/ItemDetails.h"

#include "gameModule/views/common/Dragging.h"
#include "platform/display/TextField.h"
#include "utils/EquipmentRules.h"
#include "utils/FormulaHelper.h"

namespace kestu {
namespace {

constexpr int Stars = 10;
constexpr int BaseLines = 2;
constexpr int ExtraLines = 5;

/// A scroll area whose mark shows frame 2 once the end is reached, and frame 1 again at the start.
Ref<ScrollArea> markedScroll(Object& owner, const Ref<Node>& grip, Ref<Node> content, double window, Clip& mark) {
    const auto scroll = owner.own<ScrollArea>(grip, std::move(content), window);
    // Between the two ends neither branch runs and the mark keeps its frame: with a `maxOffset` of
    // 100, it turns to frame 2 at 100, is still on 2 at 50 and returns to 1 at 0. The handler
    // holds plain references, so the owner has to keep both the area and the mark alive.
    scroll->scrolled.add({&owner, [&area = *scroll, &mark] {
                              if (area.offset() <= 0)
                                  mark.gotoAndStop(1);
                              else if (area.offset() >= area.maxOffset())
                                  mark.gotoAndStop(2);
                          }});
    return scroll;
}

/// Lets the details be dragged as far as the end of a text, or not at all.
void scrollOver(ScrollArea& scroll, Clip& mark, const TextField* last) {
    // The text must have its content and position by now, as both make up the length: a text at y
    // 180 that is 150 high gives 330. `maxOffset` is read only after the new length is set.
    scroll.setLength(last ? last->y() + last->textHeight() : 0);
    scroll.scrollTo(0);
    mark.setVisible(scroll.maxOffset() > 0);
}

// The piece list counts the item itself, but the bonuses are given no pieces, so one that needs a
// piece or more is drawn as lacking.
QString suitOfOne(const Row& item) {
    return ItemTexts::suitPieces(item, {item.id()}) + ItemTexts::suitBonuses(item, {});
}

} // namespace

// `btn_down` is moved into `_mark`, so the scroll area must be built from `*_mark`. That relies on
// `_mark` being declared before `_scroll`.
ItemInfoPanel::ItemInfoPanel(const Ref<Clip>& item_info, Ref<Clip> btn_down)
    : _itemInfo(item_info->clip("itemInfo")), _name(item_info->text("txt_name")), _mark(std::move(btn_down)),
      _scroll(markedScroll(*this, _itemInfo, _itemInfo, item_info->node("info_mask")->height(), *_mark)) {
    hide();
}

void ItemInfoPanel::show(const ItemVO& item) {
    const Row& row = item.row();
    const Frame frame = begin(row);
    if (frame == Equipment) {
        _itemInfo->text("djzbsm")->setText(item.sx());
        // `item.zl` is the item's power, while the row's column `zl` is its weight, which `begin`
        // puts into the field `zhongliang`.
        _itemInfo->text("zl")->setText(item.zl);
        showStars(item.pz(), item.rein_att);
        showAttributes(ItemTexts::attributeLines(item.base_att, EquipmentRules::strengthening(item)),
                       ItemTexts::attributeLines(item.extra_att), suitOfOne(row));
    } else if (frame == Pet) {
        _itemInfo->text("txt_info_dt")->setText(ItemTexts::petValues(item));
    } else {
        _itemInfo->text("txt_info")->setText(row["djzbsm"]);
        // Replaces the bare quality number that `begin` wrote with its text.
        if (frame == Other)
            _itemInfo->text("pz")->setText(FormulaHelper::calculatePzString(item.pz()));
    }
}

void ItemInfoPanel::showGoods(int tpl) {
    const Row row = config().getItem(tpl);
    if (begin(row) != Equipment)
        return;
    _itemInfo->text("djzbsm")->setText(row["djzbsm"]);
    // Blanks the price that `begin` took from `csjg`.
    _itemInfo->text("jg")->setText();
    showStars(row["pz"].number(), {});

    std::vector<AttributeLine> base;
    for (const Cells& entry : row["zbjcss"].entries()) {
        if (entry.size() > 1)
            base.push_back(
                {ItemTexts::attributeName(entry[0].number()), concat("+", Attribute::of(entry[1].number()).value)});
    }
    showAttributes(base, ItemTexts::rangeLines(row["sbfjss"]), ItemTexts::suitPieces(row, {tpl}));
}

void ItemInfoPanel::showEmpty() {
    showFrame(Nothing);
}

void ItemInfoPanel::hide() {
    showFrame(Nothing);
    // Has to come last, since `showFrame` makes the clip visible.
    _itemInfo->hide();
}

/// Shows the frame for an item's type, with what its template alone can tell.
ItemInfoPanel::Frame ItemInfoPanel::begin(const Row& item) {
    const int type = item["djlx"].number();
    const bool isBook = type == ItemType::FormationBook || type == ItemType::SkillBook;
    const Frame frame = ItemType::isEquipment(type) ? Equipment : type == ItemType::Pet ? Pet : isBook ? Book : Other;
    // Comes before any text is set, because it empties the name and passes the clip through its
    // empty frame. The enumerators of `Frame` are the clip's frame numbers, and the frame decides
    // which fields can be filled below.
    showFrame(frame);
    ItemTexts::showName(*_name, item);

    _itemInfo->text("sydj")->setText(item["sydj"]);
    _itemInfo->text("jg")->setText(item["csjg"]);
    _itemInfo->text("zhongliang")->setText(item["zl"]);
    if (frame != Equipment) {
        _itemInfo->text("pz")->setText(item["pz"]);
        _itemInfo->text("lx")->setText(item["djsx"]);
    }
    if (frame == Pet)
        _itemInfo->text("txt_info")->setText(ItemTexts::petLabels());
    if (frame == Book) {
        _itemInfo->clip("introduce")->gotoAndStop(type == ItemType::FormationBook ? 1 : 2);
        _itemInfo->text("zl")->setText(item["zl"]);
    }
    return frame;
}

void ItemInfoPanel::showFrame(Frame frame) {
    // By way of the empty frame, so that nothing of the last item stays.
    _itemInfo->gotoAndStop(Nothing);
    _itemInfo->gotoAndStop(frame);
    _itemInfo->show();
    _name->setText();
    scrollOver(*_scroll, *_mark, nullptr);
}

void ItemInfoPanel::showStars(int pz, const std::vector<int>& rows) {
    constexpr int NoSlot = 9;
    // The slots are aligned to the right. With 6 rows `first` is 4: stars 0 to 3 show `NoSlot`,
    // star 4 shows rows[0] and star 9 shows rows[5].
    const int first = Stars - EquipmentRules::maxRows(pz);
    for (int i = 0; i < Stars; ++i) {
        const int frame = i < first ? NoSlot : ItemTexts::starFrame(elementAt(rows, i - first));
        _itemInfo->clip(concat("star_", i))->gotoAndStop(frame);
    }
}

/// Stacks the three sections under the kind text, each as high as its lines.
void ItemInfoPanel::showAttributes(const std::vector<AttributeLine>& base, const std::vector<AttributeLine>& extra,
                                   const QString& suit) {
    const Ref<TextField> kind = _itemInfo->text("djzbsm");
    // The caller must have set the kind text already, since its height places everything below.
    // With y 40 and a height of 30, the base section goes to 70; if that is 50 high, the extra one
    // goes to 120.
    double y = kind->y() + kind->textHeight();
    const auto addSection = [&](const char* name, const std::vector<AttributeLine>& lines, int room, int emptyFrame) {
        const Ref<Clip> section = _itemInfo->clip(name);
        const int count = std::min(sizeOf(lines), room);
        // The frame is chosen first, as it determines the section's fields and height. Three extra
        // lines lead to frame 1 + 3 = 4, and none to frame 1.
        section->gotoAndStop(emptyFrame + count);
        for (int i = 0; i < count; ++i) {
            section->text(concat(name, "_name_", i))->setText(lines[i].name);
            section->text(concat(name, "_", i))->setHtml(lines[i].value);
        }
        section->setY(y);
        y += section->height();
    };
    addSection("base", base, BaseLines, 0);
    addSection("extra", extra, ExtraLines, 1);

    if (suit.isEmpty())
        return;
    const Ref<TextField> suitText = _itemInfo->text("txt_tz");
    suitText->setY(y + 6);
    suitText->setHtml(suit);
    scrollOver(*_scroll, *_mark, suitText.get());
}

AttributeListPanel::AttributeListPanel(Ref<Clip> attributeList)
    : _view(std::move(attributeList)), _content(_view->clip("attributeMC")), _mark(_view->clip("btn_explain")),
      _scroll(markedScroll(*this, _view, _content, _view->node("window")->height(), *_mark)) {
    hide();
}

void AttributeListPanel::showEquipExplain(const ItemVO& item, const std::vector<int>& worn) {
    const Row& row = item.row();
    begin(row, toText(item.zl), item.rein_att);
    if (item.type() == ItemType::Pet)
        return showPet(item);
    // With a `stat` of 0 or less the item counts alone, as one piece of its suit.
    const std::vector<int> together = item.stat > 0 ? worn : std::vector{item.tpl};
    showAttributes(ItemTexts::attributeLines(item.base_att, EquipmentRules::strengthening(item)),
                   ItemTexts::attributeLines(item.extra_att),
                   ItemTexts::suitPieces(row, together) + ItemTexts::suitBonuses(row, together));
}

void AttributeListPanel::showPrize(int tpl) {
    // Indexed by quality: a `pz` of 4 gives three unknown lines, a `pz` of 7 gives five, which is
    // all that `ExtraLines` has room for.
    constexpr std::array ExtrasByQuality{0, 1, 1, 2, 3, 4, 4, 5};
    const Row row = config().getItem(tpl);
    begin(row, row["zlz"].text(), {});
    const std::vector<AttributeLine> unknown(elementAt(ExtrasByQuality, row["pz"].number()), {{}, "???"});
    showAttributes(ItemTexts::rangeLines(row["zbjcss"]), unknown, suitOfOne(row));
    // Must follow `showAttributes`, which has written the empty names as a lone colon.
    for (int i = 0; i < sizeOf(unknown); ++i)
        _content->text(concat("addtxtMC/txt_extra", i))->setText("???");
}

/// Shows the summary of a piece of equipment, and nothing under it.
void AttributeListPanel::begin(const Row& item, const QString& power, const std::vector<int>& rows) {
    _view->show();
    _content->text("txt_explain_name")->setText("等级：\n强化：\n部位：\n战力：\n价格：\n重量：");
    _content->text("txt_explain")
        ->setText(item["sydj"], "\n\n", item["djsx"], "\n", power, "\n", item["csjg"], "\n", item["zl"]);

    // The first row is the last star.
    const int stars = EquipmentRules::maxRows(item["pz"].number());
    for (int i = 0; i < Stars; ++i) {
        const Ref<Clip> star = _content->clip(concat("I_star/I_star", i));
        star->setVisible(i < stars);
        // The order is reversed: with 6 stars, star 0 takes rows[5] and star 5 takes rows[0]. From
        // star 6 on the index is negative, so `elementAt` has to accept that, though those stars
        // are hidden.
        star->gotoAndStop(ItemTexts::starFrame(elementAt(rows, stars - 1 - i)));
    }

    // Callers show again only what they fill, so a new section belongs in this list too, or it
    // would stay from the last item.
    for (const char* section : {"jcMC", "jsMC", "addMC", "tzMC", "basetxtMC", "addtxtMC", "txt_suit", "txt_sz"})
        _content->node(section)->hide();
    scrollOver(*_scroll, *_mark, nullptr);
}

void AttributeListPanel::showAttributes(const std::vector<AttributeLine>& base, const std::vector<AttributeLine>& extra,
                                        const QString& suit) {
    constexpr double LineHeight = 28;
    const auto fill = [&](const QString& field, const std::vector<AttributeLine>& lines, int room, const char* colon) {
        // Runs over all the room, not just the given lines, so that the rows beyond them are
        // blanked and keep nothing of the last item.
        for (int i = 0; i < room; ++i) {
            const AttributeLine line = elementAt(lines, i);
            _content->text(concat(field, i))->setText(line.name, i < sizeOf(lines) ? colon : "");
            _content->text(concat(field, i, "_num"))->setHtml(line.value);
        }
        return std::min(sizeOf(lines), room);
    };
    const int baseCount = fill("basetxtMC/txt_base", base, BaseLines, " :");
    const int extraCount = fill("addtxtMC/txt_extra", extra, ExtraLines, ":");

    for (const char* section : {"jcMC", "basetxtMC", "addtxtMC"})
        _content->node(section)->show();
    _content->node("addMC")->setVisible(extraCount > 0);
    _content->node("addMC")->setY(baseCount > 1 ? 220 : 201);
    _content->node("addtxtMC")->setY(baseCount > 1 ? 250 : 228);

    if (suit.isEmpty())
        return;
    // The suit moves down by one line height for each attribute after the first. With two base and
    // three extra lines `below` is 28 * 4 = 112, which puts the heading at 328 and the text at
    // 358.
    const double below = LineHeight * (extraCount + baseCount - 1);
    _content->node("tzMC")->show();
    _content->node("tzMC")->setY(216 + below);
    const Ref<TextField> suitText = _content->text("txt_suit");
    suitText->show();
    suitText->setY(246 + below);
    suitText->setHtml(suit);
    scrollOver(*_scroll, *_mark, suitText.get());
}

void AttributeListPanel::showPet(const ItemVO& pet) {
    const Row& row = pet.row();
    _content->text("txt_explain_name")->setText("宠物等级：\n品质：\n类型：\n战力：\n价格：\n重量：");
    _content->text("txt_explain")
        ->setText(pet.pet_level(), "\n", FormulaHelper::calculatePzString(pet.pz()), "\n", pet.sx(), "\n", pet.zl, "\n",
                  row["csjg"], "\n", row["zl"]);
    // `begin` sets the visibility of each star again for the next item.
    for (const Ref<Node>& star : _content->clip("I_star")->children())
        star->hide();

    const Ref<TextField> labels = _content->text("txt_suit");
    const Ref<TextField> values = _content->text("txt_sz");
    _content->node("jsMC")->show();
    labels->setText(ItemTexts::petLabels());
    // `showAttributes` may have moved `txt_suit`; each label must stand level with its value in
    // `txt_sz`.
    labels->setY(values->y());
    labels->show();
    values->setText(ItemTexts::petValues(pet));
    values->show();
    scrollOver(*_scroll, *_mark, labels.get());
}

} // namespace kestu
