/*
 * Files mails and relations in maps by id and hands them out as lists for the social tabs. A
 * mail's type decides its tab, while a relation goes to the map chosen by the packet and tab it
 * came with. The maps keep the order of filing and the lists reverse it, so the last filed comes
 * first.
 */
#include "gameModule/models/MailModel.h"

#include <optional>

namespace kestu {
namespace {

std::optional<SocialTab> tabOf(const MailVO& mail) {
    switch (mail.type) {
    case MailVO::System: return SocialTab::SystemMail;
    case MailVO::PlunderReport: return SocialTab::PlunderMail;
    case MailVO::DungeonReport: return SocialTab::DungeonMail;
    case MailVO::ArenaReport: return SocialTab::ArenaMail;
    default: return std::nullopt;
    }
}

/// Backwards, so that a tab, which lists the last filed first, shows new rows in the server's order.
template <class Relation>
void file(MailModel::Relations& relations, const std::vector<Relation>& rows) {
    // Rows A, B, C are filed as C, B, A, and `relationList` turns them back into A, B, C.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        relations.add(row->id, make<Relation>(*row));
}

} // namespace

std::vector<Ref<MailVO>> MailModel::mailList(SocialTab tab) const {
    std::vector<Ref<MailVO>> mails = _mails.values();
    // A tab that is not for mail equals no result of `tabOf`, so its list is empty.
    std::erase_if(mails, [tab](const Ref<MailVO>& mail) { return tabOf(*mail) != tab; });
    std::ranges::reverse(mails);
    return mails;
}

std::vector<Ref<RelationVO>> MailModel::relationList(SocialTab tab) const {
    if (tab != SocialTab::Friends && tab != SocialTab::Enemies)
        return {};
    std::vector<Ref<RelationVO>> relations = (tab == SocialTab::Friends ? _friends : _enemies).values();
    std::ranges::reverse(relations);
    return relations;
}

void MailModel::setMsg(const Ref<MailVO>& mailVO) {
    if (tabOf(*mailVO))
        _mails.add(mailVO->id, mailVO);
}

void MailModel::recive(const Ref<MailVO>& mVO) {
    setMsg(mVO);
    _bus.upData.dispatch();
}

void MailModel::recive_temp(const SocialVO& rVO, SocialTab tab) {
    // These rows replace the earlier ones, whereas enemies are added to those already held. Any
    // other tab is taken to mean enemies.
    if (tab == SocialTab::AddFriend) {
        _tjHash.clear();
        file(_tjHash, rVO.relaVect);
        _bus.refresh.dispatch(tab);
    } else {
        file(_enemies, rVO.relaVect);
    }
    _bus.upData.dispatch();
}

void MailModel::recive_temp(const SocialFriendVO& rVO) {
    file(_friends, rVO.relaVect);
    _bus.upData.dispatch();
}

// Sends no signal. Outside the two relation tabs the id is taken as a mail's.
void MailModel::deleteData(SocialTab tab, int rID) {
    if (tab == SocialTab::Friends)
        _friends.remove(rID);
    else if (tab == SocialTab::Enemies)
        _enemies.remove(rID);
    else
        _mails.remove(rID);
}

void MailModel::clear() {
    _mails.clear();
    for (Relations* relations : {&_friends, &_enemies, &_tjHash})
        relations->clear();
}

} // namespace kestu
