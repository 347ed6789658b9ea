/*
 * Poses a small skeleton read from XML, blends an action between its keys and squeezes a
 * translucent picture into a palette. The pose tests build their joints through one helper, and
 * the palette test compares raw bytes.
 */
#include "bake/Quantise.h"
#include "bake/figures/Skeleton.h"
#include "support/Testing.h"

namespace kestu::bake {
namespace {

Skeleton stickFigure() {
    const Element joints = Element::parse(R"(<figure>
        <joint id="foot" x="30"/> <joint id="hip" y="-40"/> <joint id="leg" on="hip" reach="foot" length="25"/>
        <joint id="hand" on="hip" y="10" level="1"/>
    </figure>)",
                                          "f.xml");
    Skeleton skeleton;
    for (const Element& joint : joints.children)
        skeleton.add(joint);
    return skeleton;
}

TEST(Figures, KeepTheirFeetPlantedAndTheirHandsLevelWhileTheBodyBends) {
    const Skeleton skeleton = stickFigure();
    const Placement placement = skeleton.place(skeleton.readPose(Element::parse("<key hip='90' hip.y='8'/>", "f.xml")));

    // The key adds 8 to the hip's -40, so the hip sits at (0, -32), about 43.9 from the foot. The
    // leg's point at its length of 25 must still land on the foot at (30, 0).
    EXPECT_EQ(placement[skeleton.indexOf("leg")].map(QPoint(0, 25)), QPoint(30, 0));
    // Turned by 90, the hip carries the hand's offset (0, 10) to (-10, -32); a level hand does not
    // turn along, so (0, -5) stays upward and gives (-10, -37).
    EXPECT_EQ(placement[skeleton.indexOf("hand")].map(QPoint(0, -5)), QPoint(-10, -37));
    EXPECT_THROW(skeleton.readPose(Element::parse("<key hips='1'/>", "f.xml")), Error);
    EXPECT_THROW(skeleton.readPose(Element::parse("<key hip.z='1'/>", "f.xml")), Error);
}

TEST(Figures, BlendBetweenKeysAndOnlyALoopWrapsAround) {
    const auto turnAt = [](const QByteArray& loop, double frame) {
        const QByteArray xml = "<action frames='4' loop='" + loop + "'><key at='0'/><key at='2' turn='1'/></action>";
        return Action(Element::parse(xml, "f.xml"), stickFigure()).poseAt(frame).turn;
    };
    EXPECT_EQ(turnAt("0", 0.5), 0.25);
    EXPECT_EQ(turnAt("0", 3), 1);
    EXPECT_EQ(turnAt("0", -1), 0);
    // Frame 3 lies halfway from the key at 2 to the first key come round again at 4, and frame -1
    // wraps to the same place.
    EXPECT_EQ(turnAt("1", 3), 0.5);
    EXPECT_EQ(turnAt("1", -1), 0.5);
}

TEST(Figures, KeepTheirColoursAndTranslucencyInAPalette) {
    QImage picture(255, 64, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qPremultiply(qRgba(255, 4 * y, 40, x)));
    }
    const QImage result = quantise(picture).convertToFormat(picture.format());

    int worst = 0;
    for (qsizetype i = 0; i < picture.sizeInBytes(); ++i)
        worst = std::max(worst, std::abs(picture.constBits()[i] - result.constBits()[i]));
    EXPECT_LE(worst, 20);
    EXPECT_EQ(result.pixel(0, 9), 0U);
}

} // namespace
} // namespace kestu::bake
