/*
 * Runs the two account forms of the settings window. Showing a form resets its fields and then
 * asks by signal for the cached account, which comes back through showChangePW. The OK button
 * calls submit, which reads the fields, lets passes stop it at the first unmet condition and hands
 * the request to PlatformService. The reply arrives later in showAnswer or showFailure.
 */
#include "gameModule/views/setting/AccountPanels.h"

#include "commonModule/services/PlatformService.h"
#include "commonModule/services/PortalReply.h"
#include "commonModule/views/PopupCreater.h"
#include "libs/helpers/ZDStringHelper.h"
#include "libs/services/database/DBProxy.h"
#include "libs/utils/MCButton.h"

namespace kestu {
namespace {

constexpr Color PlaceholderColor = 0x375157;
constexpr Color TypedColor = 0xA5EEFF;

constexpr const char* PasswordPlaceholder = "输入6-20位字母或数字的密码";
constexpr const char* PasswordCharacters = "A-Za-z0-9";
constexpr int ShortestPassword = 6;
constexpr int LongestPassword = 20;

} // namespace

PlaceholderField::PlaceholderField(Ref<TextField> field, QString placeholder, const QString& accepted, bool secret)
    : _field(std::move(field)), _placeholder(std::move(placeholder)), _secret(secret) {
    _field->inputRules().restrict = accepted;
    // Only a focus on the placeholder clears the field; a later one keeps what was typed. Leaving
    // the field empty does not bring the placeholder back, only showing or hiding the panel does.
    _field->focusIn.add({this, [this] {
                             if (_isPlaceholder)
                                 showTyped({});
                         }});
    showPlaceholder();
}

void PlaceholderField::showPlaceholder() {
    _isPlaceholder = true;
    // The mask must be off here, or the hint of a secret field would appear as masked characters.
    _field->inputRules().password = false;
    _field->setColor(PlaceholderColor);
    _field->setText(_placeholder);
}

void PlaceholderField::showTyped(const QString& text) {
    _isPlaceholder = false;
    _field->inputRules().password = _secret;
    _field->setColor(TypedColor);
    _field->setText(text);
}

QString PlaceholderField::text() const {
    return ZDStringHelper::trimAll(_field->text());
}

AccountPanel::AccountPanel(Ref<Clip> ui, SettingViewSignalBus& signals, const char* failure)
    : _ui(std::move(ui)), _signals(signals), _failure(failure) {
    // submit is virtual, so the press runs the form of the derived class.
    addButton(this, _ui->clip("btn_ok"), &AccountPanel::submit);
    addButton(this, _ui->clip("btn_cancel"), [this] { setVisible(false); });
    _ui->hide();
}

void AccountPanel::setVisible(bool visible) {
    _ui->setVisible(visible);
    // The reset must come before the dispatch, during which the cached password is filled in; a
    // reset afterwards would wipe it. It also runs on hiding, so typed entries do not wait in a
    // closed form.
    for (const Ref<PlaceholderField>& field : _fields)
        field->showPlaceholder();
    if (visible)
        _signals.showChangePassWord.dispatch();
}

bool AccountPanel::passes(std::initializer_list<Check> checks) {
    // The caller has already evaluated all the conditions, so none may count on an earlier one
    // having held. The order only decides the message: with an old password "abc" and an empty new
    // one, SettingViewPass asks for the new one, as that check stands before the length of the
    // old.
    const auto* failed = std::ranges::find(checks, false, &Check::met);
    if (failed != checks.end())
        popups().info(failed->otherwise);
    return failed == checks.end();
}

Ref<PlaceholderField> AccountPanel::addField(const char* name, const QString& placeholder, const QString& accepted,
                                             bool secret) {
    // The form keeps one reference for reading the field, and the list here another for resetting
    // it.
    return _fields.emplace_back(own<PlaceholderField>(_ui->text(name), placeholder, accepted, secret));
}

QString AccountPanel::userName() const {
    return ZDStringHelper::trimAll(_ui->text("txt_name")->text());
}

// A reply that cannot be parsed leaves the form open for another try. Any other, a refusal
// included, shows the portal's message and closes the form.
void AccountPanel::showAnswer(const QString& text) {
    const std::optional<PortalReply> reply = PortalReply::parse(text);
    if (!reply)
        return showFailure();
    popups().info(reply->message());
    setVisible(false);
}

void AccountPanel::showFailure() const {
    popups().info(_failure);
}

SettingViewPass::SettingViewPass(Ref<Clip> ui, SettingViewSignalBus& signals)
    : AccountPanel(std::move(ui), signals, "设置失败"),
      _old(addField("txt_oldpassword", PasswordPlaceholder, PasswordCharacters, true)),
      _new(addField("txt_newpassword", PasswordPlaceholder, PasswordCharacters, true)) {}

void SettingViewPass::showChangePW(const DBAccount& account) {
    // The window passes the account on whichever panel asked for it, so a hidden form must not
    // take in the password.
    if (!_ui->visible())
        return;
    _ui->text("txt_name")->setText(account.name);
    _old->showTyped(account.password);
}

void SettingViewPass::submit() {
    const QString name = userName();
    const QString oldPassword = _old->typed();
    const QString newPassword = _new->typed();
    if (!passes({{!name.isEmpty(), "用户名不能为空"},
                 {!oldPassword.isEmpty(), "请输入原密码"},
                 {!newPassword.isEmpty(), "请输入新密码"},
                 {oldPassword.size() >= ShortestPassword && oldPassword.size() <= LongestPassword, "密码错误"},
                 {newPassword.size() >= ShortestPassword, "新密码长度小于6"},
                 {newPassword.size() <= LongestPassword, "新密码长度大于20"}}))
        return;

    // The cache must follow the portal even if the window has closed by then.
    static Scope beyondTheWindow;
    const Callback<QString> show{this, &SettingViewPass::showAnswer};
    // The name and the password are copied, because the locals are gone when the reply comes. The
    // function is bound to the static scope, and only show is bound to this form.
    const auto answered = [name, newPassword, show](const QString& text) {
        if (const std::optional<PortalReply> reply = PortalReply::parse(text); reply && reply->accepted())
            DBProxy::getInstance().updatePassword(name, newPassword);
        show(text);
    };
    // The old password goes before the new one; both are strings, so the compiler would not notice
    // a swap.
    PlatformService::getInstance().getChangePasswordResult(
        name, oldPassword, newPassword,
        {.complete = {&beyondTheWindow, answered}, .error = {this, &SettingViewPass::showFailure}});
}

SettingViewSafety::SettingViewSafety(Ref<Clip> ui, SettingViewSignalBus& signals)
    : AccountPanel(std::move(ui), signals, "安全设置失败"), _mobile(addField("txt_mobile", "输入手机号码", "0-9")),
      _mail(addField("txt_mail", "输入邮箱")) {}

void SettingViewSafety::showChangePW(const QString& name) {
    // Unlike the password form, this one takes the name even while hidden.
    _ui->text("txt_name")->setText(name);
}

void SettingViewSafety::submit() {
    const QString name = userName();
    const QString mobile = _mobile->typed();
    const QString mail = _mail->text();
    if (!passes({{!name.isEmpty(), "用户名不能为空"},
                 {!mobile.isEmpty(), "请填写手机号码"},
                 {!mail.isEmpty(), "请填写邮箱"},
                 {ZDStringHelper::isEmail(mail), "请正确填写邮箱"}}))
        return;
    // The mail goes before the mobile number, the reverse of the checks above, and both are
    // strings.
    PlatformService::getInstance().getSiteUserEmailAndPhone(
        name, mail, mobile,
        {.complete = {this, &SettingViewSafety::showAnswer}, .error = {this, &SettingViewSafety::showFailure}});
}

} // namespace kestu
