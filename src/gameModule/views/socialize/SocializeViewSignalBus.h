#pragma once

#include "gameModule/models/MailModel.h"

namespace kestu {

/// What the social centre, its rows and its gift panel tell each other and the mediator.
struct SocializeViewSignalBus {
    Signal<> closeSocialView;
    Signal<SocialTab> tabbar_check;

    /// Marks the mail of that id as read.
    Signal<int> setMailState;
    /// Replays the fight of that id.
    Signal<int> checkReport;

    /// A request about a name, or about none.
    Signal<SocketSend44::Info, QString> friendTake;
    /// Takes a player off the list of friends or of enemies.
    Signal<SocialTab, Ref<RelationVO>> removeRelation;
    Signal<> tjHaoyou;
    /// Asks for the friends again.
    Signal<> ref_friend;

    Signal<QString> talk;
    /// These three, to look at a team, to spar and to take revenge, carry the player's id.
    Signal<int> playerInfo;
    Signal<int> qiecuo;
    Signal<int> fuchou;

    /// Opens the gift panel for a friend.
    Signal<Ref<RelationVO>> songhua;
    /// The friend's id, the id of the stack and how many to give.
    Signal<int, int, int> useItem;
    /// The template and how many to buy.
    Signal<int, int> byItem;
};

} // namespace kestu
