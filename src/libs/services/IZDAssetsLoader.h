#pragma once

#include "libs/services/Asset.h"
#include "platform/Object.h"
#include "platform/net/Http.h"

namespace kestu {

/// Loads one file at a time: `loadFrom(path).withComplete(...).start()`. A load under way keeps its loader alive, so
/// nobody needs to hold it. Callbacks receive the path that was asked for, wherever the file was found.
class IZDAssetsLoader : public Object {
public:
    using Complete = Callback<QString, Asset>;
    /// Receives the path and the reason.
    using Failure = Callback<QString, QString>;
    using Progressed = Callback<QString, Progress>;

    virtual IZDAssetsLoader& loadFrom(const QString& path) = 0;
    virtual IZDAssetsLoader& withComplete(Complete callback) = 0;
    virtual IZDAssetsLoader& withError(Failure callback) = 0;
    virtual IZDAssetsLoader& withProgress(Progressed callback) = 0;

    /// Whether the result goes into the memory cache.
    virtual IZDAssetsLoader& withCache(bool flag = true) = 0;

    /// Reports on a later turn. Only a picture from the memory cache completes before this returns.
    virtual void start() = 0;

    /// Makes a load under way report nothing more.
    virtual void destory() = 0;
};

} // namespace kestu
