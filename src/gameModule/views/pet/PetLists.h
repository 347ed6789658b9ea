#pragma once

#include "gameModule/views/pet/PetViewSignalBus.h"
#include "platform/display/Container.h"

namespace kestu {

class PetEntry;
class ScrollArea;
class Shape;

/// The grounds of the two lists' entries, drawn once from the layout.
struct PetResources {
    Image iconUnactivatedBMD, iconActivatedBMD;
    Image infoUnactivatedBMD, infoActivatedBMD;
};

/// A column of pets that is dragged behind its panel's `mask`, and follows the pets that come and go.
class PetList : public Object {
public:
    /// Lists every pet but one, from the top.
    void setData(int exceptId = 0);

    /// Lights the entries of these pets and no others.
    void mark(const std::vector<int>& ids);

    Signal<Ref<ItemVO>> tapped;

    /// A pet has come into an empty list.
    Signal<Ref<ItemVO>> firstAdded;

protected:
    struct Spacing {
        double gap = 0;

        /// `m_top` and `m_bot` show once more than this is out of sight.
        double signMargin = 0;
    };

    PetList(Ref<Container> panel, const ItemMap& pets, PetViewSignalBus& signals, Spacing spacing);

    virtual Ref<PetEntry> makeEntry(const ItemVO& pet) const = 0;

private:
    void init() override;
    void follow(ItemAction action, int id);
    void append(const Ref<ItemVO>& pet);
    void arrange();
    void showSigns();

    Ref<Container> _panel;
    const ItemMap& _pets;
    PetViewSignalBus& _signals;
    Spacing _spacing;
    Ref<Container> _column;

    /// Lets a drag begin between two entries.
    Ref<Shape> _grip;
    Ref<ScrollArea> _scroll;
    HashMap<int, Ref<PetEntry>> _entries;
};

/// The list from which the pet on show is chosen.
class PetIconPanel : public PetList {
public:
    PetIconPanel(Ref<Container> panel, const ItemMap& pets, PetViewSignalBus& signals, const PetResources& art)
        : PetList(std::move(panel), pets, signals, {.signMargin = 10}), _art(art) {}

private:
    Ref<PetEntry> makeEntry(const ItemVO& pet) const override;

    const PetResources& _art;
};

/// The list from which foods are chosen.
class PetInfoPanel : public PetList {
public:
    PetInfoPanel(Ref<Container> panel, const ItemMap& pets, PetViewSignalBus& signals, const PetResources& art)
        : PetList(std::move(panel), pets, signals, {.gap = 20, .signMargin = 15}), _art(art) {}

private:
    Ref<PetEntry> makeEntry(const ItemVO& pet) const override;

    const PetResources& _art;
};

} // namespace kestu
