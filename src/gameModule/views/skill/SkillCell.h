#pragma once

#include "platform/display/Clip.h"

namespace kestu {

class PictureSlot;

/// A cell of the ring or of the slots. It answers the press itself, also while it is checked.
class SkillCell : public Object {
public:
    /// `iconHolder` is a path within the cell.
    SkillCell(Ref<Clip> cell, const QString& iconHolder, Callback<> pressed);

    /// Shows a skill's icon and name, or with the id 0 nothing.
    void showSkill(int id);
    void setCheck(bool checked);

    const Ref<Clip> ui;

private:
    Ref<PictureSlot> _icon;
};

/// Shows a skill's name in the colour of its kind; the id 0 empties the field.
void showSkillName(TextField& field, int id);

} // namespace kestu
