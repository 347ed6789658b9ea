/*
 * Builds the card of one stage and refills it whenever the strip gives it another. set_data looks
 * up the row, asks through the signal bus for the state, and then draws the boss, name and power
 * unless the stage is closed. The state alone decides which of button, farming sign and level line
 * shows, and these share one spot at the foot of the card. The boss is a role leased from a pool
 * and let go when the card is given a closed stage.
 */
#include "gameModule/views/instancing/InstancingPart.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/models/ConfigModel.h"
#include "gameModule/views/common/Figures.h"
#include "gameModule/views/common/PictureSlot.h"
#include "gameModule/views/guide/GuideManage.h"
#include "libs/services/ZDHeartBeatService.h"
#include "platform/Numbers.h"
#include "platform/display/TextField.h"

namespace kestu {
namespace {

constexpr double PedestalY = 219;
constexpr double PowerY = 235;
constexpr double ButtonY = 280;
// A level line of size 20 gets a box 30 high, so starting 15 above ButtonY centres it on the
// button's place.
constexpr double LevelY = ButtonY - 15;
constexpr double IconMargin = 3;
constexpr int Professions = 5;
constexpr Color White = 0xFFFFFF;
constexpr Color PaleYellow = 0xFFF6A8;

} // namespace

InstancingPart::InstancingPart(InstancingViewSignalBus& signals, const InstancingDynamicResources& art)
    : _signals(signals), _art(art), _locked(add<Bitmap>(art.close)), _open(add<Container>()) {
    const Rect face{0, 0, art.close.width(), art.close.height()};
    const double middle = cut(face.width / 2);
    setClipArea(face);

    _background = _open->add<PictureSlot>(face);
    _open->add<Bitmap>(art.pedestal)->centerOn({middle, PedestalY});
    _stand = _open->add<Container>();
    _stand->setPosition(middle, PedestalY);
    _open->add<Bitmap>(art.frame);
    _glyphs = _open->add<Bitmap>();
    _glyphs->setName("glyphs");
    _glyphs->setPosition(6, 8);
    _profession = _open->add<Bitmap>();
    _power = addLine(PowerY, 18);
    _level = addLine(LevelY, 20);
    _sign = _open->add<Bitmap>(art.farm_sign);
    _sign->setName("sign");
    _sign->centerOn({middle, ButtonY});
    _btn = _open->add<BitmapButton>(Point{middle, ButtonY}, art.button, Callback<>{this, &InstancingPart::enter},
                                    BitmapButton::Label{.colors = {White, PaleYellow}});
    _btn->setName("btn");
    // The listener sits on _open, so a closed card, whose _open is hidden, chooses nothing.
    _open->click.add({this, [this] { _signals.choose.dispatch(_id); }});
}

Ref<TextField> InstancingPart::addLine(double y, int size) {
    const auto line =
        _open->add<TextField>(TextStyle{.size = size, .color = White, .align = Align::Center, .outline = 0},
                              Size{_art.close.width(), size + 10.0});
    line->setY(y);
    return line;
}

void InstancingPart::set_data(int stage) {
    _id = stage;
    _row = config().getInstances(stage);
    setName(concat("stage_", stage));
    // The answer has to arrive before dispatch returns, since _state is read on the next line.
    _signals.query_instancing_state.dispatch(stage, {this, &InstancingPart::set_state});
    if (_state == StageState::Close)
        _boss.reset();
    else
        showStage();
}

void InstancingPart::set_state(StageState state) {
    _state = state;
    _locked->setVisible(state == StageState::Close);
    _open->setVisible(state != StageState::Close);
    _btn->setVisible(state == StageState::Fight || state == StageState::Farm);
    _btn->resetText(state == StageState::Fight ? "闯　关" : "挂　机");
    _sign->setVisible(state == StageState::Farming);
    _level->setVisible(state == StageState::LowLevel);
}

void InstancingPart::enter() {
    guide().removeGuide2();
    _signals.instancing_enter.dispatch(_id, _row["fbqf"].number());
}

void InstancingPart::showStage() {
    _power->setText("推荐战力：", _row["fbzl"]);
    _level->setText(_row["tjkffb"].number(), "级开启");
    _background->loadIcon("instance", _row["fbiconID"].number());
    showBoss(config().getCharacter(_row["bossID"]));
    showName();
}

void InstancingPart::showBoss(const Row& boss) {
    const int skin = boss["gwxx"].number();
    // A reused card keeps its role and only changes the skin, which spares a trip to the pool.
    if (_boss) {
        _boss->setSkin(skin);
    } else {
        _boss = pool().create_ui_role(*_stand);
        _boss->commission(skin);
    }

    // Professions count from 1: with icons 300 wide a cell is 60, and profession 3 is cut from x
    // 120.
    const double cell = _art.icons.width() / Professions;
    _profession->setImage(_art.icons.copy({(boss["hbzylx"].real() - 1) * cell, 0, cell, _art.icons.height()}));
    _profession->setPosition(_art.close.width() - cell - IconMargin, IconMargin);
}

void InstancingPart::showName() {
    const QString sheet = AssetPathHelper::spritePath("font1");
    const ZDSpriteFrameAsset cell = sprites().getSpriteAsset(sheet, 0);
    // Until the sheet has loaded, this tries again later, and it stops once loading has failed.
    // The retry reads _row afresh, so a card reused meanwhile draws its new stage's name.
    if (cell.isPlaceholder()) {
        if (!sprites().hasFailed(sheet))
            heartBeat().addOnce({this, &InstancingPart::showName}, 1);
        return;
    }

    std::vector<Image::Placed> column;
    for (const Cell& name : _row["bossmc"].list()) {
        const ZDSpriteFrameAsset glyph = sprites().getSpriteAssetByName(sheet, name.text());
        // The count so far gives the row: with glyphs 30 high, the third starts at 60, shifted by
        // its own offsets.
        column.push_back({glyph.bitmapData, {-1.0 * glyph.offsetX, glyph.height() * sizeOf(column) - glyph.offsetY}});
    }
    // An empty name sets an empty image, which clears the name of the stage before.
    _glyphs->setImage(column.empty() ? Image()
                                     : Image::compose({cell.width(), cell.height() * sizeOf(column)}, column));
}

} // namespace kestu
