/*
 * Changes the skills in a partner's slots for pills or pages. `reroll` and `awaken` check the slot
 * or the partner and share `draw`, which picks a skill at random, while `upgrade` raises the held
 * one by a level. All of them store the result through `teach`. The code relies on the levels of
 * one skill having consecutive ids, so that adding to an id raises the level.
 */
#include "sandbox/game/Feature.h"
#include "utils/PartnerGrowth.h"

namespace kestu::sandbox {
namespace {

using namespace Skill;

/// Drawing, rerolling and upgrading partners' skills.
class Skills : public Feature {
public:
    explicit Skills(World& world) : Feature(world) {
        // The three handlers listen to the same packet type, so each comes with a test of `typeId`
        // that picks its own requests.
        on(&Skills::reroll, [](const SocketSend57& request) { return request.typeId == SocketSend57::Reroll; });
        on(&Skills::awaken, [](const SocketSend57& request) { return request.typeId == SocketSend57::DrawAwakening; });
        on(&Skills::upgrade, [](const SocketSend57& request) { return request.typeId == SocketSend57::Upgrade; });
    }

private:
    void reroll(Player& player, const SocketSend57& request) {
        // Despite its name, `skillTpl` carries a slot here and in `upgrade`, not a skill. The
        // awakening slot is refused, as it has its own request with a demand on quality.
        const int slot = request.skillTpl;
        require(slot >= ActiveSlot && slot < AwakenSlot, "技能栏不正确");
        player.push(SocketRecive58{SocketRecive58::Skill, {slot, draw(player, player.partner(request.parId), slot)}});
    }

    void awaken(Player& player, const SocketSend57& request) {
        SocketPartnerVO& member = player.partner(request.parId);
        require(_tables.getCharacter(member.tpl)["hbjgwpz"].number() >= AwakeningQuality, "黄色品质以上的伙伴才能觉醒");
        player.push(SocketRecive58{SocketRecive58::Awakening, {draw(player, member, AwakenSlot)}});
    }

    /// Gives the level-one id of a skill that the partner did not have. The slot keeps its level.
    int draw(Player& player, SocketPartnerVO& member, int slot) {
        // An empty slot is filled for nothing; pills are due only when a skill is replaced.
        const int held = heldSkill(member, slot);
        if (held != 0)
            player.pay(Item::RerollPill, pillsToReroll(slot));

        const Candidates all = candidates(_tables.getCharacter(member.tpl), slot);
        std::vector<int> unknown(all.begin(), all.end());
        // Takes out what the partner knows in any slot, the awakened one included. The candidates
        // are level-one ids, so a known skill is brought down to that first: an id of 1203 at
        // level 3 becomes 1203 - 3 + 1 = 1201.
        for (int each = ActiveSlot; each <= AwakenSlot; ++each) {
            const int known = heldSkill(member, each);
            std::erase(unknown, known - levelOf(known) + 1);
        }
        const int drawn = _chance.pick(unknown);
        // Carries the old level over: with a level 3 skill in the slot, a drawn 2501 is taught as
        // 2503. `max` keeps an empty slot from lowering the id.
        teach(player, member, slot, drawn + std::max(levelOf(held) - 1, 0));
        player.did(Deed::DrewSkill, 1, drawn);
        return drawn;
    }

    void upgrade(Player& player, const SocketSend57& request) {
        SocketPartnerVO& member = player.partner(request.parId);
        const int held = heldSkill(member, request.skillTpl);
        require(held != 0, "该技能栏还没有技能");
        // This has to come before the lookup of `held + 1`, which is the next level of the same
        // skill only below `MaxLevel`.
        require(levelOf(held) < MaxLevel, "技能满级无法升级");
        require(player.levelOf(member) >= _tables.getSkill(held + 1)["jnxxqtdj"].number(), "伙伴等级不足");
        // The held skill decides which pages are needed, and its present level decides how many.
        player.pay(_tables.getSkill(held)["jnxxjnsid"].number(), pagesToUpgrade(levelOf(held)));
        teach(player, member, request.skillTpl, held + 1);
        player.did(Deed::UpgradedSkill, 1, held + 1);
    }

    // The awakened skill has a field of its own. The others share a list, where the old entry of
    // the slot is removed first so that no slot appears twice.
    static void teach(Player& player, SocketPartnerVO& member, int slot, int skill) {
        if (slot == AwakenSlot) {
            member.awaken = skill;
        } else {
            std::erase_if(member.skills, [slot](const SocketSkillVO& each) { return each.slot == slot; });
            member.skills.push_back({skill, slot});
        }
        player.update(member);
    }
};

} // namespace

std::unique_ptr<Feature> makeSkills(World& world) {
    return std::make_unique<Skills>(world);
}

} // namespace kestu::sandbox
