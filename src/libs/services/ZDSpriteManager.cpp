#include "libs/services/ZDSpriteManager.h"

#include "core/AppSettings.h"
#include "libs/helpers/ZDOtherHelper.h"
#include "libs/services/ZDAssetsLoadService.h"
#include "libs/services/ZDSaveToDiskService.h"
#include "libs/utils/ZDLogger.h"
#include "platform/XmlElement.h"
#include "platform/display/Stage.h"
#include "platform/display/pictures/PackedPixels.h"

#include <set>
#include <tuple>

namespace kestu {
namespace {

constexpr int MaxLoads = 10;
constexpr int MinCacheCount = 30;

} // namespace

Image ZDSpriteFrameAsset::untrimmed() const {
    return Image::compose({width(), height()}, {{bitmapData, {-1.0 * offsetX, -1.0 * offsetY}}});
}

/// One sheet's two files on their way.
struct ZDSpriteManager::SALoader {
    QString path;
    /// The packed pixels, which are unpacked once the list of frames has bounded them.
    QByteArray picture;
    QByteArray entryList;
    int loadedNum = 0;
};

ZDSpriteManager::ZDSpriteManager()
    : _dft_role{Image::filled({10, 10}, 0, 0), -315, -310, 630, 620, ZDSpriteFrameAsset::DEFAULT_NAME} {}

ZDSpriteFrameAsset ZDSpriteManager::getSpriteAsset(const QString& skinURL, int frame) {
    const auto held = sheet(skinURL);
    return held && frame >= 0 && frame < sizeOf(held->bitmapAssets) ? held->bitmapAssets[frame] : _dft_role;
}

ZDSpriteFrameAsset ZDSpriteManager::getSpriteAssetByName(const QString& skinURL, const QString& frameName) {
    const auto held = sheet(skinURL);
    return held ? getSpriteAsset(skinURL, static_cast<int>(held->names.indexOf(frameName))) : _dft_role;
}

int ZDSpriteManager::getSpriteActionFrameNum(const QString& skinURL) {
    const auto held = sheet(skinURL);
    return held ? sizeOf(held->bitmapAssets) : 0;
}

void ZDSpriteManager::cleanCache(const QStringList& exclude) {
    if (_assets.size() < MinCacheCount)
        return;
    for (const QString& path : _assets.keys()) {
        if (!_assets.keeps(path) &&
            std::ranges::none_of(exclude, [&](const QString& other) { return path.contains(other); }))
            _assets.remove(path);
    }
    ZDOtherHelper::GCNow();
}

void ZDSpriteManager::letGoOnceUnseen() {
    // What is asked for meanwhile is on screen or about to be, as the next fight's sheets are.
    const auto unseen = [this, since = getTimer()] {
        const qsizetype held = _assets.bytes();
        _assets.trim(budget(), getTimer() - since);
        if (_assets.bytes() < held)
            ZDOtherHelper::GCNow();
    };
    callLater(BudgetCache<QString, Sheet>::ShownLately, {this, unseen});
}

void ZDSpriteManager::showAt(const QStringList& sheets, double scale) {
    for (const QString& path : sheets)
        _scales[path] = std::max(_scales[path], scale);
}

void ZDSpriteManager::init(const Image& dft_role) {
    _dft_role = {dft_role, -284, -190, 568, 380, ZDSpriteFrameAsset::DEFAULT_NAME};
}

ZDSpriteManager::Sheet ZDSpriteManager::sheet(const QString& path) {
    Sheet held = _assets.get(path);
    if (!held && !hasFailed(path) && !_loading.contains(path) && !_waiting.contains(path)) {
        _waiting << path;
        pump();
    }
    return held;
}

void ZDSpriteManager::pump() {
    while (!_waiting.isEmpty() && _busyLoaders < MaxLoads) {
        ++_busyLoaders;
        _loading << _waiting.takeFirst();
        load(_loading.last());
    }
}

void ZDSpriteManager::load(const QString& path) {
    const auto loader = std::make_shared<SALoader>(SALoader{path});
    const auto fileEnded = [this, loader] {
        if (++loader->loadedNum == 2)
            finish(*loader);
    };
    const auto fetch = [&](const QString& file, const char* complaint, auto keep) {
        const auto failed = [=](const QString&, const QString& reason) {
            ZDLogger::warn(complaint, ",url:", file, " reason:", reason);
            fileEnded();
        };
        // A file that cannot be used fails its sheet alone, and its loader goes on to the next.
        const auto arrived = [=](const QString& requested, const Asset& asset) {
            try {
                keep(asset);
            } catch (const Error& fault) {
                failed(requested, fault.what());
                return;
            }
            fileEnded();
        };
        const Ref<IZDAssetsLoader> reader = ZDAssetsLoadService::getInstance().getLoader();
        reader->loadFrom(file).withCache(false).withComplete({this, arrived}).withError({this, failed}).start();
    };
    fetch(concat(path, ".", PackedPixels::Suffix), "动画资源加载出错",
          [loader](const Asset& asset) { loader->picture = asset.bytes(); });
    fetch(path + ".xml", "动画配置文件加载出错", [loader](const Asset& asset) { loader->entryList = asset.bytes(); });
}

void ZDSpriteManager::finish(const SALoader& loader) {
    if (loader.picture.isEmpty()) {
        settle(loader.path, nullptr);
        return;
    }
    const double device = stage().deviceKnown() ? stage().deviceScale() : 0;
    const double density = stage().deviceScale() * (_scales.contains(loader.path) ? _scales.at(loader.path) : 0);
    // A picture that its frames refused goes from the mirror, so that the next run asks for it again.
    const auto cutOut = [this, path = loader.path](const Sheet& built) {
        if (!built)
            ZDSaveToDiskService::getInstance().discard(concat(path, ".", PackedPixels::Suffix));
        settle(path, built);
    };
    EventLoop::getInstance().inBackground<Sheet>([picture = loader.picture, entries = loader.entryList, device,
                                                  density] { return cutFrames(picture, entries, device, density); },
                                                 {this, cutOut});
}

void ZDSpriteManager::settle(const QString& path, const Sheet& built) {
    _loading.removeOne(path);
    if (built) {
        ZDLogger::debug("动画加载完成 url:", path);
        _assets.add(path, built, built->bytes, _kept.contains(path));
        letGo(budget());
    } else {
        ZDLogger::warn("加载到的动画资源空值 url:", path);
        ZDSaveToDiskService::getInstance().discard(path + ".xml");
        _error << path;
    }
    // The loader that brought this sheet is free only after this pump: with all of them busy, the next sheet waits
    // for the next request or the next load to end. It never waits for good, since while all ten are busy nine other
    // loads are still to end, and each end pumps again.
    pump();
    --_busyLoaders;
    // What the loads and the frames let go have left scattered through the heap goes back to the system once the
    // last of them has ended.
    if (_loading.isEmpty())
        ZDOtherHelper::GCNow();
}

ZDSpriteManager::Sheet ZDSpriteManager::cutFrames(const QByteArray& packed, const QByteArray& entryList, double device,
                                                  double density) {
    if (entryList.size() > PictureBounds::MostListBytes)
        return nullptr;
    XmlElement entries;
    try {
        entries = XmlElement::parse(entryList);
    } catch (const Error&) {
        return nullptr;
    }
    struct Entry {
        Rect area;
        int ox, oy, ow, oh;
        QString name;
    };
    std::vector<Entry> list;
    for (const XmlElement& entry : entries.children) {
        if (entry.tag != "SubTexture")
            continue;
        // A list that names more frames than a list may fails as a damaged one does, before it takes more.
        if (sizeOf(list) == PictureBounds::MostFrames)
            return nullptr;
        const auto read = [&](QStringView attribute) { return cut(entry.attribute(attribute).toDouble()); };
        const Rect area{1.0 * read(u"x"), 1.0 * read(u"y"), 1.0 * read(u"width"), 1.0 * read(u"height")};
        list.push_back({area, read(u"frameX"), read(u"frameY"), read(u"frameWidth"), read(u"frameHeight"),
                        entry.attribute(u"name")});
    }
    // A list that names no frame is no sheet: held with none, it would leave whoever waits for its frames waiting
    // for good, so it fails as a damaged list does.
    if (list.empty())
        return nullptr;
    const auto built = std::make_shared<ZDSpriteAsset>();
    // A packer may leave a margin about the frames or pad the picture to a power of two; the bounds of every picture
    // are what refuse one that is too large.
    Image picture = Image::decode(packed);
    if (!picture)
        return nullptr;
    // Made no denser than the device, as any picture is when it arrives: otherwise the frames that no fight has asked
    // for at a size of their own keep the picture's density, which in full colour is up to four times the pixels.
    picture = picture.noDenserThan(device);
    const Rect whole{0, 0, picture.width(), picture.height()};
    // Frames that cover the picture many times over fail as a damaged list does, before they take its pixels again
    // and again; a place named again shares its pixels.
    std::set<std::tuple<double, double, double, double>> places;
    double covered = 0;
    for (Entry& entry : list) {
        // A frame that reaches past the picture keeps pixels of its own for the part within it, and is transparent
        // beyond, rather than holding the whole picture, which its bytes would not count.
        const Rect inside = entry.area.intersected(whole);
        if (!inside.isEmpty() && places.emplace(inside.x, inside.y, inside.width, inside.height).second) {
            covered += inside.width * inside.height;
            if (covered > PictureBounds::MostFramesCover * whole.width * whole.height)
                return nullptr;
        }
        const Image part = inside.isEmpty() ? Image() : picture.copy(inside, density);
        const Image frame =
            entry.area.isEmpty() || inside == entry.area
                ? part
                : Image::compose(entry.area.size(), {{part, {inside.x - entry.area.x, inside.y - entry.area.y}}});
        built->bytes += part.pixelBytes();
        built->bitmapAssets.push_back({frame, entry.ox, entry.oy, entry.ow, entry.oh});
        built->names << std::move(entry.name);
    }
    return built;
}

} // namespace kestu
