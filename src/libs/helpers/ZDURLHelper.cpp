/*
 * Converts asset addresses between package, mirror and server, and posts forms. Every conversion
 * goes through `toLocalURL`, which reduces any of the three forms to a path with a leading slash;
 * the others put their own root in front of that path.
 */
#include "libs/helpers/ZDURLHelper.h"

#include "core/AppSettings.h"
#include "libs/helpers/ZDStringHelper.h"
#include "libs/services/ZDAssetsLoadService.h"

namespace kestu {
namespace {

constexpr QStringView StorageURL = u"storage:/";

} // namespace

QString ZDURLHelper::toLocalURL(const QString& url) {
    QString path = url;
    // The root is cut off by length without being compared, so a remote URL must begin with the
    // service's current `remotePath()`.
    if (isRemoteURL(url))
        path = url.mid(ZDAssetsLoadService::getInstance().remotePath().size());
    else if (isCacheURL(url))
        path = url.mid(StorageURL.size());
    return path.startsWith(u'/') ? path : u'/' + path;
}

QString ZDURLHelper::toCacheURL(const QString& url) {
    return StorageURL.toString() + toWriteURL(url);
}

QString ZDURLHelper::toRemoteURL(const QString& url) {
    // No slash is inserted, so the root has to end with one.
    return ZDAssetsLoadService::getInstance().remotePath() + toWriteURL(url);
}

bool ZDURLHelper::isCacheURL(const QString& url) {
    return url.contains(StorageURL);
}

bool ZDURLHelper::isDisplayObjectURL(const QString& url) {
    static const QStringList mediaPostfix{"png", "jpg", "jpeg", AppSettings::LAYOUT_SUFFIX};
    // The comparison is case-sensitive: "a.PNG" does not count.
    return mediaPostfix.contains(url.section(u'.', -1));
}

void ZDURLHelper::simplePOST(const QString& url, const Form& params, RequestCallbacks callbacks) {
    // The wrapper needs an owner and there is no object here, so a static one serves all requests.
    static Owner requests;
    const auto asText = [complete = std::move(callbacks.complete)](const QByteArray& body) {
        complete(ZDStringHelper::byteToString(body));
    };
    Http::post(url, params, {{&requests, asText}, std::move(callbacks.error)}, AppSettings::PORTAL_CERTIFICATE);
}

} // namespace kestu
