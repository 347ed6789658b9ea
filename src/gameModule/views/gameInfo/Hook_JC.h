#pragma once

#include "commonModule/models/packets/SessionPackets.h"
#include "gameModule/views/gameInfo/GameInfoPanel.h"

namespace kestu {

class PictureSlot;

/// The hang-up's four timed bonuses, and the items that grant the chosen one.
class Hook_JC : public GameInfoPanel {
public:
    Hook_JC(Ref<Clip> clip, GameInfoViewSignalbus& signals);

    /// Starts afresh on the first bonus. The bag must outlive the panel.
    void setData(const ItemMap& bag);
    /// Before the first settings the slots keep their blank texts, and no bonus counts as running.
    void refresh(std::span<const SocketSetVO> bonuses);
    void showGuide(int step);

private:
    /// An item that grants a bonus.
    struct Offer {
        int tpl = 0;
        QString name;
        Cell value;
    };

    static std::vector<Offer> offersFor(int slot);

    void select(int slot);
    void showOffer(int index);
    void takeOffer(int index);
    void tick() { _signals.getJC.dispatch(); }

    Ref<Clip> slotCell(int slot) const;
    Ref<Clip> offerCell(int index) const;

    const ItemMap* _bag = nullptr;
    std::array<SocketSetVO, 4> _bonuses;
    int _slot = 0;
    std::vector<Offer> _offers;
    std::vector<Ref<PictureSlot>> _icons;
};

} // namespace kestu
