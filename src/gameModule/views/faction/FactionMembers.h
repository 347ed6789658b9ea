#pragma once

#include "gameModule/models/FactionModel.h"
#include "gameModule/views/faction/FactionLists.h"
#include "gameModule/views/faction/FactionSignalBuses.h"

namespace kestu {

/// The member list of the main screen, and the strip of actions that slides over a tapped member.
class FactionMembers : public Object {
public:
    FactionMembers(Container& layout, FactionViewInfoSignalBus& signals);

    /// Without the player's own entry no member can be tapped.
    void show(const FactionVO& record, const SocketFactionMemberVO* self);

private:
    enum Action { Chat, Befriend, Inspect, Expel, HandOver, Promote, Demote };

    /// What a strip offers, and where and how fast it comes to rest.
    struct Menu {
        std::vector<Action> actions;
        double stop = 0;
        double seconds = 0;
    };

    static Menu menuFor(int ownPosition, int position);

    void openStrip(int index);
    void closeStrip();
    void pressScreen(const PointerEvent& event);
    void act(Action action, const SocketFactionMemberVO& member);
    void confirm(const QString& question, SocketSend40::Act act, int playerId);

    FactionViewInfoSignalBus& _signals;
    QString _factionName;
    std::vector<SocketFactionMemberVO> _members;
    std::optional<int> _ownPosition;
    Ref<FactionRows> _rows;

    Image _stripBackground;
    BitmapButtonSkin _frontSkin, _middleSkin, _finalSkin;
    Ref<Container> _openLayer, _closingLayer;
    Ref<Container> _strip;
    double _slideSeconds = 0;
    InputLock _lock;
};

} // namespace kestu
