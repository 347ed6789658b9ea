/*
 * Lets the player type or roll a team name, checks it and sends it to the server. The view raises
 * send_name with a name that passed the check, and the mediator turns that signal into a
 * SocketSend2 packet. The close_register_view signal disposes the view.
 */
#include "enterModule/views/register/RegisterView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/models/packets/SessionPackets.h"
#include "commonModule/services/AppSocketService.h"
#include "commonModule/views/PopupCreater.h"
#include "enterModule/signals/EnterSignalBus.h"
#include "enterModule/signals/EnterViewSignalBus.h"
#include "libs/utils/MCButton.h"
#include "platform/Log.h"
#include "platform/mvc/Injector.h"
#include "utils/GameUtils.h"
#include "utils/TeamName.h"

namespace kestu {

RegisterView::RegisterView() : ZDBaseView(AssetPathHelper::uiPath("teamname")) {}

void RegisterView::prepare() {
    GameUtils::centerIt(*this);
    _name = _ui->text("team_name/txt_team_name");
    TeamName::restrictInput(*_name);
    addButton(this, _ui->clip("team_name/t_btn_enter"), &RegisterView::sendName);
    addButton(this, _ui->clip("team_name/dice"), &RegisterView::rollName);
    // The field starts with a rolled name, so the player can send at once.
    rollName();
}

void RegisterView::rollName() {
    _name->setText(TeamName::roll());
}

void RegisterView::sendName() {
    const QString name = _name->text();
    // An empty objection means the name is acceptable; otherwise its text is the warning, and
    // nothing is sent.
    if (const QString objection = TeamName::objection(name); !objection.isEmpty())
        warnPlayer(objection);
    else
        EnterViewSignalBus::send_name.dispatch(name);
}

void RegisterViewMediator::initialize() {
    EnterViewSignalBus::send_name.add({this, &RegisterViewMediator::sendName});
    EnterViewSignalBus::showWarn.add({this, [](const QString& text) { popups().info(text); }});
    // The receiver here is the view, not the mediator, so the signal disposes the screen directly.
    inject<EnterSignalBus>().close_register_view.add({&view(), &RegisterView::dispose});
}

void RegisterViewMediator::sendName(const QString& name) {
    Log::info("send name");
    inject<AppSocketService>().doSend(SocketSend2{name});
}

} // namespace kestu
