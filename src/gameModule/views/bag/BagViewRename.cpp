/*
 * Runs the dialog over a clip it is given: opening rolls a name into the field, the dice rolls
 * another, and confirming checks the text before dispatching it and hiding the clip.
 */
#include "gameModule/views/bag/BagViewRename.h"

#include "commonModule/views/PopupCreater.h"
#include "libs/utils/MCButton.h"
#include "platform/display/TextField.h"
#include "utils/TeamName.h"

namespace kestu {

BagViewRename::BagViewRename(Ref<Clip> team_name, BagViewSignalBus& signals)
    : _view(std::move(team_name)), _input(_view->text("txt_team_name")), _signals(signals) {
    TeamName::restrictInput(*_input);
    addButton(this, _view->clip("dice"), &BagViewRename::rollName);
    addButton(this, _view->clip("t_btn_yes"), &BagViewRename::submit);
    addButton(this, _view->clip("t_btn_no"), [this] { _view->hide(); });
}

void BagViewRename::open() {
    rollName();
    _view->show();
}

void BagViewRename::rollName() {
    _input->setText(TeamName::roll());
}

void BagViewRename::submit() {
    // An objection returns before the dispatch, so the dialog stays open with the typed text still
    // in its field.
    if (const QString objection = TeamName::objection(_input->text()); !objection.isEmpty())
        return popups().info(objection);
    _signals.send_name.dispatch(_input->text());
    _view->hide();
}

} // namespace kestu
