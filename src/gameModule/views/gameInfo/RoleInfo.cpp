/*
 * Shows the team, the place and gains of the hang-up, and its log. `setData` draws the player,
 * while `refresh` stores the farm in `_farm`, which `showPlace` and `guidMsgView` read later. The
 * links finish the tutorial step on screen, if there is one, before they signal a turn to another
 * tab or the opening of the bag. Log text passes through `showLog`, which also tells the scroll
 * area its new length.
 */
#include "gameModule/views/gameInfo/RoleInfo.h"

#include "gameModule/views/common/Dragging.h"
#include "gameModule/views/common/HangUpTexts.h"
#include "gameModule/views/gameInfo/AvatarForm.h"
#include "gameModule/views/guide/GuideManage.h"
#include "libs/utils/MCButton.h"
#include "platform/Numbers.h"
#include "platform/display/TextField.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

constexpr double LogHeight = 230;

/// Less text than this below the log's window is only the last line's margin.
constexpr double LeastOverflow = 5;

// The value fields follow those of the four bonuses.
constexpr int SilverField = 4;
constexpr int ExpField = 5;
// `items[0]` goes to txt_6, and the scripted loot at index 5 to txt_11.
constexpr int FirstItemField = 6;

/// The tutorial's scripted loot is of quality 6.
constexpr int ScriptedLoot = 5;

} // namespace

// `_log` is built from `_ui`, which the base class has set by then; `clip` itself has been moved
// from.
RoleInfo::RoleInfo(Ref<Clip> clip, GameInfoViewSignalbus& signals)
    : GameInfoPanel(std::move(clip), signals),
      _log(own<ScrollArea>(_ui->node("mc_content"), _ui->node("mc_content/mc_con"), LogHeight)) {
    addLink(0, "查看化身", {this, [this] { turnTo(GameInfoTab::Forms); }});
    addLink(1, "挂机加成", {this, [this] { turnTo(GameInfoTab::Bonuses); }});
    addLink(2, "挂机行囊", {this, [this] {
                                guide().removeGuide2();
                                _signals.openBag.dispatch();
                            }});
    addLink(3, "智能挂机", {this, [this] { turnTo(GameInfoTab::SmartHook); }});
    _ui->node("btn_3")->hide();

    _log->scrolled.add({this, &RoleInfo::showMoreMark});
    // The newest line is at the top, so a tap returns to the latest news.
    _log->gesture().tapped.add({this, [this] { _log->scrollTo(0); }});
    _log->gesture().released.add({this, &RoleInfo::endLogDrag});

    _ui->text("txt_dd")->setText("方寸山——三星洞试炼场 ");
    _ui->text("txt_time")->setText("00:00");
    _ui->text("txt_sl")->setText("100%");
}

void RoleInfo::addLink(int index, const QString& label, Callback<> follow) {
    const Ref<Clip> button = _ui->clip(concat("btn_", index));
    button->text("txt_btnName")->setText(label);
    own<MCButton>(button, std::move(follow));
}

void RoleInfo::turnTo(GameInfoTab tab) {
    // Does nothing when no step is on screen, so the links work outside the tutorial too.
    guide().removeGuide2();
    _signals.useTurn.dispatch(tab);
}

void RoleInfo::setData(const PlayerVO& player, int step) {
    // From step 7 on, the fields are blanked first, so a scene without a table row leaves them
    // empty instead of showing the made-up values.
    if (step > GuideConst::GUIDE_INFO_4_1) {
        for (const char* field : {"txt_dd", "txt_time", "txt_sl"})
            _ui->text(field)->setText("");
        showPlace();
    }
    // If no form has the player's avatar, the field keeps its earlier text.
    for (const AvatarForm& form : AvatarForm::all()) {
        if (form.avatar == player.ava)
            _ui->text("txt_hsName")->setText(form.name);
    }
    _ui->text("txt_name")->setText(player.name);
    _ui->text("txt_qsx")->setText(GameUtils::getLevel(player.exp));
    _ui->text("txt_zhanli")->setText(player.combat);
    _figure = presentAvatar(*_ui->clip("mc_front"), player.ava);
}

void RoleInfo::refresh(const FarmVO& farm, std::span<const SocketSetVO> bonuses, const QStringList& details) {
    _farm = farm;
    // Lines a, b, c come out as c, b, a. Trimming drops their own line breaks, so the join puts
    // exactly one between neighbours.
    QStringList newestFirst;
    for (const QString& line : details)
        newestFirst.prepend(line.trimmed());
    showLog(newestFirst.join('\n'));

    // Before the first settings the fields keep what the layout holds.
    for (int slot = 0; slot < sizeOf(bonuses); ++slot)
        valueField(slot).setText(bonusText(slot, bonuses[slot].temp));
    valueField(SilverField).setText(GameUtils::setNumberText(farm.money));
    valueField(ExpField).setText(GameUtils::setNumberText(farm.exp));
    for (int i = 0; i < sizeOf(farm.items); ++i)
        valueField(FirstItemField + i).setText(GameUtils::setNumberText(farm.items[i]), "件");
    showPlace();
}

// The gains are totals so far and `_farm` stays as it is, so calls with 150 and then 300 silver
// show the real sum plus 300, not plus 450. Each sum is widened first, so that the addition is
// done in 64 bits.
void RoleInfo::guidMsgView(const QString& log, int silver, int exp, int items) {
    showLog(log);
    valueField(SilverField).setText(std::int64_t{_farm.money} + silver);
    valueField(ExpField).setText(std::int64_t{_farm.exp} + exp);
    valueField(FirstItemField + ScriptedLoot).setText(std::int64_t{_farm.items[ScriptedLoot]} + items);
}

void RoleInfo::showGuide(int step) {
    // The callback does what the button's own link does, so a tap beside the hole leads to the
    // same tab.
    guide().pointAt(step, GuideConst::UP, *_ui->node("btn_1"), {this, [this] { turnTo(GameInfoTab::Bonuses); }});
}

void RoleInfo::showPlace() {
    const Row stage = config().table("instances").find(_farm.scene);
    if (!stage)
        return;
    _ui->text("txt_dd")->setText(areaNameOf(stage), "----", stage["fbmc"]);
    _ui->text("txt_time")->setText(elapsedText(_farm));
    _ui->text("txt_sl")->setText(winPercent(_farm), "%");
}

void RoleInfo::showLog(const QString& markup) {
    const Ref<TextField> text = _ui->text("mc_content/mc_con/txt_content");
    text->setHtml(markup);
    // Must follow `setHtml`, since the height is measured from the new text.
    _log->setLength(text->textHeight());
}

void RoleInfo::showMoreMark() {
    // With a largest offset of 170, the mark still shows at 165, where 5 are left, and is hidden
    // at 166.
    _ui->node("mc_down")->setVisible(_log->maxOffset() - _log->offset() >= LeastOverflow);
}

void RoleInfo::endLogDrag() {
    // Both the bounds and the pointer are in stage coordinates. A release over the window leaves
    // the log where it was dragged; one outside it springs back to the newest line.
    if (!_ui->node("mc_content/mc_mask")->getBounds(stage()).contains(stage().pointerPosition()))
        _log->scrollTo(0);
}

TextField& RoleInfo::valueField(int index) const {
    return *_ui->text(concat("txt_", index));
}

} // namespace kestu
