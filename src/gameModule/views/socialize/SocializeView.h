#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/views/socialize/GiftPanel.h"

namespace kestu {

class EnemyItem;
class FightItem;
class FriendAddItem;
class FriendItem;

/// The social centre: four mailboxes, friends, enemies, and players to befriend.
class SocializeView : public ZDBaseView {
public:
    explicit SocializeView(SocialTab tab);

    /// Brings the friends' rows and the gift panel up to date. Which entries are listed changes only with `refresh`.
    void setData(const MailModel& mail, const GiftMeans& means, int vipLevel);

    /// Counts the unread mails and draws the first tab; the data must have been set.
    void start();

    /// Draws a tab.
    void refresh(SocialTab tab);

    SocializeViewSignalBus signals;

private:
    class Tabbtn;
    template <class Row>
    class RowList;

    void prepare() override;
    void onDispose() override;
    void prepareAddPanel();

    void showMails();
    void showFriends();
    void showRecommended(const MailModel::Relations& players);
    void search();
    void close();

    SocialTab _currtab;
    const MailModel* _mail = nullptr;
    int _goodwill = 0;
    int _vipLevel = 0;

    std::vector<Ref<Tabbtn>> _tabs;
    Ref<RowList<FightItem>> _mails;
    Ref<RowList<FriendItem>> _friends;
    Ref<RowList<EnemyItem>> _enemies;
    std::vector<Ref<FriendAddItem>> _recommended;
    Ref<GiftPanel> _gift;
};

} // namespace kestu
