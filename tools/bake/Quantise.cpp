#include "bake/Quantise.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace kestu::bake {
namespace {

/// Premultiplied red, green, blue and alpha.
using Colour = std::array<double, 4>;

/// Colours that agree in the upper bits of each channel count as one shade.
constexpr std::size_t ShadeCount = 1 << 20;

std::size_t shadeOf(QRgb pixel) {
    return (pixel >> 28) << 16 | (pixel >> 19 & 31) << 11 | (pixel >> 10 & 63) << 5 | (pixel >> 3 & 31);
}

struct Shade {
    std::size_t id;
    Colour colour;
    double pixels;
};

/// The shades that will share one colour of the palette.
struct Box {
    explicit Box(std::span<Shade> members) : shades(members) {
        double pixels = 0;
        Colour sums{};
        Colour squares{};
        for (const Shade& shade : shades) {
            pixels += shade.pixels;
            for (std::size_t c = 0; c < sums.size(); ++c) {
                sums[c] += shade.pixels * shade.colour[c];
                squares[c] += shade.pixels * shade.colour[c] * shade.colour[c];
            }
        }
        for (std::size_t c = 0; c < sums.size(); ++c) {
            mean[c] = sums[c] / pixels;
            if (const double spread = squares[c] - sums[c] * mean[c]; spread > error) {
                error = spread;
                widest = c;
            }
        }
    }

    std::span<Shade> shades;
    Colour mean{};

    /// The channel in which the shades differ most, and their squared distance from the mean in it.
    std::size_t widest = 0;
    double error = 0;
};

/// Every visible shade of the pixels, in the colour of its first pixel.
std::vector<Shade> shadesOf(std::span<const QRgb> pixels) {
    std::vector<Shade> shades;
    std::vector<int> places(ShadeCount, -1);
    for (const QRgb pixel : pixels) {
        if (pixel == 0)
            continue;
        int& place = places[shadeOf(pixel)];
        if (place < 0) {
            place = static_cast<int>(shades.size());
            shades.push_back(
                {shadeOf(pixel), {1. * qRed(pixel), 1. * qGreen(pixel), 1. * qBlue(pixel), 1. * qAlpha(pixel)}, 0});
        }
        ++shades[place].pixels;
    }
    return shades;
}

/// Halves the worst box until there are `count`, or none is left to improve.
std::vector<Box> divide(std::span<Shade> shades, std::size_t count) {
    std::vector<Box> boxes;
    if (!shades.empty())
        boxes.emplace_back(shades);
    while (!boxes.empty() && boxes.size() < count) {
        Box& worst = *std::ranges::max_element(boxes, {}, &Box::error);
        if (worst.error < 0.5)
            break;
        const std::span<Shade> upper = std::ranges::partition(
            worst.shades, [&](const Shade& shade) { return shade.colour[worst.widest] < worst.mean[worst.widest]; });
        worst = Box(worst.shades.first(worst.shades.size() - upper.size()));
        boxes.emplace_back(upper);
    }
    return boxes;
}

} // namespace

QImage quantise(const QImage& picture) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::span pixels(reinterpret_cast<const QRgb*>(source.constBits()), source.sizeInBytes() / sizeof(QRgb));
    std::vector<Shade> shades = shadesOf(pixels);

    QList<QRgb> palette{qRgba(0, 0, 0, 0)};
    std::vector<uchar> entries(ShadeCount);
    for (const Box& box : divide(shades, 255)) {
        for (const Shade& shade : box.shades)
            entries[shade.id] = static_cast<uchar>(palette.size());
        const auto [red, green, blue, alpha] = box.mean;
        palette << qUnpremultiply(qRgba(qRound(red), qRound(green), qRound(blue), qRound(alpha)));
    }

    QImage result(source.size(), QImage::Format_Indexed8);
    result.setColorTable(palette);
    result.setDevicePixelRatio(source.devicePixelRatio());
    const std::size_t width = source.width();
    for (int y = 0; y < source.height(); ++y) {
        std::ranges::transform(pixels.subspan(y * width, width), result.scanLine(y),
                               [&](QRgb pixel) -> uchar { return pixel == 0 ? 0 : entries[shadeOf(pixel)]; });
    }
    return result;
}

} // namespace kestu::bake
