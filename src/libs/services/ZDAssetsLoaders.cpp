#include "libs/services/ZDAssetsLoaders.h"

#include "core/AppSettings.h"
#include "libs/helpers/ZDURLHelper.h"
#include "libs/services/ZDAssetsCacheService.h"
#include "libs/services/ZDSaveToDiskService.h"
#include "libs/utils/ZDLogger.h"
#include "platform/Budgets.h"
#include "platform/Numbers.h"
#include "platform/display/Stage.h"
#include "platform/display/pictures/PackedPixels.h"
#include "platform/files/FileTree.h"

#include <array>
#include <map>

namespace kestu {
namespace {

/// One walk through the three places, which lives for as long as one of its reads is pending.
class Search : public Object {
public:
    explicit Search(QString path) : _path(std::move(path)) {}

    /// A screen asks for the same icon many times at once, and it should be read and decoded only once.
    static Ref<Search> shared(const QString& path) {
        if (Ref<Search> search = underWay()[path].lock())
            return search;
        Ref<Search> search = make<Search>(path);
        underWay()[path] = search;
        return search;
    }

    Signal<Asset> found;
    Signal<> failed;
    Signal<Progress> progressed;

private:
    static std::map<QString, std::weak_ptr<Search>>& underWay() {
        static std::map<QString, std::weak_ptr<Search>> searches;
        return searches;
    }

    void init() override { tryNextPlace(); }

    void tryNextPlace() {
        static constexpr std::array places{ZDURLHelper::toLocalURL, ZDURLHelper::toCacheURL, ZDURLHelper::toRemoteURL};
        if (_place == places.size()) {
            end();
            failed.dispatch();
            return;
        }
        make<ZDAssetsUrlLoader>()
            ->loadFrom(places[_place++](_path))
            .withComplete({this, &Search::succeed})
            .withError({this, [self = refTo(*this)] { self->tryNextPlace(); }})
            .withProgress({this, [this](const QString&, const Progress& progress) { progressed.dispatch(progress); }})
            .start();
    }

    void succeed(const QString&, const Asset& asset) {
        end();
        found.dispatch(asset);
    }

    void end() {
        std::erase_if(underWay(), [this](const auto& entry) { return entry.second.lock().get() == this; });
    }

    QString _path;
    std::size_t _place = 0;
};

/// Within the budget for them; what the screen does not show goes when the next asks.
void unpackDrawings(const Movie& layout) {
    layout.unpackDrawings(stage().deviceScale(), Budgets::now().drawingsUnpacked);
}

} // namespace

IZDAssetsLoader& ZDAssetsBaseLoader::loadFrom(const QString& path) {
    _url = path;
    return *this;
}

IZDAssetsLoader& ZDAssetsBaseLoader::withComplete(Complete callback) {
    _complete = std::move(callback);
    return *this;
}

IZDAssetsLoader& ZDAssetsBaseLoader::withError(Failure callback) {
    _error = std::move(callback);
    return *this;
}

IZDAssetsLoader& ZDAssetsBaseLoader::withProgress(Progressed callback) {
    _progress = std::move(callback);
    return *this;
}

IZDAssetsLoader& ZDAssetsBaseLoader::withCache(bool flag) {
    _needCache = flag;
    return *this;
}

void ZDAssetsBaseLoader::start() {
    destory();
    const Asset cached = ZDAssetsCacheService::getInstance().getAsset(_url);
    if (cached.isPicture())
        complete(cached);
    else if (cached.isMovie())
        showSoon(cached);
    else
        load();
}

void ZDAssetsBaseLoader::showSoon(const Asset& layout) {
    // Its drawings are unpacked meanwhile, for the screen that builds it.
    unpackDrawings(layout.movie());
    EventLoop::getInstance().post({this, [self = refTo(*this), layout] { self->complete(layout); }});
}

void ZDAssetsBaseLoader::destory() {
    if (!disposed())
        renew();
}

bool ZDAssetsBaseLoader::cachesResult() const {
    return _needCache && !_url.isEmpty();
}

// The callbacks get a copy of the path, since they may give this loader its next one.

void ZDAssetsBaseLoader::complete(const Asset& asset) {
    if (cachesResult())
        ZDAssetsCacheService::getInstance().setAsset(_url, asset);
    _complete(QString(_url), asset);
}

void ZDAssetsBaseLoader::fail(const QString& reason) {
    _error(QString(_url), reason);
}

void ZDAssetsBaseLoader::advance(const Progress& progress) {
    _progress(QString(_url), progress);
}

void ZDAssetsAnywayLoader::load() {
    const Ref<Search> search = cachesResult() ? Search::shared(url()) : make<Search>(url());
    search->found.add(step(&ZDAssetsAnywayLoader::found));
    search->failed.add(step(&ZDAssetsAnywayLoader::notFound));
    search->progressed.add(step(&ZDAssetsAnywayLoader::advance));
}

void ZDAssetsAnywayLoader::found(const Asset& asset) {
    // A screen builds a layout as soon as it arrives, and its drawings are unpacked meanwhile.
    if (asset.isMovie())
        unpackDrawings(asset.movie());
    complete(asset);
}

void ZDAssetsAnywayLoader::notFound() {
    fail("文件不存在:" + url());
}

void ZDAssetsUrlLoader::load() {
    if (!FileTree::staysInside(url())) {
        EventLoop::getInstance().post(step(&ZDAssetsUrlLoader::refused));
    } else if (ZDURLHelper::isRemoteURL(url())) {
        Http::get(url(), {.complete = step(&ZDAssetsUrlLoader::received),
                          .error = step(&ZDAssetsUrlLoader::missing),
                          .progress = step(&ZDAssetsUrlLoader::advance)});
    } else {
        EventLoop::getInstance().post(step(&ZDAssetsUrlLoader::readFile));
    }
}

void ZDAssetsUrlLoader::readFile() {
    const bool mirrored = ZDURLHelper::isCacheURL(url());
    const std::optional<QByteArray> bytes =
        (mirrored ? storageFiles() : packageFiles()).read(ZDURLHelper::toLocalURL(url()));
    // A full disk leaves empty copies in the mirror. Such a copy is missing, and goes, so that the download which
    // follows takes its place.
    if (mirrored && bytes && bytes->isEmpty()) {
        ZDLogger::warn("磁盘缓存中的文件为空,重新下载:", url());
        ZDSaveToDiskService::getInstance().discard(url());
    }
    if (!bytes || (mirrored && bytes->isEmpty())) {
        missing();
        return;
    }
    // The listener of the progress may end this load.
    const auto next = step(&ZDAssetsUrlLoader::received);
    advance({bytes->size(), bytes->size()});
    next(*bytes);
}

void ZDAssetsUrlLoader::received(const QByteArray& bytes) {
    _bytes = bytes;
    if (!ZDURLHelper::isDisplayObjectURL(url())) {
        // A sheet's picture is unpacked where its list of frames bounds it; one that is damaged, or that no use could
        // need, is refused here, so that the next place is tried and the mirror keeps no copy of it.
        if (url().section(u'.', -1) == PackedPixels::Suffix && !Image::mayUnpack(bytes))
            damaged({}, {});
        else
            deliver(Asset(bytes));
        return;
    }
    make<ZDAssetsByteLoader>()
        ->loadFrom(bytes, ZDURLHelper::toLocalURL(url()))
        .withComplete(step(&ZDAssetsUrlLoader::decoded))
        .withError(step(&ZDAssetsUrlLoader::damaged))
        .start();
}

void ZDAssetsUrlLoader::decoded(const QString&, const Asset& asset) {
    // Whoever asks for a layout builds it, and whoever asks for a picture shows it: any other kind is damage.
    if (asset.isMovie() != (url().section(u'.', -1) == AppSettings::LAYOUT_SUFFIX))
        damaged({}, {});
    else
        deliver(asset);
}

void ZDAssetsUrlLoader::deliver(const Asset& asset) {
    if (ZDURLHelper::isRemoteURL(url()))
        ZDSaveToDiskService::getInstance().writeBinaryLater(ZDURLHelper::toCacheURL(url()), _bytes);
    complete(asset);
}

void ZDAssetsUrlLoader::damaged(const QString&, const QString&) {
    ZDLogger::warn("二进制还原错误,可能是因为加载的文件已经损坏或者HTTP加载不完整,或者该对象本身传输不完整", url());
    if (ZDURLHelper::isCacheURL(url()))
        ZDSaveToDiskService::getInstance().discard(url());
    fail("文件损坏");
}

void ZDAssetsUrlLoader::missing() {
    fail("目标不存在");
}

void ZDAssetsUrlLoader::refused() {
    fail("权限不允许加载该对象");
}

IZDAssetsLoader& ZDAssetsByteLoader::loadFrom(const QByteArray& bytes, const QString& name) {
    _target = bytes;
    _name = name;
    return loadFrom(QString());
}

/// What a worker makes of a file's bytes: the asset, or why there is none.
struct ZDAssetsByteLoader::Decoded {
    Asset asset;
    QString fault;
};

ZDAssetsByteLoader::Decoded ZDAssetsByteLoader::decode(const QByteArray& bytes, const QString& name, double density) {
    // A layout begins with '<', maybe after a byte order mark and blanks, as no packed picture does.
    QByteArray head = bytes.left(64);
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    if (!head.trimmed().startsWith('<')) {
        // A picture denser than the device is made at its density here, rather than scaled when it is first shown.
        Image picture = Image::decode(bytes).noDenserThan(density);
        return {picture ? Asset(std::move(picture)) : Asset(), {}};
    }
    try {
        return {Asset(Movie::parse(bytes, name)), {}};
    } catch (const Error& fault) {
        return {Asset(), QString::fromUtf8(fault.what())};
    }
}

void ZDAssetsByteLoader::load() {
    if (_target) {
        EventLoop::getInstance().inBackground<Decoded>(
            [bytes = *_target, name = _name, density = stage().deviceKnown() ? stage().deviceScale() : 0] {
                return decode(bytes, name, density);
            },
            step(&ZDAssetsByteLoader::decoded));
    }
}

void ZDAssetsByteLoader::decoded(const Decoded& result) {
    if (!result.fault.isEmpty())
        ZDLogger::warn(result.fault);
    if (result.asset.isNull())
        fail("目标不存在");
    else
        complete(result.asset);
}

} // namespace kestu
