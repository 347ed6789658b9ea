/*
 * Centres an item across the screen by its nominal width and flanks a narrower one with two cached
 * pictures. `remove_center_background` finds those pictures by the names given here; it leaves the
 * item's position alone.
 */
#include "commonModule/models/AssetsCacheModel.h"
#include "core/AppSettings.h"
#include "utils/GameUtils.h"

namespace kestu::GameUtils {
namespace {

Ref<Node> sizeChildOf(const Container& item) {
    const auto layout = std::dynamic_pointer_cast<Container>(item.getChildAt(0));
    const Ref<Node> own = item.getChildByName(u"size");
    return own || !layout ? own : layout->getChildByName(u"size");
}

void addBackdrop(Container& item, const QString& name, const Image& picture, double x) {
    const auto backdrop = make<Bitmap>(picture);
    backdrop->setName(name);
    backdrop->setX(x);
    item.addChildAt(backdrop, 0);
}

} // namespace

void centerIt(Container& item) {
    // Looked up before any backdrop is added, since a backdrop takes the first child's place,
    // where the layout is sought.
    const Ref<Node> size = sizeChildOf(item);
    const int width = cut(size ? size->width() : item.width());
    if (width == AppSettings::SCREEN_WIDTH)
        return;
    // On a screen 1000 wide, an item of 800 moves to 100 and its right picture starts at 800; an
    // item of 1200 moves to -100 and gets no pictures.
    item.setX((AppSettings::SCREEN_WIDTH - width) / 2.0);

    const Image left = cachedPicture("ui_left");
    const Image right = cachedPicture("ui_right");
    if (AppSettings::SCREEN_WIDTH > width && left && right) {
        addBackdrop(item, "bg_left", left, -left.width());
        addBackdrop(item, "bg_right", right, width);
    }
}

void remove_center_background(Container& item) {
    for (const QStringView name : {QStringView(u"bg_left"), QStringView(u"bg_right")}) {
        if (const Ref<Node> backdrop = item.getChildByName(name))
            backdrop->dispose();
    }
}

} // namespace kestu::GameUtils
