/*
 * Shows one line of formations at a time, with its texts, bead sockets and the materials for
 * learning or raising it. takeFormations picks the level to show for each line and takeItems
 * counts the beads; both lead to showZfexplain, as does a press in the list, and it redraws the
 * panel through showBeads and showActions. study, use and upgrade dispatch requests and leave the
 * records as they are, so the list changes only when formations are sent again. The preview
 * replaces the explanation until it is confirmed or dropped.
 */
#include "gameModule/views/zhenfa/ZhenfaViewExchange.h"

#include "commonModule/services/OperateSoundPlay.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/views/common/Flash.h"
#include "gameModule/views/common/ItemTexts.h"
#include "gameModule/views/guide/GuideManage.h"
#include "gameModule/views/zhenfa/FormationSummary.h"
#include "libs/utils/MCButton.h"
#include "utils/GameUtils.h"

#include <numeric>

namespace kestu {

using namespace GuideConst;

namespace {

// One place for each of the first five fields of `lzys`, in the same order.
constexpr std::array<Point, 5> Sockets{{{507, 117}, {444, 27}, {444, 205}, {339, 63}, {339, 171}}};
constexpr Point RingCentre{416, 110};
constexpr Millis UpgradeFlashTime = 1100;

/// By the element codes of `lzys`, which are not the beads' own.
constexpr std::array<const char*, 6> BeadSprites{nullptr, "Gold", "Wood", "Water", "fire", "Soil"};

/// Where the first slot stands for one material, for two and so on.
constexpr std::array<double, 5> FirstMaterialX{628, 580, 528, 480, 428};
constexpr double MaterialSpacing = 100;
constexpr Color Enough = 0x7CED0D;
constexpr Color Lacking = 0xFA0000;

/// The line that the tutorial has the player learn and use.
constexpr int TutorialLine = 1;

Row bookOf(int formation) {
    return config().getItem(Formation::bookOf(formation));
}

QString effectsByPosition(const Row& formation) {
    static constexpr std::array Numerals{"壹", "贰", "叁", "肆", "伍"};
    const Cells effects = formation["zwjcsm"].fields();
    QStringList lines;
    for (int index = 0; index < sizeOf(Numerals); ++index)
        lines << concat(Numerals[index], "号位:", effects[index]);
    return lines.join(u'\n');
}

} // namespace

/// One line in the list, which reports every release over it, selected or not.
class MCDragBtn : public Object {
public:
    MCDragBtn(Ref<Clip> clip, Callback<> released)
        : view(std::move(clip)), _cell(*view->clip("tubiaoIcon"), view->clip("pz")) {
        view->setHandCursor(true);
        view->pointerUp.add({this, [released = std::move(released)] { released(); }});
    }

    void show(int tpl, int useFrame) {
        const Row book = bookOf(tpl);
        // Both icons get the same frame because setCheck decides which of the two is seen.
        for (const char* kind : {"attributeIcon", "attributeIconL"})
            view->clip(kind)->gotoAndStop(config().getFormation(tpl)["zfzl"].number());
        view->clip("useIcon")->gotoAndStop(useFrame);
        ItemTexts::showName(*view->text("txt_zhenfa_name"), book);
        view->text("txt_explain")->setText(book["djzbsm"]);
        _cell.show(book);
    }

    void setCheck(bool checked) {
        for (const char* part : {"menuIcon", "Icon"})
            view->clip(part)->gotoAndStop(checked ? 2 : 1);
        view->node("attributeIcon")->setVisible(!checked);
        view->node("attributeIconL")->setVisible(checked);
        view->text("txt_explain")->setColor(checked ? 0xFFE6B5 : 0xB8F2FF);
    }

    const Ref<Clip> view;

private:
    ItemCell _cell;
};

// _explanation is found through _view, as the parameter has been moved from by then. Members are
// initialised in the order of their declaration, so _view must stay declared ahead of it.
ZhenfaViewExchange::ZhenfaViewExchange(Ref<Clip> view, ZhenfaViewSignalBus& signals)
    : _view(std::move(view)), _explanation(_view->clip("explianMC")), _signals(signals) {}

void ZhenfaViewExchange::init() {
    _view->hide();
    addButtons();
    for (int line = 0; line < Formation::Lines; ++line) {
        _lines.push_back(own<MCDragBtn>(_view->clip(concat("zfList/zhenfa", line)),
                                        Callback<>{this, [this, line] { showZfexplain(line); }}));
    }
    for (int index = 0; index < sizeOf(FirstMaterialX); ++index) {
        const Ref<Clip> slot = _view->clip(concat("materialIcon", index));
        _materials.push_back({slot, ItemCell(*slot->clip("wpIcon"), slot->clip("pzIcon"))});
        slot->setHandCursor(true);
        // The slot's `tpl` is read at the release and not when the listener is made, since
        // loadMaterial puts other materials into the same slots.
        slot->node("pzIcon")->pointerUp.add({this, [this, index] { compoundMaterial(_materials[index].tpl); }});
    }
    // Side 1 lands at index 0 and side 2 at index 1, which is why showPreview uses side - 1.
    for (const int side : {1, 2})
        _previewCells.emplace_back(*_view->clip(concat("upMC/Icon", side)), _view->clip(concat("upMC/pz", side)));
    _upgraded = own<Flash>(_view->clip("tx2"), UpgradeFlashTime);
    _light = pool().create_ui_bead(*_explanation);
    _light->commission("Light", RingCentre);
    playGossip();

    _signals.doOpenExchange.add({this, [this] { _view->show(); }});
    _signals.sentZfViewData.add({this, &ZhenfaViewExchange::takeFormations});
    _signals.sentItemViewData.add({this, &ZhenfaViewExchange::takeItems});
}

void ZhenfaViewExchange::addButtons() {
    own<MCButton>(_view->clip("btn_close"), _signals.closeView.relay(this));
    addButton(this, _view->clip("btn_back"), &ZhenfaViewExchange::back);
    // The buttons that send a request go through the guard; opening and leaving the preview only
    // change what is shown.
    _studyButton = addButton(this, _view->clip("btn_study"), _presses.guard(this, &ZhenfaViewExchange::study));
    _useButton = addButton(this, _view->clip("btn_use"), _presses.guard(this, &ZhenfaViewExchange::use));
    _upButton = addButton(this, _view->clip("btn_up"), &ZhenfaViewExchange::showPreview);
    _yesButton = addButton(this, _view->clip("b_y"), _presses.guard(this, &ZhenfaViewExchange::upgrade));
    _noButton = addButton(this, _view->clip("b_n"), [this] { setPreviewing(false); });
}

void ZhenfaViewExchange::takeFormations(const FormationMap& formations) {
    _objZf = formations;
    // Each line starts out with First + line, which stays if nothing of the line is learned. The
    // loop then keeps the greatest tpl: with two records in one line the higher is shown, whatever
    // their order in the map.
    std::iota(_initialZf.begin(), _initialZf.end(), Formation::First);
    for (const int tpl : formations.keys()) {
        if (Formation::exists(tpl)) {
            int& shown = _initialZf.at(Formation::lineOf(tpl));
            shown = std::max(shown, tpl);
        }
    }
    for (int line = 0; line < Formation::Lines; ++line)
        _lines[line]->show(_initialZf[line], checkUse(_initialZf[line]));
    showZfexplain(_checkId);
}

void ZhenfaViewExchange::takeItems(const ItemMap& items) {
    _beads = BeadStock(items);
    // Items may come before the first formations, and checkUse cannot read _objZf until then.
    if (_objZf)
        showZfexplain(_checkId);
}

ZhenfaViewExchange::UseState ZhenfaViewExchange::checkUse(int tpl) const {
    const Ref<FormationVO> record = _objZf->get(tpl);
    return !record ? NotLearned : record->att == FormationVO::InUse ? Active : Learned;
}

void ZhenfaViewExchange::showZfexplain(int line) {
    // An open preview belongs to what was shown before, so it is closed first.
    setPreviewing(false);
    playSound(Sound::Click);
    _checkId = line;
    for (int each = 0; each < Formation::Lines; ++each)
        _lines[each]->setCheck(each == line);

    const int tpl = selectedTpl();
    const Row formation = config().getFormation(tpl);
    // The name's colour comes from the next level's book, one step down: `pz` 3 gives colour 2. At
    // the top level the formation's own book is read, so that no level beyond the last is looked
    // up.
    const Row nextBook = bookOf(Formation::isTopLevel(tpl) ? tpl : Formation::nextLevel(tpl));
    TextField& name = *_explanation->text("txt_zfname");
    name.setColor(GameUtils::getNameColor(cut(nextBook["pz"].number() - 1.0)));
    name.setText(formation["zfmc"]);
    _explanation->clip("attributeIcon")->gotoAndStop(formation["zfzl"].number());
    showFormationSummary(*_explanation, formation);
    showBeads(formation["lzys"].fields());
    showActions();

    // Only this step's pointer depends on what is shown; any other stays where it is.
    if (guide().getIsGuide() && guide().currType() == GUIDE_ZHENFA_4) {
        guide().removeGuide2(true);
        pointAtStudying();
    }
}

void ZhenfaViewExchange::showBeads(const Cells& lzys) {
    _uiBead.clear();
    for (int socket = 0; socket < sizeOf(Sockets); ++socket) {
        // Code 0 has no sprite and leaves its socket empty; code 3, for example, puts "Water"
        // there.
        if (const char* sprite = elementAt(BeadSprites, lzys[socket].number()))
            _uiBead.emplace_back(pool().create_ui_bead(*_explanation))->commission(sprite, Sockets[socket]);
    }
    // The field after those of the five sockets, at index 5, picks the frame of `bj`.
    _explanation->clip("bj")->gotoAndStop(lzys[sizeOf(Sockets)].number());
}

void ZhenfaViewExchange::showActions() {
    const int tpl = selectedTpl();
    const UseState state = checkUse(tpl);
    const bool top = Formation::isTopLevel(tpl);
    // Hidden first because loadMaterial shows only the slots it fills, and at the top level it
    // isn't called at all.
    for (const MaterialSlot& slot : _materials)
        slot.view->hide();
    // A formation not yet learned asks for its own book's materials, a learned one for those of
    // the next level. The study and confirm buttons work only when the stock covers them.
    const bool affordable = !top && loadMaterial(state == NotLearned ? tpl : Formation::nextLevel(tpl));

    _view->node("t_sm")->setVisible(top);
    _studyButton->setUseable(state == NotLearned && affordable).setVisible(state == NotLearned);
    _useButton->setUseable(state == Learned);
    _upButton->setUseable(!top);
    _yesButton->setUseable(affordable);
}

bool ZhenfaViewExchange::loadMaterial(int formation) {
    // The numbers run in pairs of a tpl and the amount needed. {a, 5, b, 2} fills two slots, at x
    // 580 and 680, and with 5 of a but 1 of b held the result is false. An empty list gives false
    // as well.
    const std::vector<int> pairs = bookOf(formation)["dh"].list()[2].fields().numbers();
    const int count = std::min(sizeOf(pairs) / 2, sizeOf(_materials));
    bool allHeld = count > 0;
    for (int index = 0; index < count; ++index) {
        auto& [slot, cell, tpl] = _materials[index];
        tpl = pairs[2 * index];
        const Row material = config().getItem(tpl);
        const int held = _beads.count(tpl);
        const int needed = pairs[2 * index + 1];
        slot->setX(FirstMaterialX[count - 1] + MaterialSpacing * index);
        slot->show();
        cell.show(material);
        ItemTexts::showName(*slot->text("t_name"), material);
        slot->text("t_num")->setText(held, "/", needed);
        slot->text("t_num")->setColor(held >= needed ? Enough : Lacking);
        allHeld = allHeld && held >= needed;
    }
    return allHeld;
}

void ZhenfaViewExchange::compoundMaterial(int tpl) {
    static constexpr std::array<const char*, Bead::Elements> ElementNames{"火", "木", "水", "金", "土"};
    // Materials other than beads have no place in the compound panel, so a press on them does
    // nothing.
    if (!Bead::isBead(tpl))
        return;
    const Bead bead = Bead::of(tpl);
    // A bead that cannot be made is answered with a message, and the compound panel then opens on
    // its default bead instead.
    if (!bead.canBeMade())
        popups().info(ElementNames[bead.element], "灵珠无法从合成获取");
    _view->hide();
    _signals.doOpenCompound.dispatch(bead.canBeMade() ? bead : Bead{}, ZhenfaPage::Exchange);
}

void ZhenfaViewExchange::study() {
    playSound(Sound::Click);
    playGossip();
    _signals.studyZf.dispatch(Formation::bookOf(selectedTpl()));
    guide().removeGuide2();
}

void ZhenfaViewExchange::use() {
    playSound(Sound::UseFormation);
    playGossip();
    _signals.sentZfTpl.dispatch(selectedTpl());
    guide().removeGuide2();
}

void ZhenfaViewExchange::showPreview() {
    const Clip& preview = *_view->clip("upMC");
    // Side 1 is the current level and side 2 the next. That needs a next level, and showActions
    // keeps the button that leads here unusable at the top.
    for (const auto& [side, tpl] : {std::pair(1, selectedTpl()), std::pair(2, Formation::nextLevel(selectedTpl()))}) {
        const Row formation = config().getFormation(tpl);
        TextField& name = *preview.text(concat("t_name", side));
        name.setColor(GameUtils::getNameColor(bookOf(tpl)["pz"].number()));
        name.setText(formation["zfmc"]);
        preview.text(concat("t_zl", side))->setText("战力:", formation["zl"]);
        preview.text(concat("t_", side))->setText(effectsByPosition(formation));
        _previewCells[side - 1].show(bookOf(tpl));
    }
    setPreviewing(true);
}

// Sets both states' parts in one call, so that the explanation and the preview are never visible
// together.
void ZhenfaViewExchange::setPreviewing(bool previewing) {
    _explanation->setVisible(!previewing);
    _upButton->setVisible(!previewing);
    _useButton->setVisible(!previewing);
    _view->node("upMC")->setVisible(previewing);
    _yesButton->setVisible(previewing);
    _noButton->setVisible(previewing);
}

void ZhenfaViewExchange::upgrade() {
    const int raised = Formation::nextLevel(selectedTpl());
    setPreviewing(false);
    playSound(Sound::LevelUp);
    _upgraded->play();
    _signals.studyZf.dispatch(Formation::bookOf(raised));
    // _objZf is read as it was last sent, so this asks whether the old level is in use. If so, the
    // raised one is put to use too, after the request to learn it.
    if (checkUse(selectedTpl()) == Active)
        _signals.sentZfTpl.dispatch(raised);
}

void ZhenfaViewExchange::back() {
    guide().removeGuide2();
    // Leaves the panel on the explanation for the next time it is opened.
    setPreviewing(false);
    _view->hide();
    _signals.doOpenDeployment.dispatch();
}

void ZhenfaViewExchange::playGossip() {
    Lease<UIBead> gossip = pool().create_ui_bead(*_explanation);
    gossip->commission("Gossip", RingCentre, 1);
    // Lets the effect outlive this function, where the lease would otherwise end at the closing
    // brace.
    gossip.detach();
}

void ZhenfaViewExchange::showGuide(int step) {
    switch (step) {
    case GUIDE_ZHENFA_4: return pointAtStudying();
    case GUIDE_ZHENFA_5:
        // use sends the selected formation, so the tutorial's line is selected before the hand
        // points at the button.
        showZfexplain(TutorialLine);
        return guide().pointAt(step, UP, *_useButton->view, {this, &ZhenfaViewExchange::use});
    case GUIDE_ZHENFA_6: return guide().showGuide2(step);
    case GUIDE_ZHENFA_7:
        return guide().pointAt(step, RIGHT, *_view->node("btn_back"), {this, &ZhenfaViewExchange::back});
    }
}

void ZhenfaViewExchange::pointAtStudying() {
    // If the study button can't be used, the hand points at the tutorial's line. Pressing that
    // runs showZfexplain, which during GUIDE_ZHENFA_4 calls this method again, so the hand moves
    // on to the button if it has become usable.
    if (_studyButton->useable())
        guide().pointAt(GUIDE_ZHENFA_4, UP, *_studyButton->view, {this, &ZhenfaViewExchange::study});
    else
        guide().pointAt(GUIDE_ZHENFA_4, UP, *_lines[TutorialLine]->view,
                        {this, [this] { showZfexplain(TutorialLine); }});
}

} // namespace kestu
