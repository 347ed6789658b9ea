/*
 * Builds a draggable column of pets and keeps it in step with the pet map. setData rebuilds all
 * entries while follow adds or removes single ones, and both finish with arrange, which stacks the
 * entries and tells the scroll area the new length. The subclasses supply the kind of entry and
 * the spacing. Which entries are lit is left to the owner, who calls mark.
 */
#include "gameModule/views/pet/PetLists.h"

#include "gameModule/views/common/Dragging.h"
#include "gameModule/views/common/ItemTexts.h"
#include "gameModule/views/pet/PetSheet.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace kestu {

/// A pet's picture and texts on a ground that can be lit.
class PetEntry : public Container {
public:
    Size size() const { return {_plain.width(), _plain.height()}; }
    void setLit(bool lit) { _ground->setImage(lit ? _lit : _plain); }

protected:
    PetEntry(const ItemVO& pet, Image plain, Image lit, Point pictureCentre)
        : _plain(std::move(plain)), _lit(std::move(lit)), _ground(add<Bitmap>(_plain)) {
        setName(concat("pet_", pet.id));
        setMouseChildren(false);
        setHandCursor(true);
        PetSheet::addPicture(*this, pet, pictureCentre);
    }

    /// A line that reaches to the right edge of the ground.
    TextField& addLine(Point position, TextStyle style) {
        // Every line gets the same outline, whatever style was passed. The field is 8 higher than
        // the letters, so size 20 gives a height of 28.
        style.outline = 0x0D1B1A;
        TextField& line = *add<TextField>(style, Size{size().width - position.x, style.size + 8.0});
        line.setPosition(position);
        return line;
    }

private:
    // Must stay declared before `_ground`, whose initializer reads `_plain`.
    Image _plain, _lit;
    Ref<Bitmap> _ground;
};

namespace {

constexpr double DragThreshold = 10;

struct PetIcon : PetEntry {
    PetIcon(const ItemVO& pet, const PetResources& art)
        : PetEntry(pet, art.iconUnactivatedBMD, art.iconActivatedBMD, {59, 40}) {
        // Starting at x 0 makes the line as wide as the ground, so the centred name sits in its
        // middle.
        ItemTexts::showName(addLine({0, 88}, {.size = 18, .align = Align::Center}), pet.row());
    }
};

struct PetInfo : PetEntry {
    PetInfo(const ItemVO& pet, const PetResources& art)
        : PetEntry(pet, art.infoUnactivatedBMD, art.infoActivatedBMD, {49, 51}) {
        ItemTexts::showName(addLine({90, 12}, {.size = 20}), pet.row());
        addLine({90, 50}, {.size = 18, .color = 0xB8F2FF}).setText("等级：", pet.pet_level());
    }
};

} // namespace

Ref<PetEntry> PetIconPanel::makeEntry(const ItemVO& pet) const {
    return make<PetIcon>(pet, _art);
}

Ref<PetEntry> PetInfoPanel::makeEntry(const ItemVO& pet) const {
    return make<PetInfo>(pet, _art);
}

PetList::PetList(Ref<Container> panel, const ItemMap& pets, PetViewSignalBus& signals, Spacing spacing)
    : _panel(std::move(panel)), _pets(pets), _signals(signals), _spacing(spacing) {}

void PetList::init() {
    const Ref<Node> mask = _panel->node("mask");
    _column = _panel->add<Container>();
    _column->setPosition(mask->position());
    _column->setMask(mask);
    _grip = _column->add<Shape>();
    _scroll = own<ScrollArea>(_column, _column, mask->height(), Axis::Vertical, DragThreshold);
    _scroll->scrolled.add({this, &PetList::showSigns});
    arrange();
}

void PetList::setData(int exceptId) {
    for (const Ref<PetEntry>& entry : _entries.values())
        entry->dispose();
    // With the map empty, the next append counts as the first again, so `firstAdded` fires on
    // every refill that lists a pet.
    _entries.clear();
    for (const Ref<ItemVO>& pet : _pets.values()) {
        if (pet->id != exceptId)
            append(pet);
    }
    arrange();
    _scroll->scrollTo(0);
    // Following starts with the first setData and not in init, so a list that was never filled
    // ignores pets that come and go.
    _signals.pet_updata.add({this, &PetList::follow});
}

void PetList::mark(const std::vector<int>& ids) {
    for (const int id : _entries.keys())
        _entries.get(id)->setLit(std::ranges::count(ids, id) > 0);
}

void PetList::follow(ItemAction action, int id) {
    if (action == ItemAction::Add)
        append(_pets.get(id));
    else if (action == ItemAction::Del && _entries.containsKey(id))
        _entries.remove(id)->dispose();
    arrange();
}

void PetList::append(const Ref<ItemVO>& pet) {
    const Ref<PetEntry> entry = _entries.add(pet->id, makeEntry(*pet));
    _column->addChild(entry);
    // The handler keeps the id and not the record, so a tap passes on the record that the map
    // holds by then, and nothing if there is none.
    entry->click.add({this, [this, id = pet->id] {
                          if (const Ref<ItemVO> latest = _pets.get(id))
                              tapped.dispatch(latest);
                      }});
    if (_entries.size() == 1)
        firstAdded.dispatch(pet);
}

void PetList::arrange() {
    // Grows to the bottom of the last entry without the gap after it. Two entries of height 100
    // with a gap of 20 stand at 0 and 120 and cover 220, not 240.
    Rect covered;
    double next = 0;
    for (const Ref<PetEntry>& entry : _entries.values()) {
        entry->setY(next);
        covered = {0, 0, entry->size().width, next + entry->size().height};
        next = covered.height + _spacing.gap;
    }
    _grip->clear().fillRect(covered, 0, 0);
    _scroll->setLength(covered.height);
}

void PetList::showSigns() {
    // With a margin of 15, an offset of 15 still hides `m_top` and 16 shows it. `m_bot` goes by
    // what is left below: at offset 186 of 200 that is 14, so it is hidden.
    _panel->node("m_top")->setVisible(_scroll->offset() > _spacing.signMargin);
    _panel->node("m_bot")->setVisible(_scroll->maxOffset() - _scroll->offset() > _spacing.signMargin);
}

} // namespace kestu
