#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/models/PartnerVO.h"
#include "gameModule/signals/TeamSignalBuses.h"
#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/skill/SkillViewSignalBus.h"
#include "utils/PartnerGrowth.h"

namespace kestu {

class Flash;
class ItemModel;
class MCButton;
class SkillCell;
class SkillRoll;

/// One partner's four skill slots, and the ring of the eight skills that can be drawn into the selected one.
class SkillView : public ZDBaseView {
public:
    explicit SkillView(PartnerSlot start);

    /// The roster and the bag are the models' own, and are read for as long as the screen is open.
    void setData(PartnerMap& partners, const ItemModel& bag);
    void refreshView();

    /// The server's draw: an awakening skill, or a slot and its skill.
    void lotterySkill(const std::vector<int>& list);
    void showGuide(int step);

    SkillViewSignalBus signals;

private:
    /// Drawing and awakening spend pages and gold.
    AnswerHold _presses;

    void prepare() override;
    void onDispose() override;
    void addButtons();
    void addCells();
    void slideIn();
    void leave();

    void stepPartner(int direction);
    void showSlots();
    void clickUse(int slot);
    void selectSlot(int slot);
    void refreshSkillsView();
    void clickSkill(int cell);
    void checkRingCell(int cell);
    void showDetails(int cell);
    bool showUpgradeNeeds(int id);

    void readyLottery();
    void askToReroll();
    void reroll(int partnerId, int slot);
    void draw(int partnerId, int slot);
    void setRolling(bool rolling);
    void stopRolling();
    void skillUp();

    int heldId() const { return heldSkill(*_partner, _slot); }

    /// The level at which the ring and the details show skills: that of the skill held.
    int shownLevel() const { return std::max(Skill::levelOf(heldId()), 1); }
    int candidateId(int cell) const;
    std::int64_t pillsLacking(int slot) const;

    const PartnerSlot _start;
    const PartnerMap* _partners = nullptr;
    const ItemModel* _bag = nullptr;

    /// The gold at the opening, less what has been spent here; it does not wait for the server's word.
    std::int64_t _money = 0;
    int _index;
    int _slot;
    Ref<PartnerVO> _partner = make<PartnerVO>();

    /// The eight candidates, then the skill held.
    std::vector<Ref<SkillCell>> _ring;
    std::map<int, Ref<SkillCell>> _slots;
    Ref<MCButton> _drawButton, _awakenButton, _upButton;
    Ref<Flash> _drawn, _upgraded;
    Ref<SkillRoll> _roll;
};

} // namespace kestu
