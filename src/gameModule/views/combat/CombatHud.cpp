/*
 * Holds the displays around a fight: hp bars, team banners, the round strip and the speed button.
 * Hp changes count at once while the bar slides after them, and a death is reported only when a
 * slide ends with no hp left. Banners wait for the sheet of badges by asking again on each tick.
 * The button writes the speed shared by the whole playback, so durations asked for later follow
 * it.
 */
#include "gameModule/views/combat/CombatHud.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/views/combat/CombatConfig.h"
#include "gameModule/views/combat/CombatRecordView.h"
#include "gameModule/views/common/PictureSlot.h"
#include "libs/services/ZDHeartBeatService.h"
#include "platform/display/Shape.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

constexpr Rect BarWell{2, 2, 68, 8};
constexpr Color BarWellColor = 0x343434;

constexpr Point BadgeCorner{25, 147};
constexpr int RoundRows = 10;

/// By the frames of the speed button.
constexpr std::array speed_values{1.0, 1.5, 2.0};
constexpr int VipForTopSpeed = 6;

} // namespace

CombatHp::CombatHp(const PartnerVO& pVO, int height, const CombatRecordDynamicResources& art, Callback<> deadFunc)
    : _max(pVO.max_hp), _current(pVO.hp), _deadFunc(std::move(deadFunc)) {
    add<Shape>(BarWell, BarWellColor);
    _fill = add<Bitmap>(art.hp);
    _fill->setName("hp");
    _fill->setPosition(BarWell.topLeft());
    add<Bitmap>(art.border);
    // Measured before the name and icon are added, so that the bar alone is centred over the
    // fighter.
    const double barWidth = width();
    setPosition(-barWidth / 2, -height);
    showShare(share());

    const auto label =
        add<TextField>(TextStyle{.size = 16, .color = GameUtils::getNameColor(pVO.hbjgwpz()), .outline = 0});
    label->setText(pVO.hbmc());
    label->setPosition((barWidth - label->width()) / 2, -label->height());

    _icon = add<Bitmap>(art.icon(pVO.hbzylx()));
    _icon->setPosition(-_icon->width(), -_icon->height() / 2);
}

// Hp stops at 0 but may pass the maximum. A change during a slide stops that slide, and the new
// one starts from the share now shown, so the bar does not jump.
void CombatHp::setData(std::int64_t hp_change) {
    _current = cut(static_cast<double>(std::max<std::int64_t>(_current + hp_change, 0)));
    _slide.stop();
    _slide = tween(this, CombatConfig::seconds(0.7))
                 .value(_shown, share(), {this, &CombatHp::showShare})
                 .onComplete({this, &CombatHp::slid});
}

void CombatHp::showShare(double share) {
    // Up to full it is cut rather than scaled, so that all bars share one raster.
    _shown = share;
    // A share of 0.25 shows a quarter of the picture at scale 1; a share of 1.5 shows all of it at
    // scale 1.5.
    _fill->setClipArea(Rect{0, 0, _fill->image().width() * std::min(share, 1.0), _fill->image().height()});
    _fill->setScaleX(std::max(share, 1.0));
}

void CombatHp::slid() {
    if (_current == 0)
        _deadFunc();
}

CombatAvatar::CombatAvatar(Ref<Clip> ui, CombatSide side)
    : _ui(std::move(ui)), _side(side), _avatar(_ui->clip("m_avatar")->add<PictureSlot>()), _column(_ui->add<Bitmap>()) {
    if (side == CombatSide::Right) {
        _ui->setX(CombatConfig::screen().right());
        _avatar->loaded.add({this, [this] { _avatar->setImage(_avatar->image().mirrored()); }});
    }
}

void CombatAvatar::setData(const CombatTeamVO& ctVO, int targetFormation) {
    _ctVO = ctVO;
    _ui->text("t_name")->setText(ctVO.name);
    _ui->text("t_combat")->setText(ctVO.combat);
    _ui->text("t_level")->setText(GameUtils::getLevel(ctVO.exp));

    const Row formation = config().getFormation(ctVO.formation);
    _badges = {formation["zfmztphb"].text()};
    for (const Cell& badge : formation[toText(targetFormation)].fields())
        _badges << badge.text();
    showBadges();

    if (const QString face = AssetPathHelper::teamAvatarPath(ctVO.ava); face != _avatar->path())
        _avatar->load(face);
}

void CombatAvatar::showBadges() {
    const QString sheet = AssetPathHelper::spritePath(CombatConfig::LetteringSheet);
    // Tries again on the next tick until the sheet is there; a failed sheet ends this, or the
    // retries would go on for good.
    if (sprites().getSpriteAsset(sheet, 0).isPlaceholder()) {
        if (!sprites().hasFailed(sheet))
            heartBeat().addOnce({this, &CombatAvatar::showBadges}, 1);
        return;
    }

    std::vector<Image::Placed> pieces;
    Size size;
    for (const QString& name : _badges) {
        if (const ZDSpriteFrameAsset badge = CombatConfig::lettering(name); !badge.isPlaceholder()) {
            pieces.push_back({badge.bitmapData, {0, size.height}});
            size = {std::max(size.width, badge.width()), size.height + badge.height()};
        }
    }
    // Centring needs the widest badge, known only after the loop: badges 40 and 60 wide get x 10
    // and 0.
    for (Image::Placed& piece : pieces)
        piece.position.x = (size.width - piece.image.width()) / 2;
    _column->setImage(Image::compose(size, pieces));
    // The right banner's origin is the screen's right edge, so a column 60 wide goes to -85 and
    // ends 25 short of it.
    _column->setPosition(_side == CombatSide::Left ? BadgeCorner.x : -size.width - BadgeCorner.x, BadgeCorner.y);
}

CombatRound::CombatRound(Ref<Node> strip, const Ref<Node>& mask)
    : _strip(std::move(strip)), _firstY(_strip->y()), _rowHeight(_strip->height() / RoundRows) {
    mask->setX((CombatConfig::screen().width - mask->width()) / 2);
    _strip->setX(mask->x());
    _strip->setMask(mask);
}

void CombatRound::setRound(int round) {
    // Round 3 lifts the strip two rows from where it stood at first, whatever row it shows now.
    tween(_strip, CombatConfig::seconds(0.3)).y(_firstY - (round - 1) * _rowHeight);
}

CombatSpeedButton::CombatSpeedButton(Ref<Clip> ui, double c_speed) : _ui(std::move(ui)) {
    // The speed must be one of the listed values, compared exactly; 1.5 is at index 1 and gives
    // frame 2.
    set_speed(static_cast<int>(std::ranges::find(speed_values, c_speed) - speed_values.begin()) + 1);
}

void CombatSpeedButton::set_recharge(int recharge) {
    _vip = GameUtils::getVIPLevel(recharge);
    _ui->setHandCursor(true);
    _ui->click.add({this, &CombatSpeedButton::press});
}

void CombatSpeedButton::press() {
    constexpr double Squeeze = 0.05;
    if (_vip == 0)
        return popups().info("升级到VIP1，即可加速战斗");
    if (isTweening(*_ui))
        return;

    // VIP 1 to 5 step through frames 1, 2, 1 with a hint at each return to 1; from VIP 6 on it is
    // 1, 2, 3, 1.
    const bool limited = _vip < VipForTopSpeed;
    const int lastFrame = sizeOf(speed_values) - (limited ? 1 : 0);
    const int next = _ui->currentFrame() < lastFrame ? _ui->currentFrame() + 1 : 1;
    if (limited && next == 1)
        popups().info("升级到VIP6，即可3倍加速");
    const auto change = [this, next] {
        set_speed(next);
        tween(_ui, Squeeze).scale(1);
    };
    tween(_ui, Squeeze).scale(0.8).onComplete({this, change});
}

void CombatSpeedButton::set_speed(int frame) {
    _ui->gotoAndStop(frame);
    CombatRecordView::speed = speed_values.at(_ui->currentFrame() - 1);
}

} // namespace kestu
