/*
 * Supplies the shared art, the text blocks and two fill functions of the partner screen. The
 * constructors of the text blocks add their fields in a fixed order, title first and then label
 * and value in turn, and `set_data` hands out texts by that same order. Position in the list is
 * thus the only link between a text and its place.
 */
#include "gameModule/views/partner/PartnerItems.h"

#include "gameModule/models/PartnerVO.h"
#include "gameModule/views/common/Figures.h"
#include "gameModule/views/common/LayoutArt.h"
#include "platform/display/Clip.h"
#include "utils/FormulaHelper.h"

namespace kestu {
namespace {

constexpr Color TextColour = 0x33D8FF;
constexpr Color OutlineColour = 0x0D1B1A;

} // namespace

PartnerViewBitMapData::PartnerViewBitMapData(Container& layout) {
    info_mc1 = takePicture(layout, "info_mc1");
    info_mc2 = takePicture(layout, "info_mc2");
    gomc = takePicture(layout, "goMC");
    // The skins are filled by position, so the three pictures must keep the order of the skin's
    // members.
    largeButton = {takePicture(layout, "BbtnMC1"), takePicture(layout, "BbtnMC2"), takePicture(layout, "BbtnMC3")};
    smallButton = {takePicture(layout, "FbtnMC1"), takePicture(layout, "FbtnMC2"), takePicture(layout, "FbtnMC3")};
    upPar1 = takePicture(layout, "up1");
    upPar2 = takePicture(layout, "up2");
    upSoul1 = takePicture(layout, "us1");
    upSoul2 = takePicture(layout, "us2");
}

// Needs at least the title field, which both derived constructors add first. Only the title takes
// the quality's colour.
void PartnerItemBase::set_data(int quality, const QStringList& texts) {
    _fields.front()->setColor(FormulaHelper::calculatePzColor(quality));
    for (int i = 0; i < sizeOf(_fields); ++i)
        _fields[i]->setText(texts.value(i));
}

void PartnerItemBase::addField(const Rect& box, int size, Align align) {
    const TextStyle style{.size = size, .color = TextColour, .align = align, .outline = OutlineColour, .middle = true};
    _fields.push_back(add<TextField>(style, box.size()));
    _fields.back()->setPosition(box.topLeft());
}

// Seven fields result: text 0 is the title, texts 1 and 2 share the line at 255, and texts 5 and 6
// the one at 305.
PartnerItemType1::PartnerItemType1() {
    addField({22, 10, 166, 32}, 22, Align::Center);
    for (const double y : {255, 280, 305}) {
        addField({26, y, 70, 25}, 18, Align::Center);
        addField({96, y, 90, 25}, 18, Align::Center);
    }
}

// Five fields, so a row takes a title and two pairs.
PartnerItemType2::PartnerItemType2() {
    addField({94, 9, 132, 30}, 20, Align::Left);
    for (const double y : {38, 62}) {
        addField({94, y, 56, 26}, 18, Align::Left);
        addField({146, y, 80, 26}, 18, Align::Left);
    }
}

void showNameAndProfession(Container& panel, const PartnerVO& partner) {
    const Ref<TextField> name = panel.text("txt_name");
    name->setText(partner.hbmc());
    name->setColor(FormulaHelper::calculatePzColor(partner.hbjgwpz()));
    panel.clip("professionIcon")->gotoAndStop(partner.hbzylx());
}

void showFigure(Container& holder, const PartnerVO& partner) {
    holder.disposeChildren();
    Lease<UIRole> figure = pool().create_ui_role(holder);
    figure->commission(partner.skin());
    // The figure has to outlast this function, so the lease is given up and the figure stays with
    // the holder until the next call clears it.
    figure.detach();
}

} // namespace kestu
