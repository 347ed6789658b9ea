/*
 * Builds an item's icon from cells of one shared strip image. The constructor only requests the
 * strip, and the children are added in `build` once it has arrived.
 */
#include "gameModule/views/common/ItemIcon.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "gameModule/views/common/PictureSlot.h"
#include "libs/services/ZDAssetsLoadService.h"
#include "platform/display/TextField.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

// The strip holds the frames of the seven qualities, then these two.
constexpr int BackgroundCell = 7;
constexpr int BorderCell = 8;

} // namespace

ItemIcon::ItemIcon(Ref<ItemVO> iVO, Callback<Ref<ItemVO>> click_handler, bool showName)
    : _iVO(std::move(iVO)), _click_handler(std::move(click_handler)), _showName(showName) {
    loadAsset(AssetPathHelper::commonPath("item_icon"),
              {this, [this](const QString&, const Asset& strip) { build(strip.picture()); }});
}

void ItemIcon::build(const Image& strip) {
    // Later children lie on top, so the calls below go from the background up to the border. Cell
    // 7 is cut at x = 7 * 82 = 574.
    const auto addCell = [&](int cell) { add<Bitmap>(strip.copy({cell * WIDTH, 0, WIDTH, WIDTH}))->centerOn(); };
    addCell(BackgroundCell);
    add<PictureSlot>(Rect{-WIDTH / 2, -WIDTH / 2, WIDTH, WIDTH})->loadIcon("item", _iVO->imageKey());
    // Qualities 1 to 7 map to cells 0 to 6; any other gets no quality frame.
    if (_iVO->pz() >= 1 && _iVO->pz() <= BackgroundCell)
        addCell(_iVO->pz() - 1);
    addCell(BorderCell);

    if (_showName) {
        const auto label =
            add<TextField>(TextStyle{.size = 18, .color = GameUtils::getNameColor(_iVO->pz()), .outline = 0});
        label->setText(_iVO->name());
        // Measured after the text is set, and halved to a whole number: a width of 75.6 gives x =
        // -37.
        label->setPosition(-(cut(label->width()) >> 1), WIDTH / 2);
    }
    if (_click_handler) {
        setHandCursor(true);
        click.add({this, [this] { _click_handler(_iVO); }});
    }
}

} // namespace kestu
