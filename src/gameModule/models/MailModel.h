#pragma once

#include "commonModule/models/packets/SocialPackets.h"
#include "gameModule/signals/SocialSignalBuses.h"
#include "libs/utils/HashMap.h"
#include "platform/Object.h"
#include "platform/mvc/Injector.h"

namespace kestu {

using MailVO = SocketMailVO;
using RelationVO = SocketRelationVO;
using RelationFriendVO = SocketRelationFriendVO;
using SocialVO = SocketSocialVO;
using SocialFriendVO = SocketSocialFriendVO;

/// What the social centre lists: mails, friends, enemies and recommended players. A mail, a friend and an enemy may
/// all have the same id, so each kind has a map of its own. A record that comes again keeps its place.
class MailModel {
public:
    using Relations = HashMap<int, Ref<RelationVO>>;

    /// The entries of a mail tab, and of `Friends` or `Enemies`, as the screen lists them: the last filed first.
    std::vector<Ref<MailVO>> mailList(SocialTab tab) const;
    std::vector<Ref<RelationVO>> relationList(SocialTab tab) const;

    /// The players recommended or found, by id.
    const Relations& tjHash() const { return _tjHash; }

    /// 0 while flowers may still be given.
    int state() const { return _state; }
    void setState(int state) { _state = state; }

    /// Files without a signal. A mail of an unknown type is dropped.
    void setMsg(const Ref<MailVO>& mailVO);
    void recive(const Ref<MailVO>& mVO);

    /// A list for `AddFriend` replaces the last one; one for `Enemies`, like one of friends, only adds and updates.
    void recive_temp(const SocialVO& rVO, SocialTab tab);
    void recive_temp(const SocialFriendVO& rVO);

    void deleteData(SocialTab tab, int rID);
    void clear();

private:
    SocializeSignalBus& _bus = inject<SocializeSignalBus>();
    HashMap<int, Ref<MailVO>> _mails;
    Relations _friends;
    Relations _enemies;
    Relations _tjHash;
    int _state = 0;
};

} // namespace kestu
