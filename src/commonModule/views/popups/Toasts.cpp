/*
 * Shows short messages that fade in while rising, hold for some heartbeat ticks and fade out
 * upwards. Each stage arranges the next: run starts a tween that ends in hold, hold books leave,
 * and leave starts the tween that ends in finish. The info and picture toasts can be shown again
 * and restart the chain, whereas an item toast runs once, from its constructor, and reports its
 * end to PopupInfoManager, which then shows the next waiting text.
 */
#include "commonModule/views/popups/Toasts.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/models/AssetsCacheModel.h"
#include "core/AppSettings.h"
#include "libs/services/ZDHeartBeatService.h"
#include "libs/services/ZDSpriteManager.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"

namespace kestu {
namespace {

constexpr int MaxItemToasts = 5;

Image composeLine(const QString& line) {
    std::vector<Image::Placed> glyphs;
    Size size;
    for (const QString& name : line.split(',')) {
        const ZDSpriteFrameAsset frame = sprites().getSpriteAssetByName(AssetPathHelper::spritePath("font2"), name);
        const Image glyph = frame.isPlaceholder() ? frame.bitmapData : frame.untrimmed();
        glyphs.push_back({glyph, {size.width, 0}});
        size = {size.width + glyph.width(), std::max(size.height, glyph.height())};
    }
    // The line's height is known only after the loop above, so centring takes a second pass:
    // beside a glyph 30 high, one of 20 moves down by 5.
    for (auto& [glyph, position] : glyphs)
        position.y = std::floor((size.height - glyph.height()) / 2);
    return Image::compose(size, glyphs);
}

Image composeLines(const QString& content) {
    std::vector<Image::Placed> lines;
    Size size;
    for (const QString& text : content.split('=')) {
        const Image line = composeLine(text);
        lines.push_back({line, {0, size.height}});
        size = {std::max(size.width, line.width()), size.height + line.height()};
    }
    for (auto& [line, position] : lines)
        position.x = std::floor((size.width - line.width()) / 2);
    return Image::compose(size, lines);
}

// Measures the node, so it must run after the content is set.
void centerOnOrigin(Node& node) {
    node.setPosition(-(cut(node.width()) >> 1), -(cut(node.height()) >> 1));
}

} // namespace

PopupToastView::PopupToastView(const QString& name, Motion motion) : _motion(motion) {
    setName(name);
    setInputEnabled(false);
    // The origin lies at the screen's centre, so content is placed around 0,0.
    setPosition(AppSettings::SCREEN_WIDTH >> 1, AppSettings::SCREEN_HEIGHT >> 1);
}

void PopupToastView::run() {
    stopTweens(*_layer);
    // A leave still booked by an earlier run would cut the new message short.
    heartBeat().remove({this, &PopupToastView::leave});
    setVisible(true);
    // Only the layer is animated, which keeps the view's own y free for moveUp.
    _layer->setY(_motion.distance);
    _layer->setAlpha(0);
    tween(_layer, _motion.seconds).y(0).alpha(1).onComplete({this, &PopupToastView::hold});
}

Ref<TextField> PopupToastView::addBanner(const QString& picture) {
    _layer->add<Bitmap>(cachedPicture(picture))->centerOn();
    return _layer->add<TextField>(TextStyle{.color = 0xFFFFFF, .align = Align::Center, .outline = 0x140d08});
}

void PopupToastView::hold() {
    heartBeat().addOnce({this, &PopupToastView::leave}, _motion.holdTicks);
}

void PopupToastView::leave() {
    tween(_layer, _motion.seconds).y(-_motion.distance).alpha(0).onComplete({this, &PopupToastView::finish});
}

// Rises 30 pixels in 0.1 seconds, holds for 15 ticks, then rises 30 more.
PopupInfoView::PopupInfoView() : PopupToastView("popup_info", {0.1, 30, 15}), _text(addBanner("popup_info")) {}

void PopupInfoView::show(const QString& content) {
    _text->setHtml(content);
    centerOnOrigin(*_text);
    run();
}

PopupPictureView::PopupPictureView() : PopupToastView("popup_picture", {0.5, 20, 10}) {}

void PopupPictureView::show(const QString& content) {
    _picture->setImage(composeLines(content));
    centerOnOrigin(*_picture);
    run();
}

void PopupPictureView::finish() {
    hide();
    // Drops the composed image, since show builds a new one each time.
    _picture->setImage({});
}

PopupGetView::PopupGetView(const QString& text, Callback<PopupGetView*> ended)
    : PopupToastView("popup_get", {0.5, 20, 10}), content(text), _ended(std::move(ended)) {
    const Ref<TextField> field = addBanner("popup_get");
    field->setHtml(text);
    // Sits a little above the middle: a field 40 high starts at -24, not -20.
    field->setPosition(-(cut(field->width()) >> 1), -(field->height() * 3 / 5));
    run();
}

void PopupGetView::moveUp() {
    setY(y() - height() - 5);
}

// Checking the waiting list as well as the stack lets remove show a queued text without testing it
// again.
void PopupInfoManager::newGet(const QString& content) {
    const auto showsIt = [&](const Ref<PopupGetView>& toast) { return toast->content == content; };
    if (content.isEmpty() || _get_waittings.contains(content) || std::ranges::any_of(_gets, showsIt))
        return;
    if (sizeOf(_gets) < MaxItemToasts)
        show(content);
    else
        _get_waittings << content;
}

void PopupInfoManager::show(const QString& content) {
    // The older toasts move before the new one joins, so it alone stays at the centre.
    for (const Ref<PopupGetView>& toast : _gets)
        toast->moveUp();
    _gets.push_back(_owner.add<PopupGetView>(content, Callback<PopupGetView*>{this, &PopupInfoManager::remove}));
}

void PopupInfoManager::remove(PopupGetView* toast) {
    toast->dispose();
    // Reached from the toast's own finish. Its place must be free before the next text is shown,
    // or the stack would outgrow its limit and show would move a disposed toast.
    std::erase(_gets, refTo(*toast));
    if (!_get_waittings.isEmpty())
        show(_get_waittings.takeFirst());
}

} // namespace kestu
