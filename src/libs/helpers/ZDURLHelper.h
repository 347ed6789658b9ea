#pragma once

#include "platform/net/Http.h"

namespace kestu {

/// Who is told how a form's request ended. Either may be left out.
struct RequestCallbacks {
    /// Receives the reply's text.
    Callback<QString> complete;
    Callback<> error;
};

/// Maps a file between its three locations: "/assets/a.png" in the package, "storage:/assets/a.png" in the mirror,
/// and the content root followed by "assets/a.png" on the server.
struct ZDURLHelper {
    ZDURLHelper() = delete;

    static constexpr const char* httpSlash = "http://";

    static QString toLocalURL(const QString& url);
    static QString toCacheURL(const QString& url);
    static QString toRemoteURL(const QString& url);
    /// The asset path without its leading slash.
    static QString toWriteURL(const QString& url) { return toLocalURL(url).mid(1); }

    static bool isLocalURL(const QString& url) { return !isRemoteURL(url) && !isCacheURL(url); }
    static bool isCacheURL(const QString& url);
    static bool isRemoteURL(const QString& url) { return url.contains(httpSlash); }

    /// Whether it names a picture or a layout movie, which are delivered decoded.
    static bool isDisplayObjectURL(const QString& url);

    /// Posts a form. Over https, the portal's authority is the one trusted.
    static void simplePOST(const QString& url, const Form& params, RequestCallbacks callbacks = {});
};

} // namespace kestu
