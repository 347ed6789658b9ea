/*
 * Shows a stage's lesson over the fight and reports through a callback when it is clicked away.
 * The text, sound and position come from a table row. The row's type is sent out on the signal
 * bus, and each position answered becomes a looping border. Hiding gives up the borders and stops
 * listening for clicks.
 */
#include "gameModule/views/combat/CombatGuide.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "gameModule/views/combat/SheetEffects.h"
#include "gameModule/views/combat/SoundEffect.h"
#include "libs/services/ZDHeartBeatService.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace kestu {
namespace {

constexpr int BorderSheet = 100000003;

/// So long a click is ignored, lest the lesson be tapped away unread.
constexpr int ReadingTicks = 20;

} // namespace

void CombatGuideBorder::commission(Point position) {
    setName("highlight");
    setPosition(position);
    _picture = add<Bitmap>();
    _cursor = {};
    _cursor.setSheet(AssetPathHelper::spritePath(BorderSheet));
    ZDRenderManager::getInstance().add(this);
}

void CombatGuideBorder::render() {
    if (!_cursor.due(CombatConfig::FRAME_SPEED))
        return;
    showCentredFrame(*_picture, _cursor.frame(), {});
    _cursor.advance(1);
    // While the sheet is missing its count is 0, so the cursor goes back to 0 at each step and the
    // loop starts at the first frame once the sheet is there.
    if (_cursor.reached(_cursor.count() - 1))
        _cursor.rewind();
}

Row CombatGuide::lessonOf(int scene) {
    const bool listed = std::ranges::count(config().getCombatGuideIndex(), toText(scene), &Cell::text) > 0;
    return listed ? config().getCombatGuide(scene) : Row();
}

CombatGuide::CombatGuide(Ref<Clip> ui, CombatRecordViewSignalBus& signals) : _ui(std::move(ui)), _signals(signals) {
    // Fills the screen invisibly, so that a click beside the dialog also lands on the guide.
    _ui->add<Shape>(CombatConfig::screen(), 0x000000, 0);
    _ui->setMouseChildren(false);
    hide();
}

void CombatGuide::show(int scene, Callback<> callback) {
    const Row lesson = lessonOf(scene);
    if (!lesson)
        return callback();
    _callback = std::move(callback);
    SoundEffect::getInstance().play(lesson["lines"].text());
    _ui->node("m_dialog")->setPosition(lesson["px"].number(), lesson["py"].number());
    _ui->text("m_dialog/t_explain")->setHtml(lesson["explain"]);
    _ui->show();
    _signals.query_type_icon_position.dispatch(lesson["type"].number(), {this, &CombatGuide::create_icon});

    heartBeat().addOnce({this, [this] { _ui->click.add({this, &CombatGuide::dismiss}); }}, ReadingTicks);
}

void CombatGuide::hide() {
    _borders.clear();
    _ui->hide();
    _ui->click.remove({this, &CombatGuide::dismiss});
}

void CombatGuide::create_icon(Point position) {
    _borders.emplace_back(create_border(*_ui))->commission(position);
}

void CombatGuide::dismiss() {
    // Hidden before calling back, so the borders are gone and clicks are off when the fight moves
    // on.
    hide();
    _callback();
}

} // namespace kestu
