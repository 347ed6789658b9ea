/*
 * Lets the player tick which loot is sold automatically and turns the ticks into two decimal masks
 * for the server. The set of chosen box numbers is the one source of truth: the boxes, the summary
 * text and the masks are all derived from it. Saving writes the summary, locks the boxes and
 * dispatches the masks; resetting empties the set and unlocks them. The remaining time is a
 * separate countdown on the heartbeat.
 */
#include "gameModule/views/gameInfo/Hook_ZN.h"

#include "commonModule/views/PopupCreater.h"
#include "libs/services/ZDHeartBeatService.h"
#include "libs/utils/MCButton.h"
#include "platform/Numbers.h"
#include "platform/display/TextField.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

// Boxes are numbered from 1, so a name sits at box - 1. The first seven are qualities and the
// other six kinds, which the two masks below must match.
constexpr std::array BoxNames{"普通", "精良",     "稀有",     "无暇",     "完美",     "史诗", "传奇",
                              "装备", "强化材料", "阵法灵珠", "伙伴魂魄", "技能残叶", "宠物"};

/// A run of boxes that is saved as one decimal number: a leading 1, then a digit for each box, the first box last.
struct Mask {
    int firstBox;
    int lastBox;
    // The mask with no box ticked. Its leading 1 keeps the number of digits constant.
    int nothing;

    // With boxes 1 and 3 ticked, Qualities gives 10'000'000 + 1 + 100 = 10'000'101.
    int of(const std::set<int>& chosen) const {
        int mask = nothing;
        for (int box = firstBox, digit = 1; box <= lastBox; ++box, digit *= 10)
            mask += chosen.contains(box) ? digit : 0;
        return mask;
    }

    void read(int mask, std::set<int>& chosen) const {
        // A mask below the empty one, such as 0, is raised to it and so ticks nothing. 10'000'101
        // leaves 101, whose digits from the right tick boxes 1 and 3.
        int digits = std::max(mask, nothing) - nothing;
        for (int box = firstBox; box <= lastBox; ++box, digits /= 10) {
            if (digits % 10 == 1)
                chosen.insert(box);
        }
    }
};

constexpr Mask Qualities{1, 7, 10'000'000};
constexpr Mask Kinds{8, 13, 1'000'000};

} // namespace

// The clip has already been moved into the base class, so the buttons are looked up through _ui.
Hook_ZN::Hook_ZN(Ref<Clip> clip, GameInfoViewSignalbus& signals)
    : GameInfoPanel(std::move(clip), signals), _save(addButton(this, _ui->clip("btn_bc"), &Hook_ZN::save)),
      _reset(addButton(this, _ui->clip("btn_cx"), &Hook_ZN::reset)) {
    _ui->text("btn_bc/txt_btnName")->setText("保  存");
    _ui->text("btn_cx/txt_btnName")->setText("重  置");
    addButton(this, _ui->clip("btn_add"), [this] { useOrBuy(_bag, Item::SmartHook); });
    addButton(this, _ui->clip("btn_gj"), [this] { _ui->text("txt_gjzt")->setText("取消智能挂机"); })->setVisible(false);
    _ui->text("txt_gjzt")->setText("开启智能挂机");
    _ui->node("txt_gjzt")->hide();
    for (int box = 1; box <= sizeOf(BoxNames); ++box)
        addButton(this, boxClip(box), [this, box] { toggle(box); });
    showBoxes();
    refresh(0);
}

void Hook_ZN::setData(int pz, int lx, const ItemMap& bag) {
    _bag = &bag;
    _chosen.clear();
    Qualities.read(pz, _chosen);
    Kinds.read(lx, _chosen);
    showBoxes();
    // A choice with any box ticked counts as saved and is shown locked; an empty one leaves the
    // boxes open for ticking.
    if (_chosen.empty()) {
        _ui->text("txt_content")->setText("");
        setLocked(false);
    } else {
        showChoice();
    }
}

void Hook_ZN::refresh(int end) {
    _end = end;
    _ui->text("txt_time")->setText("00:00:00");
    if (end > 0)
        heartBeat().add({this, &Hook_ZN::showTimeLeft});
}

void Hook_ZN::toggle(int box) {
    // erase returns 0 when the box was not ticked, and only then is it added.
    if (_chosen.erase(box) == 0)
        _chosen.insert(box);
    showBoxes();
}

void Hook_ZN::save() {
    const int pz = Qualities.of(_chosen);
    const int lx = Kinds.of(_chosen);
    // A mask equals its empty value exactly when none of its boxes is ticked. Returning here keeps
    // the choice unlocked and sends nothing.
    if (pz == Qualities.nothing || lx == Kinds.nothing)
        return popups().info("品质和种类筛选都必须至少要选中一项");
    showChoice();
    _signals.selectSall.dispatch(pz, lx);
}

void Hook_ZN::reset() {
    // Only the panel is cleared; no signal goes out until the next save.
    _chosen.clear();
    showBoxes();
    _ui->text("txt_content")->setText("");
    setLocked(false);
    _reset->setUseable(false);
}

void Hook_ZN::showChoice() {
    constexpr Color Plain = 0xC9E7FF;
    QString qualities, kinds;
    // The set runs in ascending order, so the names appear in the order of the boxes whatever
    // order they were ticked in.
    for (const int box : _chosen) {
        const QString name = concat(BoxNames[box - 1], " ");
        if (box <= Qualities.lastBox)
            qualities += GameUtils::addHtmlfont(name, GameUtils::getNameColor(box));
        else
            kinds += name;
    }
    _ui->text("txt_content")
        ->setHtml(GameUtils::addHtmlfont("   自动出售 ", Plain), "<u>", qualities, "</u>",
                  GameUtils::addHtmlfont(" 品质的 ", Plain), "<u>", kinds, "</u>");
    setLocked(true);
    _reset->setUseable(true);
}

void Hook_ZN::showBoxes() {
    for (int box = 1; box <= sizeOf(BoxNames); ++box)
        boxClip(box)->setAlpha(_chosen.contains(box) ? 1 : 0);
}

void Hook_ZN::setLocked(bool locked) {
    _save->setUseable(!locked);
    // This clip contains all the boxes, so one switch stops or allows every tick.
    _ui->clip("mc_gou")->setInputEnabled(!locked);
}

void Hook_ZN::showTimeLeft() {
    const double left = static_cast<double>(_end) - cut(heartBeat().getTime());
    _ui->text("txt_time")->setText(GameUtils::formToTimeString(std::max(left, 0.0)));
    // The text has already been set to zero time by now, so the countdown can take itself off the
    // heartbeat. A later refresh with a new end adds it again.
    if (left <= 0)
        heartBeat().remove({this, &Hook_ZN::showTimeLeft});
}

Ref<Clip> Hook_ZN::boxClip(int box) const {
    return _ui->clip(concat("mc_gou/mc_select_", box));
}

} // namespace kestu
