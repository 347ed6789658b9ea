#pragma once

#include "commonModule/models/packets/ChallengePackets.h"
#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/inferno/InfernoViewSignalBus.h"

namespace kestu {

class PictureSlot;
class SteppedStrip;

/// The team of three: picked from the candidates by taps, and put in order by dragging one slot onto another.
class InfernoViewTeam : public Object {
public:
    using Member = SocketInfernoTeamVO;

    InfernoViewTeam(Ref<Clip> panel, InfernoViewSignalBus& signals);

    /// Shows how many flowers the player has for asking other candidates.
    void showXh(std::int64_t count);

    /// While no team stands, these two leave `self` alone in the selection.
    void setBattleNum(const SocketRecive59& status, const Member& self);
    void updateTeamList(const std::vector<Member>& list, const Member& self);

private:
    /// A new set of candidates costs a flower.
    AnswerHold _presses;

    class InfernoVIewTeamItem;

    struct Slot {
        Ref<Clip> clip;
        Ref<PictureSlot> picture;
    };

    void buildSlots();
    void buildCandidates();
    void show();
    void showSlots(const std::vector<Member>& members);
    void showSelection();
    bool isPicked(int id) const;
    void selectItem(const Member& candidate);
    void pickUp(int slot);
    void dropOn(std::optional<int> slot);
    void combat();

    Ref<Clip> _panel;
    InfernoViewSignalBus& _signals;
    std::array<Slot, 3> _slots;
    Ref<SteppedStrip> _strip;
    std::vector<Ref<InfernoVIewTeamItem>> _rows;
    std::vector<Member> _list;
    std::vector<Member> _selection;
    bool _isHasTeam = false;

    /// The picture under the pointer while a slot is dragged.
    Ref<Container> _dragImage;
    int _draggedSlot = 0;
};

} // namespace kestu
