#pragma once

#include "libs/utils/HashMap.h"
#include "platform/Lifetime.h"
#include "platform/Singleton.h"
#include "platform/display/Image.h"

#include <QStringList>

namespace kestu {

/// One frame of a sprite sheet: a trimmed picture that lies at (-offsetX, -offsetY) of its cell.
struct ZDSpriteFrameAsset {
    static constexpr const char* DEFAULT_NAME = "dft_role";

    Image bitmapData;
    int offsetX = 0;
    int offsetY = 0;
    int ow = 0;
    int oh = 0;

    /// Empty but for the placeholder.
    QString name;

    /// The size of the cell.
    double width() const { return ow != 0 ? ow : bitmapData.width(); }
    double height() const { return oh != 0 ? oh : bitmapData.height(); }

    bool isPlaceholder() const { return name == DEFAULT_NAME; }

    /// The picture of the whole cell.
    Image untrimmed() const;
};

/// Loads a sheet when one of its frames is first asked for, and answers every request at once: with a transparent
/// placeholder until the sheet is there, and for good if it cannot be had.
class ZDSpriteManager : public Singleton<ZDSpriteManager>, public Owner {
public:
    /// `skinURL` is a sheet's path without an ending; see `AssetPathHelper::spritePath`.
    ZDSpriteFrameAsset getSpriteAsset(const QString& skinURL, int frame);
    ZDSpriteFrameAsset getSpriteAssetByName(const QString& skinURL, const QString& frameName);

    /// 0 until the sheet is there.
    int getSpriteActionFrameNum(const QString& skinURL);

    /// Whether waiting for the sheet is in vain.
    bool hasFailed(const QString& skinURL) const { return skinURL.isEmpty() || _error.contains(skinURL); }

    /// If many sheets are held, lets go of those whose path contains none of the texts. Frames on show stay whole.
    void cleanCache(const QStringList& exclude = {});

    /// The sheets held, and the bytes of their frames' pixels.
    int heldSheets() const { return _assets.size(); }
    qsizetype heldBytes() const;

    /// Replaces the placeholder.
    void init(const Image& dft_role);

private:
    friend Singleton;
    ZDSpriteManager();

    struct ZDSpriteAsset {
        std::vector<ZDSpriteFrameAsset> bitmapAssets;
        QStringList names;
    };

    struct SALoader;

    /// Requests a sheet that is not held.
    std::shared_ptr<const ZDSpriteAsset> sheet(const QString& path);
    void pump();
    void load(const QString& path);
    void finish(const SALoader& loader);
    static std::shared_ptr<const ZDSpriteAsset> cutFrames(const Image& picture, const QByteArray& entryList);

    HashMap<QString, std::shared_ptr<const ZDSpriteAsset>> _assets;
    QStringList _loading;
    QStringList _waiting;
    QStringList _error;
    /// A loader stays busy until the sheet it brought has been dealt with.
    int _busyLoaders = 0;
    ZDSpriteFrameAsset _dft_role;
};

inline ZDSpriteManager& sprites() {
    return ZDSpriteManager::getInstance();
}

} // namespace kestu
