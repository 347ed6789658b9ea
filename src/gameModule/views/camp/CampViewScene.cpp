/*
 * Draws a realm's tile from its standing and orders, and keeps a cloud moving over the scene. The
 * cloud is a chain of tweens: each stage starts the next when it ends, and the last leads back to
 * the first. The running tween sits in _step, so pausing and resuming act on whichever stage is
 * under way.
 */
#include "gameModule/views/camp/CampViewScene.h"

#include "commonModule/models/AssetsCacheModel.h"
#include "libs/utils/MCButton.h"
#include "platform/Random.h"
#include "platform/display/TextField.h"

namespace kestu {

CampViewScene::CampViewScene(Ref<Clip> tile, const Realm& realm, Callback<> tapped)
    : _tile(std::move(tile)), _realm(realm) {
    own<MCButton>(_tile->clip("btn_select"), std::move(tapped));
    show(Standing::of(0), None);
}

void CampViewScene::setData(const CampData& data) {
    Hint hint = None;
    for (const CampTask& task : data.tasksOf(_realm)) {
        const CampTaskVO progress = data.progressOf(task);
        if (progress.complete == needOf(task))
            hint = progress.state == CampTaskVO::Taken ? Claimed : Claimable;
    }
    show(data.standingIn(_realm), hint);
}

void CampViewScene::show(const Standing& standing, Hint hint) {
    // The values of Hint are the clip's frame numbers, so having no mark is a frame of its own,
    // the second.
    _tile->clip("hintMc")->gotoAndStop(hint);
    _tile->text("txt_prestige")->setText(standing.band);
    _tile->text("txt_count")->setText(standing.countText());
    for (const char* name : {"txt_prestige", "txt_count"})
        _tile->text(name)->setColor(standing.color());

    const Ref<Clip> bar = _tile->clip("expBar");
    bar->gotoAndStop(standing.frame);
    // The mask slides left by the part that is not earned: a bar 200 wide at a share of 0.25 puts
    // it 150 left of the bar's x, and a full share puts it exactly there.
    _tile->node("mc_mask")->setX(bar->x() - bar->width() * (1 - standing.share()));
}

CampCloud::CampCloud() : Bitmap(cachedPicture("cloud3")) {
    setName("cloud");
}

void CampCloud::appear() {
    setPosition(350, 110);
    setAlpha(0);
    // A draw of 0.5 gives 35 seconds, of which thin takes 24.5 and vanish 10.5. The fading in
    // before them takes 20 seconds whatever is drawn.
    const double cycle = 20 + 30 * Random::next();
    drift(20, 175, 1, {this, [this, cycle] { thin(cycle); }});
}

void CampCloud::thin(double cycle) {
    drift(0.7 * cycle, 164, 0.3, {this, [this, cycle] { vanish(cycle); }});
}

void CampCloud::vanish(double cycle) {
    drift(0.3 * cycle, 82, 0, {this, &CampCloud::appear});
}

void CampCloud::drift(double seconds, double distance, double toAlpha, Callback<> next) {
    // The distance counts from where the stage before ended, so x runs from 350 to 525, 689 and
    // 771 before appear sets it back.
    _step = tween(*this, seconds).x(x() + distance).alpha(toAlpha).ease(Ease::Linear).onComplete(std::move(next));
}

} // namespace kestu
