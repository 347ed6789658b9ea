/*
 * Shows the player's own name, picture, level, combat strength and currencies, and opens the
 * player's details on a tap. The mediator reads the models and pushes their values into the view,
 * once at the start and again whenever the player bus reports a change. Two things finish later
 * than the call that sets them: the picture, which is swapped when it has loaded, and the
 * experience bar, which moves by a frame at a time.
 */
#include "gameModule/views/main/AvatarView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/views/common/PictureSlot.h"
#include "gameModule/views/guide/GuideManage.h"
#include "platform/display/FrameClock.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

constexpr Rect PictureArea{-50, -50, 100, 100};

} // namespace

AvatarView::AvatarView() : ZDBaseView(AssetPathHelper::uiPath("avatar")) {}

void AvatarView::prepare() {
    _exp = _ui->clip("m_exp");
    const Ref<Clip> holder = _ui->clip("m_avatar");
    holder->setHandCursor(true);
    holder->click.add({this, &AvatarView::clickAvatar});
}

void AvatarView::setData(const QString& name, int ava) {
    _ui->text("t_name")->setText(name);

    // A team with no avatar yet names no picture.
    if (ava == 0)
        return;
    const QString path = AssetPathHelper::teamAvatarPath(ava);
    // The same picture shows already, so an update of other values does not load it again.
    if (_ava && _ava->image() && _ava->path() == path)
        return;
    // A picture that shows stays until the next one has arrived.
    if (!_ava || _ava->image())
        _ava = _ui->clip("m_avatar")->add<PictureSlot>(PictureArea);
    _ava->loaded.add({this, &AvatarView::showArrivedPicture});
    _ava->load(path);
}

// The earlier picture lies at the bottom, under the new one, and goes now that it is covered. With
// a first picture the lowest child is the new slot itself, and nothing is removed. The guide gets
// another try, since its step may have come before the avatar had a size.
void AvatarView::showArrivedPicture() {
    if (const Ref<Node> earlier = _ava->parent()->getChildAt(0); earlier != _ava)
        earlier->dispose();
    showGuide(_guideStep);
}

void AvatarView::set_recharge(int recharge) {
    _ui->text("vip/t_vip")->setText(GameUtils::getVIPLevel(recharge));
}

void AvatarView::set_combat(int combat) {
    _ui->text("t_combat")->setText(GameUtils::setNumberText(combat));
}

void AvatarView::set_currency(int money, std::int64_t gold) {
    _ui->text("t_money")->setText(GameUtils::setNumberText(money));
    _ui->text("t_gold")->setText(GameUtils::setNumberText(gold));
}

// The bar's share is what has been gained out of that plus what is still needed. With 30 gained,
// 70 needed and 50 frames, 30 / 100 * 50 gives 15, and so frame 16, as frames count from 1. The
// clamp keeps a full bar on the last frame.
void AvatarView::set_exp(int exp) {
    _ui->text("t_level")->setText(GameUtils::getLevel(exp));
    const auto acquired = static_cast<double>(GameUtils::level_exp_acquired(exp));
    const auto needed = static_cast<double>(GameUtils::levelup_need(exp));
    const int frames = _exp->totalFrames();
    _curPointer = std::clamp(cut(acquired / (needed + acquired) * frames), 0, frames - 1) + 1;
    FrameClock::getInstance().enterFrame.add({this, &AvatarView::moveBar});
}

// Goes one frame nearer on each tick and stops listening once it is there. The bar only runs
// forwards: from frame 49 of 50 to frame 2 it passes 50 and 1, so after a new level it fills up
// and starts again.
void AvatarView::moveBar() {
    if (_exp->currentFrame() == _curPointer)
        FrameClock::getInstance().enterFrame.remove({this, &AvatarView::moveBar});
    else
        _exp->gotoAndStop(_exp->currentFrame() % _exp->totalFrames() + 1);
}

// The step is kept even if it can't be shown yet, because an avatar without a width gives the
// guide nothing to point at.
void AvatarView::showGuide(int step) {
    _guideStep = step;
    const Node& holder = *_ui->node("m_avatar");
    if (step == GuideConst::GUIDE_INFO_1 && holder.width() > 0)
        guide().pointAt(step, GuideConst::DOWN, holder, {this, &AvatarView::clickAvatar});
}

// Reached by a tap on the avatar and from the guide's pointer alike, so the pointer is taken away
// in both cases.
void AvatarView::clickAvatar() {
    guide().removeGuide2();
    signals.clcikAvatar.dispatch();
}

void AvatarViewMediator::viewPerpared() {
    view().signals.clcikAvatar.add(inject<GameInfoSignalBus>().doOpen.relay(this));
    PlayerSignalBus& bus = inject<PlayerSignalBus>();
    bus.updata.add({this, &AvatarViewMediator::showPlayer});
    bus.exp_updata.add({this, &AvatarViewMediator::showExp});
    bus.currency_updata.add({this, &AvatarViewMediator::showCurrency});
    // The bus reports only changes, so the present values are shown by hand once.
    showPlayer();
    showExp();
    showCurrency();
    followGuide(&view(), &AvatarView::showGuide);
}

void AvatarViewMediator::showPlayer() {
    const Ref<PlayerVO> self = inject<PlayerModel>().self();
    view().setData(self->name, self->ava);
    view().set_recharge(self->recharge);
    view().set_combat(self->combat);
}

// Experience is kept with the items, as the currencies are, although the player bus reports its
// changes.
void AvatarViewMediator::showExp() {
    view().set_exp(inject<ItemModel>().exp());
}

void AvatarViewMediator::showCurrency() {
    const ItemModel& items = inject<ItemModel>();
    view().set_currency(items.money(), items.spendableGold());
}

} // namespace kestu
