/*
 * Fills the fields that the pet panels have in common, finding them by name in whichever panel is
 * passed. The order of `ElementLetters` ties it together: attribute ids, defence steps and field
 * names all follow it.
 */
#include "gameModule/views/pet/PetSheet.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "gameModule/views/common/ItemTexts.h"
#include "gameModule/views/common/PictureSlot.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace kestu::PetSheet {

const char* letterOf(int attribute) {
    // 61 gives "j" and 65 gives "t". The 64-bit type keeps the subtraction from overflowing for an
    // extreme id.
    constexpr std::int64_t MetalAttack = 61;
    return elementAt(ElementLetters, attribute - MetalAttack);
}

void showHeading(const Container& panel, const ItemVO& pet, const char* levelPrefix) {
    ItemTexts::showName(*panel.text("t_name"), pet.row());
    panel.text("t_level")->setText(levelPrefix, pet.pet_level());
    Clip& sign = *panel.clip("m_naSign");
    sign.gotoAndStop(std::max(pet.pet_type(), 1) - 1);
    // PetInfoView hides this sign until a pet is chosen, so it has to be shown again here.
    sign.show();
}

void showDefences(const Container& panel, const ItemVO& pet, int level, const char* suffix) {
    const Cells steps = pet.pet_base_defs();
    for (int element = 0; element < sizeOf(ElementLetters); ++element) {
        // Defence is linear in level: a step of 12 gives 60 at level 5 and 72 at level 6.
        const std::int64_t step = steps[element].number();
        panel.text(concat("t_def", ElementLetters[element], suffix))->setText(step * level);
    }
}

void addPicture(Container& parent, const ItemVO& pet, Point centre) {
    constexpr double Radius = 40;
    parent.add<PictureSlot>(Rect{centre.x, centre.y, 0, 0}.grown(Radius))
        ->load(AssetPathHelper::avatarIconPath(pet.imageKey()));
}

} // namespace kestu::PetSheet
