#pragma once

#include "libs/services/IZDAssetsLoader.h"

namespace kestu {

/// What the three loaders share: the path, the callbacks and the memory cache.
class ZDAssetsBaseLoader : public IZDAssetsLoader {
public:
    IZDAssetsLoader& loadFrom(const QString& path) override;
    IZDAssetsLoader& withComplete(Complete callback) override;
    IZDAssetsLoader& withError(Failure callback) override;
    IZDAssetsLoader& withProgress(Progressed callback) override;
    IZDAssetsLoader& withCache(bool flag = true) override;
    void start() final;
    void destory() final;

protected:
    virtual void load() = 0;

    /// A step of the present load, which keeps the loader alive for as long as it is pending.
    template <class Loader, class... Args>
    Callback<std::decay_t<Args>...> step(void (Loader::*method)(Args...)) {
        return {this,
                [loader = refTo(static_cast<Loader&>(*this)), method](Args... args) { ((*loader).*method)(args...); }};
    }

    const QString& url() const { return _url; }

    /// Pictures, files and layouts alike; a kept layout still completes on a later turn.
    bool cachesResult() const;

    void complete(const Asset& asset);
    void fail(const QString& reason);

    /// Completes with a kept layout on a later turn.
    void showSoon(const Asset& layout);
    void advance(const Progress& progress);

private:
    QString _url;
    Complete _complete;
    Failure _error;
    Progressed _progress;
    bool _needCache = false;
};

/// The default loader: tries the package, then the storage mirror, then the content server.
class ZDAssetsAnywayLoader : public ZDAssetsBaseLoader {
public:
    ZDAssetsAnywayLoader() { withCache(); }

private:
    void load() override;
    void found(const Asset& asset);
    void notFound();
};

/// Reads one location and decodes what it finds. It mirrors a good download and drops a damaged mirror copy.
class ZDAssetsUrlLoader : public ZDAssetsBaseLoader {
private:
    void load() override;
    void readFile();
    void received(const QByteArray& bytes);
    void decoded(const QString&, const Asset& asset);
    void deliver(const Asset& asset);
    void damaged(const QString&, const QString&);
    void missing();
    void refused();

    QByteArray _bytes;
};

/// Decodes bytes as a picture or a layout movie, which is data only, on a worker thread. Its results have no path.
class ZDAssetsByteLoader : public ZDAssetsBaseLoader {
public:
    using ZDAssetsBaseLoader::loadFrom;

    /// The faults of a layout are reported under `name`.
    IZDAssetsLoader& loadFrom(const QByteArray& bytes, const QString& name);

private:
    /// Runs on a worker thread, so it reports its faults rather than logging them.
    struct Decoded;
    static Decoded decode(const QByteArray& bytes, const QString& name, double density);

    void load() override;
    void decoded(const Decoded& result);

    std::optional<QByteArray> _target;
    QString _name;
};

} // namespace kestu
