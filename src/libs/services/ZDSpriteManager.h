#pragma once

#include "libs/utils/BudgetCache.h"
#include "platform/Budgets.h"
#include "platform/Lifetime.h"
#include "platform/Singleton.h"
#include "platform/display/pictures/Image.h"

#include <QStringList>

#include <unordered_map>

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
/// placeholder until the sheet is there, and for good if it cannot be had. A sheet is cut, and its frames made at the
/// device's size, on a worker thread. The sheets held stay within a budget; those asked for longest ago go first, and
/// come back from the package or the mirror when they are asked for again.
class ZDSpriteManager : public Singleton<ZDSpriteManager>, public Owner {
public:
    /// Bytes of frames held, whatever the window: frames are never made denser than their sheet, so a larger window
    /// does not make them larger.
    static qsizetype budget() { return Budgets::Sheets; }

    /// The frames of these sheets are made for this scale on the stage when they arrive, so that showing them costs
    /// no scaling; the largest scale asked for wins. Other sheets keep their own density, which is sharp at any scale.
    void showAt(const QStringList& sheets, double scale);

    /// These sheets stay once they have arrived, whatever the budget and `cleanCache`: the glyph sheets, which screens
    /// and fights alike write with, and which would otherwise go with every fight and load again at the next screen.
    void keep(const QStringList& sheets) { _kept << sheets; }

    /// `skinURL` is a sheet's path without an ending; see `AssetPathHelper::spritePath`.
    ZDSpriteFrameAsset getSpriteAsset(const QString& skinURL, int frame);
    ZDSpriteFrameAsset getSpriteAssetByName(const QString& skinURL, const QString& frameName);

    /// 0 until the sheet is there, and for a sheet that failed; a sheet held has at least one frame.
    int getSpriteActionFrameNum(const QString& skinURL);

    /// Whether waiting for the sheet is in vain.
    bool hasFailed(const QString& skinURL) const { return skinURL.isEmpty() || _error.contains(skinURL); }

    /// If many sheets are held, lets go of those whose path contains none of the texts, except those kept. Frames on
    /// show stay whole.
    void cleanCache(const QStringList& exclude = {});

    /// Lets go of what does not fit in `budget`, as a full cache does.
    void letGo(qsizetype budget) { _assets.trim(budget); }

    /// Lets go of what does not fit in the budget, in a while, among the sheets not asked for since. The cache trims
    /// as sheets arrive and spares those just shown, so the sheets of a fight that has closed, which may take many
    /// times the budget, would otherwise stay until the next sheet arrives.
    void letGoOnceUnseen();

    /// The sheets held, and the bytes of their frames' pixels.
    int heldSheets() const { return _assets.size(); }
    qsizetype heldBytes() const { return _assets.bytes(); }

    /// The sheets asked for that wait for a loader.
    int waitingSheets() const { return static_cast<int>(_waiting.size()); }

    /// Replaces the placeholder.
    void init(const Image& dft_role);

private:
    friend Singleton;
    ZDSpriteManager();

    struct ZDSpriteAsset {
        std::vector<ZDSpriteFrameAsset> bitmapAssets;
        QStringList names;
        qsizetype bytes = 0;
    };

    struct SALoader;
    using Sheet = std::shared_ptr<const ZDSpriteAsset>;

    /// Requests a sheet that is not held.
    Sheet sheet(const QString& path);
    void pump();
    void load(const QString& path);
    void finish(const SALoader& loader);
    void settle(const QString& path, const Sheet& built);

    /// Runs on a worker thread. The picture is made no denser than `device` before its frames are cut, as any picture
    /// is once it arrives, and the frames are cut at `density`.
    static Sheet cutFrames(const QByteArray& packed, const QByteArray& entryList, double device, double density);

    BudgetCache<QString, Sheet> _assets;
    QStringList _loading;
    QStringList _waiting;
    QStringList _error;
    QStringList _kept;
    /// A loader stays busy until the sheet it brought has been dealt with.
    int _busyLoaders = 0;
    ZDSpriteFrameAsset _dft_role;
    std::unordered_map<QString, double> _scales;
};

inline ZDSpriteManager& sprites() {
    return ZDSpriteManager::getInstance();
}

} // namespace kestu
