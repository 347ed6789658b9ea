/*
 * Shows a login or an exit dialog on the stage and reports the outcome through `answered`. init()
 * comes before either, because it names the layout that openDialog() reads. Handlers set with
 * onPress() lead to answer(), which closes the dialog and posts the event to the event loop. The
 * session id is already updated by the time that event is dispatched.
 */
#include "platform/channel/ChannelSdk.h"

#include "platform/device/Vault.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/files/FileTree.h"
#include "platform/layout/Movie.h"

namespace kestu {
namespace {

constexpr int LoginDialog = 1;
constexpr int ExitDialog = 2;

/// The last name that logged in, which the login dialog offers again, as a phone's channel does. The name is the
/// session here, so it is kept sealed.
constexpr auto LastAccountFile = "channel/last-account";

} // namespace

void ChannelSdk::init(const Settings& settings, const QString& dialogs) {
    _record.settings = settings;
    _dialogs = dialogs;
}

void ChannelSdk::release() {
    closeDialog();
    _sessionId.clear();
    _record = {};
}

void ChannelSdk::login() {
    openDialog(LoginDialog);
    onPress("b_login", [this] { submitAccount(); });
    onPress("b_close", [this] { answer({Login, LoginClosed}); });

    const Ref<TextField> account = _dialog->text("t_account");
    account->submitted.add({_dialog.get(), [this] { submitAccount(); }});
    // The chips only fill the field, one with "demo" and the other with nothing; submitting
    // remains a separate step.
    for (const auto& [chip, name] : {std::pair{"b_demo", "demo"}, std::pair{"b_other", ""}}) {
        Clip* const clip = _dialog->clip(chip).get();
        clip->setHandCursor(true);
        clip->click.add({clip, [account, name] {
                             account->setText(name);
                             stage().setFocus(account);
                         }});
    }
    account->setText(Vault::getInstance().unseal(QString::fromUtf8(storageFiles().read(LastAccountFile).value_or(""))));
    stage().setFocus(account);
}

void ChannelSdk::submitAccount() {
    // Trimming comes first, so " anna " logs in as "anna", and blanks alone give Failure. Either
    // way answer() closes the dialog, so another try needs a new login().
    _sessionId = _dialog->text("t_account")->text().trimmed();
    if (_sessionId.isEmpty())
        return answer({Login, Failure, "帐号名不能为空"});
    // Without a key nothing is kept, and the next dialog starts empty.
    if (const QString sealed = Vault::getInstance().seal(_sessionId); !sealed.isEmpty())
        (void)storageFiles().write(LastAccountFile, sealed.toUtf8());
    answer({Login, Success});
}

void ChannelSdk::logout() {
    _sessionId.clear();
    answer({Logout, Success});
}

void ChannelSdk::exitSdk() {
    openDialog(ExitDialog);
    onPress("b_exit", [this] { answer({ExitSDK, Exit}); });
    onPress("b_continue", [this] { answer({ExitSDK, Continue}); });
}

void ChannelSdk::openDialog(int frame) {
    closeDialog();
    _dialog = Movie::parse(packageFiles().read(_dialogs).value_or(QByteArray()), _dialogs).instantiate();
    _dialog->setName("channel");
    _dialog->gotoAndStop(frame);
    const Size size = _dialog->node("size")->bounds().size();
    // Centres by the "size" node: a dialog 400 wide on a stage 960 wide gets x = 280.
    _dialog->setPosition((stage().size().width - size.width) / 2, (stage().size().height - size.height) / 2);
    stage().addChild(_dialog);
    stage().setFocus(nullptr);
}

// `_dialog` is emptied before dispose(), so a call made during disposal finds nothing left to
// close. With no dialog open this does nothing.
void ChannelSdk::closeDialog() {
    if (const Ref<Clip> dialog = std::exchange(_dialog, nullptr))
        dialog->dispose();
}

void ChannelSdk::onPress(const QString& button, std::function<void()> action) {
    Clip* const clip = _dialog->clip(button).get();
    clip->setHandCursor(true);
    clip->pointerOver.add({clip, [clip] { clip->gotoAndStop(2); }});
    clip->pointerOut.add({clip, [clip] { clip->gotoAndStop(1); }});
    clip->click.add({clip, std::move(action)});
}

void ChannelSdk::answer(const Event& event) {
    closeDialog();
    // The event is captured by value, since the caller's temporary is gone when the loop runs
    // this.
    EventLoop::getInstance().post({static_cast<Owner*>(this), [this, event] { answered.dispatch(event); }});
}

} // namespace kestu
