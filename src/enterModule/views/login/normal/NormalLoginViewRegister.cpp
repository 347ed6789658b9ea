/*
 * Runs the register panel: it turns typed or generated credentials into a register request and
 * passes an accepted account on to the login side. Opening, submitting and the reply all travel
 * over static signals of EnterViewSignalBus, so the class makes no portal call of its own. The
 * submit step keeps a copy of the credentials in _sent, and the reply handler reads that copy, not
 * the text fields. Success and the back button both end in leave, which hides the panel and
 * dispatches doOpenCelerity.
 */
#include "enterModule/views/login/normal/NormalLoginViewRegister.h"

#include "commonModule/models/ConfigModel.h"
#include "commonModule/views/BusyVeils.h"
#include "platform/Log.h"
#include "platform/display/TextField.h"

namespace kestu {

NormalLoginViewRegister::NormalLoginViewRegister(Ref<Clip> view)
    : _view(std::move(view)), _name(_view->text("txt_username")), _password(_view->text("txt_password")),
      _confirmation(_view->text("txt_password_affirm")) {
    _view->hide();
    addButton(this, _view->clip("btn_register"), &NormalLoginViewRegister::showMadeUpAccount);
    addButton(this, _view->clip("btn_confirm"), &NormalLoginViewRegister::submit);
    addButton(this, _view->clip("btn_back"), &NormalLoginViewRegister::leave);
    const Callback<bool> toggled{this, [](bool agreed) { Log::debug("同意协议:", agreed); }};
    _agreement = own<MCToggle>(_view->clip("btn_agree"), toggled, true);
    EnterViewSignalBus::doOpenRegister.add({this, &NormalLoginViewRegister::open});
    EnterViewSignalBus::reciveRegisterResult.add({this, &NormalLoginViewRegister::onResult});
}

void NormalLoginViewRegister::open(EnterViewSignalBus::Registration registration) {
    _view->show();
    // An earlier showMadeUpAccount may have left both password fields readable, so each opening
    // masks them again.
    maskPasswords(true);
    if (registration == EnterViewSignalBus::Registration::Automatic) {
        fillForm(Credentials::madeUp());
        submit();
    }
}

void NormalLoginViewRegister::leave() {
    _view->hide();
    EnterViewSignalBus::doOpenCelerity.dispatch();
}

void NormalLoginViewRegister::fillForm(const Credentials& credentials) {
    _name->setText(credentials.name);
    _password->setText(credentials.password);
    _confirmation->setText(credentials.password);
}

void NormalLoginViewRegister::maskPasswords(bool masked) {
    for (const Ref<TextField>& field : {_password, _confirmation}) {
        field->inputRules().password = masked;
        // A field takes on new rules with its next text.
        field->setText(field->text());
    }
}

void NormalLoginViewRegister::showMadeUpAccount() {
    Log::debug("一键自动生成账号密码 账号密码显而易见");
    fillForm(Credentials::madeUp());
    maskPasswords(false);
}

void NormalLoginViewRegister::submit() {
    _sent = {typedInto(*_name), typedInto(*_password)};
    // The agreement is checked before the input. A null fault means all is in order; otherwise it
    // is the language key of the warning, and nothing is dispatched.
    if (const char* fault = _agreement->getCheck() ? _sent.fault(typedInto(*_confirmation)) : "REGISTER_PROTOCOL") {
        warnPlayer(config().getLang(fault));
        return;
    }
    NormalLoadingView::open.dispatch();
    EnterViewSignalBus::needRegisterResult.dispatch(_sent.name, _sent.password, "");
}

void NormalLoginViewRegister::onResult(const PortalReply& reply) {
    if (reply.accepted()) {
        EnterViewSignalBus::changeLoginForm.dispatch(_sent.name, _sent.password, reply.object("info").number("id"));
        // The form is emptied only after an accepted reply; a refused one leaves the text in place
        // for another try.
        fillForm({});
        leave();
    } else {
        warnPlayer(reply.message());
    }
    // Submit opened the loading view, so it is closed on acceptance and refusal alike.
    NormalLoadingView::close.dispatch();
}

} // namespace kestu
