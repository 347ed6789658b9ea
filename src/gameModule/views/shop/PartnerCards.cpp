/*
 * The colour comes from FormulaHelper, by the quality number in the same row as the name.
 */
#include "gameModule/views/shop/PartnerCards.h"

#include "platform/display/TextField.h"
#include "utils/FormulaHelper.h"

namespace kestu {

void showPartnerName(TextField& field, const Row& character) {
    field.setText(character["hbmc"]);
    field.setColor(FormulaHelper::calculatePzColor(character["hbjgwpz"].number()));
}

} // namespace kestu
