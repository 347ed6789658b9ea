/*
 * Draws the lettering that rises from fighters: hp numbers, skill names and state names.
 * NumberEffectMaker joins glyphs into one image, which HitTextEffect pops in, holds and fades; the
 * two banners share zoomIn. Each effect chains tweens and a timer and disposes itself at the end.
 */
#include "gameModule/views/combat/TextEffects.h"

#include "gameModule/views/combat/CombatConfig.h"
#include "libs/services/ZDHeartBeatService.h"
#include "platform/display/Tween.h"

namespace kestu {
namespace {

using CombatConfig::seconds;
using CombatConfig::ticks;

// Frames of the lettering sheet: two sets of ten digits, each followed by its sign, and the two marks.
constexpr int GainDigits = 100;
constexpr int LossDigits = 200;
constexpr int Sign = 10;
constexpr int CritMark = 300;
constexpr int MissMark = 301;

/// The column `dir` of a state that does harm.
constexpr int Sinks = 2;

Image glyph(int frame) {
    return CombatConfig::lettering(toText(frame)).bitmapData;
}

} // namespace

// A miss hides everything else. Otherwise -120 becomes frames 210, 201, 202 and 200: the sign,
// then the digits. Zero counts as a gain.
Image NumberEffectMaker::makeEffect(bool miss, bool crit, std::int64_t num) {
    if (miss)
        return glyph(MissMark);

    const int digits = num < 0 ? LossDigits : GainDigits;
    std::vector<Image> glyphs{glyph(digits + Sign)};
    Size size;
    for (const QChar digit : toText(std::abs(num)))
        size.height = std::max(size.height, glyphs.emplace_back(glyph(digits + digit.digitValue())).height());
    // The crit mark goes in front and sets the height of the whole image, in which the other
    // glyphs are centred.
    if (crit)
        size.height = glyphs.insert(glyphs.begin(), glyph(CritMark))->height();

    std::vector<Image::Placed> pieces;
    for (const Image& each : glyphs) {
        pieces.push_back({each, {size.width, (size.height - each.height()) / 2}});
        size.width += each.width();
    }
    return Image::compose(size, pieces);
}

void HitTextEffect::commission(const Image& number, int height, Callback<> callback, CombatRecordViewSignalBus& signals,
                               bool ending) {
    setName("number");
    _picture = add<Bitmap>(number);
    _picture->setScale(0);
    _picture->setAlpha(0);
    _picture->setY(-(height - number.height()) / 2);

    // The action ends when the number has popped in, not when it has faded, so the next one may
    // begin under it. The callback runs first, so the fighter's count is already down by then.
    const auto poppedIn = [this, callback, &signals, ending] {
        heartBeat().addOnce({this, &HitTextEffect::fade}, ticks(5));
        callback();
        if (ending)
            signals.action_over.dispatch();
    };
    tween(_picture, seconds(0.1))
        .position({-number.width() / 2, -1.3 * height})
        .scale(1)
        .alpha(1)
        .onComplete({this, poppedIn});
}

void HitTextEffect::fade() {
    constexpr double Shrunk = 0.9;
    const Ref<Bitmap> picture = std::exchange(_picture, {});
    // The x shrinks with the scale to keep the number centred: a width of 100 at -50 becomes 90 at
    // -45.
    tween(picture, seconds(0.2))
        .position({picture->x() * Shrunk, picture->y() - 20})
        .scale(Shrunk)
        .alpha(0)
        .onComplete({this, &HitTextEffect::dispose});
}

// Shrinks the picture from three times its size into place, holds it, then lets it drift off; a
// negative drift rises. The picture is centred on the origin, so it scales about its middle.
void BannerEffect::zoomIn(const QString& frameName, double height, int holdTicks, double drift) {
    add<Bitmap>(CombatConfig::lettering(frameName).bitmapData)->centerOn();
    setY(-height);
    setScale(3);
    setAlpha(0.1);

    const auto leave = [this, drift] {
        tween(*this, seconds(0.4))
            .moveBy(0, drift)
            .alpha(0)
            .ease(Ease::StrongOut)
            .onComplete({this, &BannerEffect::dispose});
    };
    // Captures by copy, because the timer fires after this method has returned.
    const auto hold = [=, this] { heartBeat().addOnce({this, leave}, ticks(holdTicks)); };
    tween(*this, seconds(0.2)).scale(1).alpha(1).ease(Ease::StrongOut).onComplete({this, hold});
}

void SkillNameEffect::commission(int skill, int roleHight) {
    setName("skill_name");
    zoomIn(config().getSkill(skill)["zxbh"].text(), roleHight, 10, -20);
}

void RoleStateTextEffect::commission(int id, int dir, int roleHight) {
    setName("state_name");
    // Across the chest, since numbers and skill names take the room above the head.
    zoomIn(toText(id), roleHight / 2.0, 5, dir == Sinks ? 30 : -30);
}

} // namespace kestu
