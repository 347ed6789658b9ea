/*
 * Creates the popups inside one owner container, which `setOwner` has to supply first; until then
 * requests are dropped without a callback. The info and picture views are created on first use and
 * reused, whereas alerts, confirmations and purchases get a new view each time. Their answers can
 * be routed through an answerer that `askFor` installs while the asking code runs.
 */
#include "commonModule/views/PopupCreater.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/models/ConfigModel.h"
#include "commonModule/views/popups/Dialogs.h"
#include "commonModule/views/popups/Toasts.h"
#include "libs/utils/ZDLogger.h"

namespace kestu {
namespace {

/// A popup whose preloaded layout lacks a child that it needs is logged as a load error and left out, so that no
/// half-built mask is left over the screens.
template <class Popup, class... Args>
Ref<Popup> place(Container& owner, const char* layout, Args&&... args) {
    // Callers need no special handling of null: `alert` and `buy` ignore the result, and `confirm`
    // stores it in `_popUp`, where `firstButton` then finds nothing.
    try {
        return owner.add<Popup>(std::forward<Args>(args)...);
    } catch (const Error& fault) {
        ZDLogger::warn("load err:", AssetPathHelper::uiPath(layout), fault.what());
        return nullptr;
    }
}

} // namespace

void PopupCreater::askFor(const Callback<Callback<>>& answerer, const std::function<void()>& asking) {
    const Callback<Callback<>> outer = std::exchange(_answerer, answerer);
    // A destructor puts the outer answerer back even if `asking` throws, and so nested calls
    // unwind in order.
    struct Restore {
        Callback<Callback<>>& answerer;
        Callback<Callback<>> outer;
        ~Restore() { answerer = outer; }
    } restore{_answerer, outer};
    asking();
}

template <class... Args>
Callback<Args...> PopupCreater::answeredByAsker(Callback<Args...> answer) {
    if (!_answerer)
        return answer;
    // Copies the answerer now, since the player answers later, when `askFor` has already restored
    // the previous one.
    return {&_forever, [answer = std::move(answer), answerer = _answerer](const Args&... args) {
                Scope answering;
                // Refers to the arguments and to a local scope, so the answerer has to call it
                // before returning and cannot keep it for later.
                const Callback<> given{&answering, [&] { answer(args...); }};
                answerer ? answerer(given) : given();
            }};
}

void PopupCreater::setOwner(Container& owner) {
    _owner = refTo(owner);
    _infoMan = owner.own<PopupInfoManager>(owner);
}

void PopupCreater::showInfo(const QString& content) {
    if (!_owner)
        return;
    if (!_infoView)
        _infoView = _owner->add<PopupInfoView>();
    _infoView->show(content);
}

void PopupCreater::item_get(const QString& content) {
    if (_owner)
        _infoMan->newGet(content);
}

void PopupCreater::pic_window(const QString& content) {
    if (!_owner)
        return;
    if (!_picView)
        _picView = _owner->add<PopupPictureView>();
    _picView->show(content);
}

void PopupCreater::alert(const QString& title, const QString& content, Callback<> callback, const QString& btn_name) {
    if (_owner)
        place<PopupAlertView>(*_owner, "popup_with_button", title, content, answeredByAsker(std::move(callback)),
                              btn_name.isEmpty() ? config().getLang("POPUP_OK") : btn_name);
}

bool PopupCreater::confirm(const QString& title, const QString& content, Callback<int> callback,
                           const QStringList& btn_names, const QString& actType) {
    if (!_owner)
        return false;
    // At most one confirmation is open: a new request removes the earlier one, even if it is
    // itself declined at once.
    if (const auto earlier = _popUp.lock())
        earlier->dispose();
    if (actType == DeclineAtOnce) {
        // Goes straight to the caller, with no popup, no `confirming` signal and no answerer
        // involved.
        callback(Cancel);
        return true;
    }
    const QStringList captions =
        btn_names.isEmpty() ? QStringList{config().getLang("POPUP_OK"), config().getLang("POPUP_CANCEL")} : btn_names;
    const auto answered = [this, callback = answeredByAsker(std::move(callback))](int button) {
        // Listeners of `confirming` hear of the consent before the caller acts on it; other
        // buttons skip the signal.
        if (button == Ok)
            confirming.dispatch();
        callback(button);
    };
    _popUp = place<PopupConfirmView>(*_owner, "popup_with_button", title, content, Callback<int>{&_forever, answered},
                                     captions);
    return true;
}

bool PopupCreater::ask(const QString& title, const QString& content, Callback<> onOk, const QStringList& btn_names) {
    // Only `Ok` reaches the caller. A refusal is swallowed, so code that must react to it has to
    // use `confirm`.
    const auto answered = [onOk](int button) {
        if (button == Ok)
            onOk();
    };
    return confirm(title, content, {&_forever, answered}, btn_names);
}

void PopupCreater::buy(const Purchase& purchase, Callback<int, int> callback) {
    if (_owner)
        place<PopupBuyView>(*_owner, "popup_buy", purchase, answeredByAsker(std::move(callback)));
}

std::optional<PopupCreater::FirstButton> PopupCreater::firstButton() const {
    const Ref<PopupConfirmView> open = _popUp.lock();
    // A disposed popup can still be referenced elsewhere, so a successful lock does not prove that
    // it is open.
    if (!open || open->disposed())
        return {};
    // The action answers through the view, as `Ok`, and captures a plain pointer so that it does
    // not keep the popup alive.
    return FirstButton{open->firstButton(), {open.get(), [view = open.get()] { view->answer(Ok); }}};
}

} // namespace kestu
