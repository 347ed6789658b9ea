/*
 * Turns expanded drawings into images and images into the files of a bake. A drawing passes
 * through `toSvg` into `rasterise`, and the image can then go to `toPng`, `toPictureMovie`,
 * `packSheet` or `contactSheet`. The image's device pixel ratio carries the density along this
 * path: sizes and positions in a sheet's list are logical pixels, while the pixel data has
 * `density` times as many in each direction.
 */
#include "bake/Pictures.h"

#include "bake/Quantise.h"
#include "platform/display/pictures/PackedPixels.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace kestu::bake {
namespace {

QByteArray encode(const QImage& image, const char* format, int quality) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, quality))
        throw Error("cannot write a picture as ", format);
    return buffer.data();
}

/// The smallest rectangle that holds all that is visible, in logical pixels. Its corners are even, so that they
/// fall on whole pixels at a density of 1.5 too.
QRect visibleBounds(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // An alpha of 1 counts as invisible, so a barely tinted edge does not widen the frame.
    const auto visible = [](QRgb pixel) { return qAlpha(pixel) > 1; };
    QRect pixels;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const int left = static_cast<int>(std::find_if(line, line + image.width(), visible) - line);
        int right = image.width() - 1;
        while (right > left && !visible(line[right]))
            --right;
        // In an empty row the search ends at the width, and the row adds nothing.
        if (left < image.width())
            pixels |= QRect(QPoint(left, y), QPoint(right, y));
    }
    // An invisible picture still gets a small area, so that its frame has a size in the sheet.
    if (pixels.isEmpty())
        return {0, 0, 2, 2};
    // The number of image pixels in two logical ones, 3 at a density of 1.5. Visible pixels 4 to
    // 10 then give 2 * floor(4 / 3) = 2 and 2 * ceil(11 / 3) = 8, thus logical pixels 2 to 7. The
    // 1 is added and taken off because the corners of a QRect are inclusive.
    const double pair = 2 * image.devicePixelRatio();
    const auto down = [&](int pixel) { return 2 * static_cast<int>(std::floor(pixel / pair)); };
    const auto up = [&](int pixel) { return 2 * static_cast<int>(std::ceil((pixel + 1) / pair)); };
    return {QPoint(down(pixels.left()), down(pixels.top())), QPoint(up(pixels.right()) - 1, up(pixels.bottom()) - 1)};
}

} // namespace

QByteArray toSvg(const Element& drawing) {
    // A missing attribute reads as 0, which is the default for `ox` and `oy` but an error for `w`
    // and `h`.
    const auto number = [&](const char* name) { return drawing.attributes.value(name).toDouble(); };
    if (drawing.tag != "svg" || number("w") <= 0 || number("h") <= 0)
        throw Error(drawing.origin, ": expected an svg element with w and h");
    // Takes over the children but none of the root's other attributes. With `ox` 10 and `w` 40 the
    // view runs from -10 to 30, which puts the origin 10 from the left.
    const Element document{
        .tag = "svg",
        .attributes = {{"xmlns:xlink", "http://www.w3.org/1999/xlink"},
                       {"viewBox", concat(-number("ox"), " ", -number("oy"), " ", number("w"), " ", number("h"))}},
        .children = drawing.children};
    return document.toXml();
}

QImage rasterise(const Element& drawing, double density) {
    QSvgRenderer renderer(toSvg(drawing));
    if (!renderer.isValid())
        throw Error(drawing.origin, ": not valid SVG");
    QImage image((renderer.viewBoxF().size() * density).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter);
    painter.end();
    // Set only after painting: until then the painter counts in image pixels, and the drawing
    // fills the whole image.
    image.setDevicePixelRatio(density);
    return image;
}

QByteArray toPng(const QImage& image) {
    // The mark goes on a copy, so the caller's image stays as it was.
    QImage marked = image;
    marked.setText("density", toText(image.devicePixelRatio()));
    return encode(marked, "png", 60);
}

QByteArray toPictureMovie(const QImage& image) {
    const QByteArray bytes = image.hasAlphaChannel() ? toPng(image) : encode(image, "jpeg", 92);
    const Element picture{.tag = "picture",
                          .attributes = {{"id", "0"}, {"density", toText(image.devicePixelRatio())}},
                          .children = {{.text = QString::fromLatin1(bytes.toBase64())}}};
    // Must name the `id` given to the picture above.
    const Element bitmap{.tag = "bitmap", .attributes = {{"picture", "0"}}};
    return Element{.tag = "movie", .children = {picture, bitmap}}.toXml();
}

Files packSheet(const QString& place, const std::vector<SheetFrame>& frames, Colours colours) {
    constexpr int ShelfWidth = 1400;
    // Even, like the trimmed sizes, so every position in the sheet is even and falls on a whole
    // pixel at a density of 1.5.
    constexpr int Gap = 2;
    if (frames.empty())
        throw Error(place, " has no frames");

    struct Placement {
        QRect trimmed;
        QPoint inSheet;
    };
    std::vector<Placement> placements;
    Element entries{.tag = "TextureAtlas"};
    QPoint next;
    QSize size;
    for (const SheetFrame& frame : frames) {
        const QRect trimmed = visibleBounds(frame.image);
        // Frames fill rows from left to right, in the order given. After a frame 800 wide and 300
        // high, one of 700 would end at 802 + 700 = 1502, so it starts a row at y 302. The test
        // for `x` lets a frame wider than the shelf stay in a row of its own.
        if (next.x() > 0 && next.x() + trimmed.width() > ShelfWidth)
            next = {0, size.height() + Gap};
        const QSize cell = frame.cell.isValid() ? frame.cell : frame.image.deviceIndependentSize().toSize();
        // The frame position is negative: it says where the cell's corner lies as seen from the
        // trimmed picture. An image at offset 5 whose visible part starts at 4 gets -9.
        entries.children.push_back({.tag = "SubTexture",
                                    .attributes = {{"name", frame.name},
                                                   {"x", toText(next.x())},
                                                   {"y", toText(next.y())},
                                                   {"width", toText(trimmed.width())},
                                                   {"height", toText(trimmed.height())},
                                                   {"frameX", toText(-frame.offset.x() - trimmed.x())},
                                                   {"frameY", toText(-frame.offset.y() - trimmed.y())},
                                                   {"frameWidth", toText(cell.width())},
                                                   {"frameHeight", toText(cell.height())}}});
        // Painting has to wait, since the sheet's size is known only once all frames have a place.
        placements.push_back({trimmed, next});
        size = size.expandedTo({next.x() + trimmed.width(), next.y() + trimmed.height()});
        next.rx() += trimmed.width() + Gap;
    }

    const double density = frames.front().image.devicePixelRatio();
    QImage sheet(size * density, QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(density);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto& [trimmed, inSheet] = placements[i];
        // `copy` counts in image pixels, `drawImage` places in logical ones. Trimmed bounds may
        // reach past the image's edge, where `copy` supplies transparent pixels.
        painter.drawImage(inSheet, frames[i].image.copy({trimmed.topLeft() * density, trimmed.size() * density}));
    }
    painter.end();
    if (colours == Colours::Palette)
        sheet = quantise(sheet);
    return {{concat(place, ".", PackedPixels::Suffix), PackedPixels::pack(sheet)}, {place + ".xml", entries.toXml()}};
}

QImage contactSheet(const std::vector<std::pair<QString, QImage>>& pictures, QSize cell, int columns) {
    constexpr int Caption = 18;
    const QSize step = cell + QSize(6, Caption + 4);
    const int count = static_cast<int>(pictures.size());
    // Rounds the rows up: 7 pictures in 3 columns need (7 + 2) / 3 = 3. `columns` must not be 0.
    QImage sheet(step.width() * columns, step.height() * ((count + columns - 1) / columns), QImage::Format_RGB32);
    sheet.fill(QColor(0x8a, 0x84, 0x74));
    QPainter painter(&sheet);
    painter.setFont(QFont("LXGW WenKai", 9));
    for (int i = 0; i < count; ++i) {
        QImage picture = pictures[i].second;
        const QSize natural = picture.deviceIndependentSize().toSize();
        // Bounding by the natural size means that small pictures are not enlarged.
        picture = picture.scaled(natural.boundedTo(cell), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // The picture now has one pixel for each pixel of the sheet; its old density would shrink
        // it again and put it off centre.
        picture.setDevicePixelRatio(1);
        const QRect box(QPoint(i % columns * step.width() + 3, i / columns * step.height() + 2), cell);
        painter.drawImage(box.center() - picture.rect().center(), picture);
        painter.drawText(QRect(box.bottomLeft(), QSize(cell.width(), Caption)), Qt::AlignCenter, pictures[i].first);
    }
    return sheet;
}

} // namespace kestu::bake
