#include "platform/display/text/Letters.h"

#include "platform/Budgets.h"
#include "platform/Threads.h"
#include "platform/display/text/FontFiles.h"

#include <QImage>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace kestu::Letters {
namespace {

/// Letters are placed to a quarter of a pixel across, and to the pixel down, as Qt places them.
constexpr int Phases = 4;

/// What a glyph's pixels depend on. Sizes are in 64ths of a device pixel.
struct Key {
    int face = 0;
    int size = 0;
    quint32 glyph = 0;
    int phase = 0;
    int glow = 0;

    bool operator==(const Key&) const = default;
};

struct HashOfKey {
    std::size_t operator()(const Key& key) const {
        std::size_t hash = std::hash<quint64>()(quint64{key.glyph} << 32 | static_cast<quint32>(key.size));
        for (const int each : {key.face, key.phase, key.glow})
            hash = hash * 31 + static_cast<std::size_t>(each);
        return hash;
    }
};

/// A glyph's coverage, with its top left corner this far right of and above its origin.
struct Glyph {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uchar> coverage;

    /// With what the cache's entry takes besides.
    qsizetype bytes() const { return std::ssize(coverage) + 128; }
};

/// A face opened from its mapped file, with a library of its own. FreeType's faces are each for one thread at a time,
/// and opening a large font takes long, so those opened stay, and a thread borrows one that no other uses.
struct OpenFace {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int size = 0;

    ~OpenFace() {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

/// The faces found, and those opened that no thread borrows.
struct Faces {
    std::mutex lock;
    std::vector<FontFile> files;
    std::unordered_map<int, std::vector<std::unique_ptr<OpenFace>>> idle;
    std::unordered_map<QString, int> ids;
};

Faces& faces() {
    static Faces* const all = new Faces;
    return *all;
}

constexpr std::size_t Shelves = 16;

/// One part of the glyphs kept, with a lock and a share of the budget of its own. The threads that draw a frame's texts
/// all look their letters up at once, and with a single lock they spent longer waiting for it than drawing. The shelves
/// may be made on a drawing thread before the renderer's first `keepWithin`, so they start from the budget at start.
struct Shelf {
    std::mutex lock;
    std::list<std::pair<Key, std::shared_ptr<const Glyph>>> byUse;
    std::unordered_map<Key, decltype(byUse)::iterator, HashOfKey> index;
    qsizetype bytes = 0;
    qsizetype budget = Budgets::atStart().letters / qsizetype{Shelves};

    void trim() {
        while (bytes > budget && !byUse.empty()) {
            bytes -= byUse.front().second->bytes();
            index.erase(byUse.front().first);
            byUse.pop_front();
        }
    }
};

std::array<Shelf, Shelves>& shelves() {
    static auto* const all = new std::array<Shelf, Shelves>;
    return *all;
}

std::size_t shelfOf(const Key& key) {
    // The glyph's number varies most among a text's keys; its low bits pick the shelf.
    return (key.glyph ^ static_cast<quint32>(key.size) ^ static_cast<quint32>(key.glow)) % Shelves;
}

/// Calls `visit(shelf, i)` for the place `i` of every key, under the lock of its shelf, which each shelf takes once,
/// for the shortest while. `done(shelf)` follows a shelf's keys, under the same lock.
template <class Visit, class Done>
void onShelves(std::span<const Key> keys, const Visit& visit, const Done& done) {
    std::array<std::vector<std::size_t>, Shelves> places;
    for (std::size_t i = 0; i < keys.size(); ++i)
        places[shelfOf(keys[i])].push_back(i);
    for (std::size_t each = 0; each < Shelves; ++each) {
        if (places[each].empty())
            continue;
        Shelf& shelf = shelves()[each];
        const std::scoped_lock held(shelf.lock);
        for (const std::size_t i : places[each])
            visit(shelf, i);
        std::invoke(done, shelf);
    }
}

std::unique_ptr<OpenFace> open(const FontFile& file) {
    auto open = std::make_unique<OpenFace>();
    if (FT_Init_FreeType(&open->library) != 0 ||
        FT_New_Memory_Face(open->library, file.bytes, file.size, file.index, &open->face) != 0)
        return nullptr;
    return open;
}

/// A face borrowed for as long as it lives.
class Borrowed {
public:
    explicit Borrowed(int id) : _id(id) {
        FontFile file;
        {
            Faces& all = faces();
            const std::scoped_lock held(all.lock);
            std::vector<std::unique_ptr<OpenFace>>& idle = all.idle[id];
            if (!idle.empty()) {
                _face = std::move(idle.back());
                idle.pop_back();
                return;
            }
            file = all.files[id];
        }
        _face = open(file);
    }
    ~Borrowed() {
        if (!_face)
            return;
        Faces& all = faces();
        const std::scoped_lock held(all.lock);
        all.idle[_id].push_back(std::move(_face));
    }
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;

    int id() const { return _id; }

    /// The face at this size, or null.
    FT_Face at(int size) {
        if (!_face)
            return nullptr;
        if (_face->size != size) {
            if (FT_Set_Char_Size(_face->face, 0, size, 72, 72) != 0)
                return nullptr;
            _face->size = size;
        }
        return _face->face;
    }

private:
    int _id;
    std::unique_ptr<OpenFace> _face;
};

std::shared_ptr<const Glyph> drawGlyph(const Key& key, Borrowed& borrowed) {
    auto glyph = std::make_shared<Glyph>();
    FT_Face face = borrowed.at(key.size);
    if (!face || FT_Load_Glyph(face, key.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return glyph;
    FT_Outline& outline = face->glyph->outline;
    // The rim is the outline grown by its reach on every side; FreeType grows it up and to the right.
    if (key.glow > 0)
        FT_Outline_EmboldenXY(&outline, 2 * key.glow, 2 * key.glow);
    FT_Outline_Translate(&outline, key.phase * 64 / Phases - key.glow, -key.glow);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return glyph;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    glyph->left = face->glyph->bitmap_left;
    glyph->top = face->glyph->bitmap_top;
    glyph->width = static_cast<int>(bitmap.width);
    glyph->height = static_cast<int>(bitmap.rows);
    glyph->coverage.resize(std::size_t(glyph->width) * glyph->height);
    for (int row = 0; row < glyph->height; ++row)
        std::copy_n(bitmap.buffer + std::ptrdiff_t{row} * bitmap.pitch, glyph->width,
                    glyph->coverage.begin() + std::ptrdiff_t{row} * glyph->width);
    return glyph;
}

/// Draws the glyphs of the keys, borrowing a face for each run of keys of one face.
std::vector<std::shared_ptr<const Glyph>> drawGlyphs(std::span<const Key> keys) {
    std::vector<std::shared_ptr<const Glyph>> made;
    made.reserve(keys.size());
    std::optional<Borrowed> borrowed;
    for (const Key& key : keys) {
        if (!borrowed || borrowed->id() != key.face)
            borrowed.emplace(key.face);
        made.push_back(drawGlyph(key, *borrowed));
    }
    return made;
}

/// Keeps the glyphs drawn for the keys. Where another thread has kept the same glyph meanwhile, `glyphs` takes that.
void keep(std::span<const Key> keys, std::span<std::shared_ptr<const Glyph>> glyphs) {
    const auto keepOne = [&](Shelf& shelf, std::size_t i) {
        const auto [found, added] = shelf.index.try_emplace(keys[i]);
        if (added) {
            found->second = shelf.byUse.insert(shelf.byUse.end(), {keys[i], glyphs[i]});
            shelf.bytes += glyphs[i]->bytes();
        } else {
            glyphs[i] = found->second->second;
        }
    };
    onShelves(keys, keepOne, &Shelf::trim);
}

/// The glyphs of the keys that are kept, and null for the others.
std::vector<std::shared_ptr<const Glyph>> lookUp(std::span<const Key> keys) {
    std::vector<std::shared_ptr<const Glyph>> glyphs(keys.size());
    const auto findOne = [&](Shelf& shelf, std::size_t i) {
        if (const auto found = shelf.index.find(keys[i]); found != shelf.index.end()) {
            shelf.byUse.splice(shelf.byUse.end(), shelf.byUse, found->second);
            glyphs[i] = found->second->second;
        }
    };
    onShelves(keys, findOne, [](Shelf&) {});
    return glyphs;
}

/// `pixel` under `color`, which is premultiplied, let through by `coverage`.
inline QRgb blend(QRgb pixel, QRgb color, uint coverage) {
    const auto times = [](QRgb value, uint by) {
        QRgb low = (value & 0xff00ff) * by;
        low = ((low + ((low >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
        QRgb high = ((value >> 8) & 0xff00ff) * by;
        high = (high + ((high >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
        return low | high;
    };
    const QRgb source = coverage == 255 ? color : times(color, coverage);
    return source + times(pixel, 255 - qAlpha(source));
}

void blit(QImage& image, const Glyph& glyph, int x, int y, QRgb color) {
    const int left = x + glyph.left;
    const int top = y - glyph.top;
    const int fromColumn = std::max(0, -left);
    const int toColumn = std::min(glyph.width, image.width() - left);
    const int fromRow = std::max(0, -top);
    const int toRow = std::min(glyph.height, image.height() - top);
    if (fromColumn >= toColumn || fromRow >= toRow)
        return;
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int row = fromRow; row < toRow; ++row) {
        auto* pixels = reinterpret_cast<QRgb*>(bits + (top + row) * stride) + left;
        const uchar* coverage = glyph.coverage.data() + std::ptrdiff_t{row} * glyph.width;
        cover(std::span(pixels + fromColumn, pixels + toColumn), coverage + fromColumn, color);
    }
}

/// Draws and keeps the glyphs that `lookUp` did not find. Those of a long text are drawn side by side, on this thread
/// and on those of the pool that are free, since a long text would otherwise keep one thread drawing its letters long
/// after the rest of a frame is done.
void drawMissing(std::span<const Key> keys, std::span<std::shared_ptr<const Glyph>> glyphs) {
    std::vector<Key> missing;
    std::unordered_map<Key, std::vector<std::size_t>, HashOfKey> places;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (glyphs[i])
            continue;
        std::vector<std::size_t>& at = places[keys[i]];
        if (at.empty())
            missing.push_back(keys[i]);
        at.push_back(i);
    }
    if (missing.empty())
        return;

    std::vector<std::shared_ptr<const Glyph>> made(missing.size());
    const auto drawSome = [&](std::size_t from, std::size_t count) {
        const std::span some = std::span(missing).subspan(from, count);
        std::vector<std::shared_ptr<const Glyph>> drawn = drawGlyphs(some);
        keep(some, drawn);
        std::ranges::move(drawn, made.begin() + static_cast<std::ptrdiff_t>(from));
    };
    constexpr std::size_t ShareOfAHelper = 16;
    constexpr std::size_t Batch = 8;
    std::atomic<std::size_t> next = 0;
    Threads::Latch finished;
    const auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(Batch)) < missing.size();)
            drawSome(i, std::min(Batch, missing.size() - i));
    };
    int helpers = 0;
    while (helpers < std::min<int>(Threads::mostHelpers(Threads::Share::Letters),
                                   static_cast<int>(missing.size() / ShareOfAHelper) - 1) &&
           Threads::tryRun(Threads::Pool::Rasterisers, [&] {
               work();
               finished.arrive();
           }))
        ++helpers;
    work();
    finished.waitFor(helpers);

    for (std::size_t i = 0; i < missing.size(); ++i) {
        for (const std::size_t place : places[missing[i]])
            glyphs[place] = made[i];
    }
}

} // namespace

void cover(std::span<QRgb> pixels, const uchar* coverage, QRgb color) {
    std::size_t i = 0;
#ifdef __SSE2__
    // Four pixels at a time, their channels widened to 16 bits, with the sums of `blend`, so that the pixels come out
    // the same. Letters took a millisecond and more for a long text one pixel at a time, where the main thread waited.
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i colors = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), zero);
    const auto times = [&](__m128i values, __m128i by) {
        const __m128i product = _mm_mullo_epi16(values, by);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), half), 8);
    };
    const auto over = [&](__m128i below, __m128i by) {
        const __m128i source = times(colors, by);
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, 0xff), 0xff);
        return _mm_add_epi16(source, times(below, _mm_sub_epi16(full, alpha)));
    };
    for (; i + 4 <= pixels.size(); i += 4) {
        quint32 four = 0;
        std::memcpy(&four, coverage + i, sizeof four);
        if (four == 0)
            continue;
        // Each coverage byte for the four channels of its pixel.
        const __m128i bytes = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
        const __m128i pairs = _mm_unpacklo_epi16(bytes, bytes);
        auto* at = reinterpret_cast<__m128i*>(pixels.data() + i);
        const __m128i below = _mm_loadu_si128(at);
        _mm_storeu_si128(at, _mm_packus_epi16(over(_mm_unpacklo_epi8(below, zero), _mm_unpacklo_epi32(pairs, pairs)),
                                              over(_mm_unpackhi_epi8(below, zero), _mm_unpackhi_epi32(pairs, pairs))));
    }
#endif
    for (; i < pixels.size(); ++i) {
        if (const uint each = coverage[i])
            pixels[i] = blend(pixels[i], color, each);
    }
}

int faceOf(const QRawFont& font) {
    // Qt draws letters that no font has as boxes of its own, which have no family and no file.
    if (!font.isValid() || font.fontTable("head").isEmpty())
        return -1;
    const QString family = font.familyName();
    const QString style = font.styleName();
    const QString name = family + u'\n' + style;
    Faces& all = faces();
    {
        const std::scoped_lock held(all.lock);
        if (const auto found = all.ids.find(name); found != all.ids.end())
            return found->second;
    }
    const std::optional<FontFile> file = fontFile(family, style);
    const std::scoped_lock held(all.lock);
    if (const auto found = all.ids.find(name); found != all.ids.end())
        return found->second;
    int id = -1;
    if (file) {
        id = static_cast<int>(all.files.size());
        all.files.push_back(*file);
    }
    all.ids.emplace(name, id);
    return id;
}

bool canDraw(const QPainter& painter, std::span<const Placed> letters) {
    const QTransform device = painter.combinedTransform();
    const auto larger = [&](const Placed& letter) { return letter.size * device.m22() > LargestKept; };
    return painter.device() && painter.device()->devType() == QInternal::Image &&
           static_cast<const QImage*>(painter.device())->format() == QImage::Format_ARGB32_Premultiplied &&
           !painter.hasClipping() && painter.opacity() == 1 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver && device.type() <= QTransform::TxScale &&
           device.m11() > 0 && device.m22() > 0 && std::ranges::none_of(letters, larger);
}

void draw(QPainter& painter, std::span<const Placed> letters, std::span<const Line> lines, int coats, double glow,
          QRgb glowColor) {
    QImage& image = *static_cast<QImage*>(painter.device());
    const QTransform device = painter.combinedTransform();
    // Letters take the height's scale, which differs from the width's by less than a pixel across the text.
    const double scale = device.m22();
    const int reach = static_cast<int>(std::lround(glow * scale * 64));
    struct Place {
        Key key;
        int x = 0;
        int y = 0;
        bool shown = true;
    };
    std::vector<Place> places;
    places.reserve(letters.size() * (reach > 0 ? 2 : 1));
    // A letter reaches no further from its origin than twice its size and its rim; those wholly outside the image are
    // not drawn, since a long text of large letters would draw and hold them all.
    const auto outside = [&](const QPointF& at, const Placed& letter) {
        const double reachOut = 2 * letter.size * scale + 2 * glow * scale + 1;
        return at.x() + reachOut < 0 || at.y() + reachOut < 0 || at.x() - reachOut > image.width() ||
               at.y() - reachOut > image.height();
    };
    const auto place = [&](int glowReach) {
        for (const Placed& letter : letters) {
            const QPointF at = device.map(letter.origin);
            if (outside(at, letter)) {
                places.push_back({.shown = false});
                continue;
            }
            const double column = std::floor(at.x());
            places.push_back({{letter.face, static_cast<int>(std::lround(letter.size * scale * 64)), letter.glyph,
                               std::min(Phases - 1, static_cast<int>((at.x() - column) * Phases)), glowReach},
                              static_cast<int>(column),
                              static_cast<int>(std::lround(at.y()))});
        }
    };
    if (reach > 0)
        place(reach);
    place(0);
    std::vector<Key> keys(places.size());
    std::ranges::transform(places, keys.begin(), &Place::key);
    std::vector<std::shared_ptr<const Glyph>> glyphs = lookUp(keys);
    static const auto none = std::make_shared<const Glyph>();
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (!places[i].shown)
            glyphs[i] = none;
    }
    drawMissing(keys, glyphs);

    const auto layer = [&](std::size_t first, const auto& colorOf) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const Place& placed = places[first + i];
            blit(image, *glyphs[first + i], placed.x, placed.y, qPremultiply(colorOf(letters[i])));
        }
    };
    if (reach > 0)
        layer(0, [&](const Placed&) { return glowColor; });
    for (const Line& line : lines) {
        const QRectF mapped = device.mapRect(line.area);
        const int top = static_cast<int>(std::lround(mapped.top()));
        const QRect area = QRect(QPoint(static_cast<int>(std::lround(mapped.left())), top),
                                 QPoint(static_cast<int>(std::lround(mapped.right())) - 1,
                                        std::max(top, static_cast<int>(std::lround(mapped.bottom())) - 1)))
                               .intersected(image.rect());
        for (int row = area.top(); row <= area.bottom(); ++row) {
            auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(row));
            for (int column = area.left(); column <= area.right(); ++column)
                pixels[column] = blend(pixels[column], qPremultiply(line.color), 255);
        }
    }
    for (int coat = 0; coat < coats; ++coat)
        layer(places.size() - letters.size(), [](const Placed& letter) { return letter.color; });
}

void keepWithin(qsizetype bytes) {
    for (Shelf& shelf : shelves()) {
        const std::scoped_lock held(shelf.lock);
        shelf.budget = bytes / qsizetype{Shelves};
        shelf.trim();
    }
}

qsizetype count() {
    qsizetype glyphs = 0;
    for (Shelf& shelf : shelves()) {
        const std::scoped_lock held(shelf.lock);
        glyphs += std::ssize(shelf.byUse);
    }
    return glyphs;
}

qsizetype bytes() {
    qsizetype all = 0;
    for (Shelf& shelf : shelves()) {
        const std::scoped_lock held(shelf.lock);
        all += shelf.bytes;
    }
    return all;
}

} // namespace kestu::Letters
