/*
 * Shows one skill as an icon and a coloured name, and passes on presses of its face.
 * `showSkillName` also serves text fields outside a cell.
 */
#include "gameModule/views/skill/SkillCell.h"

#include "commonModule/models/ConfigModel.h"
#include "gameModule/views/common/PictureSlot.h"
#include "platform/display/TextField.h"
#include "utils/PartnerGrowth.h"

namespace kestu {
namespace {

// For the id 0 an empty Row stands in, so callers can read its fields without a test.
Row rowOf(int id) {
    return id != 0 ? config().getSkill(id) : Row();
}

} // namespace

SkillCell::SkillCell(Ref<Clip> cell, const QString& iconHolder, Callback<> pressed)
    : ui(std::move(cell)), _icon(ui->clip(iconHolder)->add<PictureSlot>()) {
    _icon->setPosition(4, 4);
    const Ref<Clip> face = ui->clip("skillMC");
    face->setHandCursor(true);
    face->pointerDown.add({this, std::move(pressed)});
}

void SkillCell::showSkill(int id) {
    _icon->loadIcon("skill", rowOf(id)["jniconid"].number());
    showSkillName(*ui->text("txt_skill_name"), id);
}

void SkillCell::setCheck(bool checked) {
    // Frame 2 of the face is the checked look, frame 1 the plain one.
    ui->clip("skillMC")->gotoAndStop(checked ? 2 : 1);
}

void showSkillName(TextField& field, int id) {
    field.setText(rowOf(id)["jnmc"]);
    // The kind follows from the id alone, not from the row.
    switch (Skill::kindOf(id)) {
    case Skill::Active: return field.setColor(0x00D40F);
    case Skill::Passive: return field.setColor(0x45DEFF);
    case Skill::Awakening: return field.setColor(0xFFF222);
    case Skill::Signature: return field.setColor(0xFF53E5);
    }
}

} // namespace kestu
