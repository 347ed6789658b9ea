/*
 * Shows start-up progress in two ways. `MainLoadingView` slides a mask from its loaded layout and
 * is driven by `MainLoadingSignalBus` through its mediator, while `RawLoadingView` stretches a bar
 * made of two filled images. The mediator subscribes the view once its layout is ready and then
 * announces `prepared`, which it also does if the layout fails.
 */
#include "commonModule/views/MainLoadingView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "core/AppSettings.h"
#include "libs/utils/ZDLogger.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace kestu {
namespace {

// `start` picks by the size of this array, so tips can be added or removed here alone.
constexpr std::array Tips{
    "及时将挂机物品存入背包，防止被掠夺！",
    "挂机行囊负重不足时，将无法获得任何收益！",
    "当你的精英挂机位被抢时，将被自动转到对应地图的普通副本挂机。",
    "吞噬其他伙伴或者魂魄可以提升伙伴等级。",
    "吞噬宠物可提升宠物等级。",
    "分解装备可获得大量强化材料。",
    "装备品质越高、强化次数越多，分解所得材料越多。",
    "坚持签到可获得大量奖励。",
    "完成每日目标和取经之路，可获得大量奖励。",
    "强化品质越高，获得的基础属性加成越高。",
    "坚持掠夺，您将比别人获得更多收益。",
    "精英副本的收益远大于普通副本。",
    "当您有疑问时，可点击系统设置里的在线客服进行询问。",
    "选择合适的阵法，能大大提升你的胜率。",
    "每个伙伴最多装备1个主动技能，2个被动技能，1个觉醒技能。",
};

constexpr double SmallestPercent = 0.01;

} // namespace

MainLoadingView::MainLoadingView() : ZDBaseView(AssetPathHelper::uiPath("loading")) {}

void MainLoadingView::prepare() {
    setX((AppSettings::SCREEN_WIDTH - width()) / 2);
    _mask = _ui->node("loading/mask");
    // The resting place at full progress, read before `render` first moves the mask. Each position
    // is computed from it, so no error adds up.
    _defaultX = _mask->x();
    hide();
}

void MainLoadingView::start() {
    _fraction = 0;
    render();
    show();
    const char* tip = Tips.at(Random::below(sizeOf(Tips)));
    _ui->text("t_tip")->setText(tip);
    _ui->text("t_tip_shadow")->setText(tip);
}

void MainLoadingView::progress(double fraction) {
    // A step back is logged but still applied. A fraction of 0 counts as a fresh start and is not
    // logged.
    if (fraction < _fraction && fraction > 0)
        ZDLogger::warn("~~~error load percent:", fraction, " > ", _fraction);
    _fraction = fraction;
    render();
}

void MainLoadingView::render() {
    // With `_defaultX` 20 and a width of 400, a fraction of 0.25 puts the mask at 20 + 400 * -0.75
    // = -280, and 1 puts it back at 20.
    _mask->setX(_defaultX + _mask->width() * (_fraction - 1));
}

void MainLoadingViewMediator::initialize() {
    view().view_prepared.add({this, [this] {
                                  // The subscriptions come before `prepared`, because its listener
                                  // may dispatch `start` straight away and the view would miss it.
                                  _signals.start.add({&view(), &MainLoadingView::start});
                                  _signals.progress.add({&view(), &MainLoadingView::progress});
                                  _signals.end.add({&view(), &MainLoadingView::end});
                                  _signals.prepared.dispatch();
                              }});
    // Without its bar the start goes on all the same.
    view().view_failed.add({this, [this] { _signals.prepared.dispatch(); }});
}

RawLoadingView::RawLoadingView(Size screen) {
    // Leaves a margin of 50 on both sides, matching the x position set below.
    const Size size{screen.width - 100, 15};
    add<Bitmap>(Image::filled(size, 0x999999));
    _bar = add<Bitmap>(Image::filled(size, 0x990099));
    setPosition(50, cut((screen.height - size.height) / 2));
    drawPercent(SmallestPercent);
}

void RawLoadingView::drawPercent(double fraction) {
    // A value out of range leaves the bar as it was.
    if (fraction >= SmallestPercent && fraction <= 1)
        _bar->setScaleX(fraction);
}

} // namespace kestu
