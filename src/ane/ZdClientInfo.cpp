/*
 * Forwards questions and orders to the native device extension by function name, and turns its
 * status notices into `events`. Each method checks for the extension itself, so callers need not.
 */
#include "ane/ZdClientInfo.h"

#include "libs/helpers/ZDStringHelper.h"

namespace kestu {

ZdClientInfo::ZdClientInfo() {
    if (!_extContext)
        return;
    // Subscribed before ZCI_INIT is called, so that a notice raised during that call is not
    // missed.
    _extContext->status.add({this, &ZdClientInfo::onStatus});
    _extContext->call("ZCI_INIT", {});
}

QJsonObject ZdClientInfo::getClientAllInfo() const {
    // Checked here as well as in `text`, whose "ane not init" would otherwise be parsed as JSON.
    return _extContext ? ZDStringHelper::toJSON(text("ZCI_getClientAllInfo")).toObject() : QJsonObject();
}

bool ZdClientInfo::isNetworkConnected() const {
    return !_extContext || _extContext->callForFlag("ZCI_isNetworkConnected");
}

void ZdClientInfo::nativeAlert(const QString& title, const QString& content) const {
    // A missing title or content drops the alert silently.
    if (_extContext && !title.isEmpty() && !content.isEmpty())
        _extContext->call("ZCI_nativeAlert", {title, content});
}

void ZdClientInfo::sendToANE(const QString& data) const {
    if (_extContext && !data.isEmpty())
        _extContext->call("ZCI_sendToANE", {data});
}

bool ZdClientInfo::installShortcut(const QString& shortcutName, const QString& appUrl) const {
    return !_extContext || _extContext->callForFlag("ZCI_installShortcut", {shortcutName, appUrl});
}

QString ZdClientInfo::text(const QString& function) const {
    return _extContext ? _extContext->callForText(function) : "ane not init";
}

void ZdClientInfo::onStatus(const QString& code, const QString& level) {
    using Event = ZdClientInfoEvent;
    // Codes other than these three are dropped.
    if (code == Event::ZCI_INIT_SUCCESS || code == Event::ZCI_RECIVE_DATA || code == Event::ZCI_NETWORK_CHANGED)
        events.dispatch({code, level});
}

} // namespace kestu
