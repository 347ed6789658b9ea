/*
 * Plays the sprite sheets of a fight: skill hits, state loops, the cut-in and the opening banner.
 * Each effect registers with the render manager, which calls its render; the cursor there decides
 * whether a frame is due and when the sheet is over. The one-shot effects then dispose themselves
 * and report through a callback or action_over, while a state loop runs until its owner lets it
 * go.
 */
#include "gameModule/views/combat/SheetEffects.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "gameModule/views/combat/SoundEffect.h"
#include "platform/display/Shape.h"

namespace kestu {
namespace {

using AssetPathHelper::spritePath;
using CombatConfig::FRAME_SPEED;

/// Hits and cut-ins are drawn for a fighter of the right side.
Facing effectFacing(CombatSide side) {
    // The reverse of facingOf, which serves the fighters themselves and their state loops.
    return side == CombatSide::Left ? Facing::Left : Facing::Right;
}

} // namespace

// With the centre at (400, 300), a frame of 200 by 100 and offsets of 10 and -5, the bitmap goes
// to (290, 255).
void showCentredFrame(Bitmap& bitmap, const ZDSpriteFrameAsset& frame, Point centre) {
    bitmap.setImage(frame.bitmapData);
    bitmap.setPosition(centre.x - frame.width() / 2 - frame.offsetX, centre.y - frame.height() / 2 - frame.offsetY);
}

void SkillEffect::commission(CombatSide ownerTeam, int id, Callback<> underAttackFunc,
                             CombatRecordViewSignalBus& signals, bool ending) {
    setName("skill_effect");
    _signals = &signals;
    _picture = add<Bitmap>();
    _underAttackFunc = std::move(underAttackFunc);
    _ownerTeam = ownerTeam;
    _id = id;
    _ending = ending;

    const Row skill = config().getSkill(id);
    const int sheet = skill["txbdjxgid"].number();
    _cursor.start(sheet == 0 ? QString() : spritePath(sheet));
    SoundEffect::getInstance().play(skill["jnyx"].text());
    ZDRenderManager::getInstance().add(this);

    // Without frames there is no half-way, and every target must be hit before the ending one closes the action.
    if (_cursor.count() == 0)
        hit();
}

// With eight frames, the hit comes once frame 3 is drawn and the cursor moves to 4. Later frames
// call hit again, but the first call has taken the callback away. The end is tested before
// drawing, so the last frame stays up for its full time.
void SkillEffect::render() {
    if (!_cursor.due(CombatConfig::SlowFrameSpeed))
        return;
    const int total = _cursor.count();
    if (_cursor.reached(total)) {
        dispose();
        if (_ending)
            _signals->action_over.dispatch();
        return;
    }
    showAnchoredFrame(*_picture, _cursor.nearestFrame(), effectFacing(_ownerTeam));
    _cursor.advance();
    if (_cursor.reached(total / 2))
        hit();
}

void RoleStateEffect::commission(CombatSide ownerTeam) {
    _picture = add<Bitmap>();
    _cursor = {};
    _ownerTeam = ownerTeam;
    // Until setId gives it a sheet, render draws nothing.
    _id = 0;
    ZDRenderManager::getInstance().add(this);
}

void RoleStateEffect::setId(int id) {
    _id = id;
    _cursor.setSheet(spritePath(id));
    setName(concat("state_", id));
}

void RoleStateEffect::render() {
    if (_id == 0 || !_cursor.due(FRAME_SPEED))
        return;
    showAnchoredFrame(*_picture, _cursor.frame(), facingOf(_ownerTeam));
    _cursor.advance();
    // A loop's last frame is blank.
    if (_cursor.reached(_cursor.count() - 1))
        _cursor.rewind();
}

void SuperSkillEffect::commission(Container& host, const PartnerVO& pVO, CombatSide team, Point position,
                                  Callback<> callback) {
    if (pVO.superSkill().toInt() == 0)
        return callback();
    ZDRenderManager::getInstance().add(host.add<SuperSkillEffect>(pVO, team, position, std::move(callback)).get());
    SoundEffect::getInstance().play(CombatConfig::CutInSound);
}

SuperSkillEffect::SuperSkillEffect(const PartnerVO& pVO, CombatSide team, Point position, Callback<> callback)
    : _team(team), _callback(std::move(callback)) {
    setName("cut_in");
    setInputEnabled(false);
    add<Shape>(CombatConfig::screen(), 0x000000, 0.8);
    // The real fighter lies under the dark sheet, so a still copy of it, frame 0 of its stand, is
    // put on top at the same place. The skill's picture shares its container and thus its origin.
    const auto caster = add<Container>();
    caster->setPosition(position);
    showAnchoredFrame(*caster->add<Bitmap>(), sprites().getSpriteAsset(spritePath(pVO.skin(), "stand"), 0),
                      facingOf(team));
    _picture = caster->add<Bitmap>();
    _cursor.start(spritePath(pVO.superSkill()));
}

void SuperSkillEffect::render() {
    if (!_cursor.due(FRAME_SPEED))
        return;
    showAnchoredFrame(*_picture, _cursor.nearestFrame(), effectFacing(_team));
    _cursor.advance();
    // Tested after the advance, so an empty sheet also ends on its first due frame and the cast
    // still follows.
    if (_cursor.reached(_cursor.count())) {
        dispose();
        _callback();
    }
}

void CombatStart::commission(Container& parent, Callback<> end_func) {
    ZDRenderManager::getInstance().add(parent.add<CombatStart>(std::move(end_func)).get());
}

CombatStart::CombatStart(Callback<> end_func) : _end_func(std::move(end_func)) {
    setName("start_banner");
    _cursor.start(spritePath(CombatConfig::StartSheet));
}

void CombatStart::render() {
    if (!_cursor.due(FRAME_SPEED))
        return;
    // The last frame is not shown: of ten, frames 0 to 8 are drawn and the turn of 9 ends the
    // banner.
    if (_cursor.reached(_cursor.count() - 1)) {
        dispose();
        return _end_func();
    }
    showCentredFrame(*this, _cursor.nearestFrame(), CombatConfig::screen().center());
    _cursor.advance();
}

} // namespace kestu
