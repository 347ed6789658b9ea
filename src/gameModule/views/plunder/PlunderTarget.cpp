/*
 * Shows the opponent that was found and stages the change from one to the next. A search plays the
 * hiding sheet, whose cue hides the old figure, sends findEnery and starts the finding sheet; that
 * sheet's cue builds the new figure from the avatar id that setData stored. With nothing to take
 * away, the request goes out at once and setData may start the finding sheet itself. _revealing is
 * set from the start of that sheet to its cue, so a reply arriving in between starts no second
 * one.
 */
#include "gameModule/views/plunder/PlunderTarget.h"

#include "commonModule/views/PopupCreater.h"
#include "core/AppSettings.h"
#include "gameModule/models/PlunderModel.h"
#include "gameModule/views/common/PictureSlot.h"
#include "gameModule/views/plunder/RoleEffect.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "utils/GameUtils.h"
#include "utils/PlunderRules.h"

namespace kestu {
namespace {

constexpr int FindSheet = 111111111;
// Cue frames count from 0: 9 is the tenth frame drawn, 9 / 15 = 0.6 s after the first at
// RoleEffect's pace.
constexpr int FindCue = 9;
constexpr int HideSheet = 222222222;
constexpr int HideCue = 6;

constexpr double PanelIn = 427;
constexpr double PanelOut = -427;
// Needs one entry per portrait, as both are indexed by seat: seat 2 stands at full size, seats 0
// and 4 at 0.6.
constexpr std::array SeatScales = {0.6, 0.8, 1.0, 0.8, 0.6};

void slide(Node& panel, double x) {
    tween(panel, 0.3).x(x).alpha(1).ease(Ease::Linear);
}

} // namespace

PlunderTarget::PlunderTarget(Ref<Clip> ui, PlunderViewSignalBus& signals)
    : _ui(std::move(ui)), _panel(_ui->clip("info_panel")), _signals(signals), _spot(make<Container>()) {
    for (int seat = 0; seat < sizeOf(_portraits); ++seat) {
        const Ref<Clip> slot = _ui->clip(concat("mc_zf/con_avator_", seat));
        slot->setScale(SeatScales[seat]);
        const Ref<Clip> holder = slot->clip("mc_pz/_con");
        holder->setScale(0.55);
        holder->setPosition(10, 10);
        _portraits[seat] = holder->add<PictureSlot>();
    }
    _panel->node("mc_item")->setScale(0.8);
    for (int slot = 0; slot < sizeOf(_icons); ++slot)
        _icons[slot] = _panel->clip(concat("mc_item/item_", slot, "/_con"))->add<PictureSlot>();

    _spot->setName("target");
    _spot->setPosition(AppSettings::SCREEN_WIDTH / 2.0 + 5, _ui->node("size/yingzi")->y() + 255);
    _spot->setInputEnabled(false);
    _ui->addChild(_spot);
    hide();
    setSearching(false);
}

// On a new object both flags are false, so the first search asks at once. Once a figure has been
// revealed, the request waits for the hiding sheet's cue in takeAway.
void PlunderTarget::search() {
    if (_isShow || _hasRoleId)
        playEffect(HideSheet, HideCue, {this, &PlunderTarget::takeAway});
    else
        _signals.findEnery.dispatch();
    if (_isShow)
        slide(*_panel, PanelOut);
    _isShow = !_isShow;
}

void PlunderTarget::setData(const PlunderCheckVO& target, int ownPoints, bool mayReveal) {
    if (target.avatarId == 0 || target.tpl == 0) {
        // An avatar without a tpl brings the message; a record with no avatar clears the screen
        // silently.
        if (target.avatarId != 0)
            popups().info("没有可掠夺的玩家！");
        _figure.reset();
        clear();
        setSearching(false);
        return;
    }

    _avatarId = target.avatarId;
    // While a figure stands or a finding sheet runs, only the texts and icons below are renewed,
    // and the figure is left to reveal.
    if (!_figure && !_revealing && mayReveal)
        playFind();
    _panel->text("txt_enemy_msg")
        ->setText(target.name, "\n", GameUtils::getLevel(target.exp), "\n", target.military, "\n", target.plunder, "\n",
                  config().getFormation(target.formation)["zfmc"]);
    _panel->text("txt_ldz")->setText("+",
                                     GameUtils::setNumberText(PlunderRules::pointsToWin(ownPoints, target.plunder)));
    _panel->text("txt_yl")->setText("+", GameUtils::setNumberText(PlunderRules::silverToWin(target.plunder)));
    showTeam(target);
    showItems(target);
}

void PlunderTarget::showTeam(const PlunderCheckVO& target) {
    for (int seat = 0; seat < sizeOf(_portraits); ++seat) {
        const int model = target.vec[seat].model;
        const Row character = model > 0 ? config().getCharacter(model) : Row();
        const Ref<Clip> slot = _ui->clip(concat("mc_zf/con_avator_", seat));
        slot->setVisible(model > 0);
        slot->clip("mc_pz")->gotoAndStop(character["hbjgwpz"].number());
        _portraits[seat]->loadIcon("partner", character["gwxx"].number());
    }
}

void PlunderTarget::showItems(const PlunderCheckVO& target) {
    // Filtering first closes the gaps: if only entries 1 and 3 qualify, they land in slots 0 and
    // 1. Loot past the fourth piece is not shown, and leftover slots are still written, so the
    // last target's items don't linger.
    std::vector<Row> loot;
    for (const Ref<ItemVO>& item : target.vecitem) {
        if (item->tpl > 0 && item->type() > ItemType::Currency)
            loot.push_back(item->row());
    }
    for (int slot = 0; slot < sizeOf(_icons); ++slot) {
        const Row item = elementAt(loot, slot);
        const Ref<TextField> name = _panel->text(concat("mc_item/item_", slot, "/txt_itemname"));
        name->setColor(GameUtils::getNameColor(item["pz"].number()));
        name->setText(item["djmc"]);
        _icons[slot]->loadIcon("item", item["iconid"].number());
    }
}

void PlunderTarget::clear() {
    // A finding sheet may still be running; with the id at 0 its cue gives the search button back
    // and builds no figure.
    _avatarId = 0;
    for (const char* field : {"txt_enemy_msg", "txt_ldz", "txt_yl"})
        _panel->text(field)->setText();
    showTeam({});
    showItems({});
    hide();
    _ui->node("size/yingzi")->show();
}

void PlunderTarget::setSearching(bool searching) {
    _ui->node("seach_hui")->setVisible(searching);
    _ui->node("btn_search")->setVisible(!searching);
}

void PlunderTarget::playEffect(int sheet, int cueFrame, Callback<> cue) {
    setSearching(true);
    _spot->add<RoleEffect>(sheet, cueFrame, std::move(cue));
}

void PlunderTarget::playFind() {
    _revealing = true;
    playEffect(FindSheet, FindCue, {this, &PlunderTarget::reveal});
}

void PlunderTarget::takeAway() {
    hide();
    // Transparent from here, so that the slide in reveal fades the panel in as it moves it.
    _panel->setAlpha(0);
    _signals.findEnery.dispatch();
    playFind();
}

void PlunderTarget::reveal() {
    _revealing = false;
    _figure.reset();
    if (_avatarId == 0)
        return setSearching(false);

    _figure = pool().create_front_ui_role(*_spot);
    // The search button comes back only when the figure calls back, not at the sheet's cue.
    _figure->commission(config().getCharacter(_avatarId)["gwxx"].number(), {}, true,
                        {FrontUIRole::Demonstration, FrontUIRole::Idle}, {this, [this] { setSearching(false); }});
    _hasRoleId = true;
    _ui->node("size/yingzi")->hide();
    _ui->node("mc_zf")->show();
    _panel->show();
    slide(*_panel, PanelIn);
}

// Only hides the figure and keeps its lease. The silhouette is left alone, so clear shows it
// separately.
void PlunderTarget::hide() {
    if (_figure)
        _figure->hide();
    _ui->node("mc_zf")->hide();
    _panel->hide();
}

} // namespace kestu
