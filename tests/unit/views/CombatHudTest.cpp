/*
 * Builds a CombatHp over a partner and checks where its name sits and, by drawing it into a
 * picture, that nothing lies behind the name. The position is checked for a name of one character
 * and for one of six; only the short one leaves room beside it to look at.
 */
#include "gameModule/views/combat/CombatHud.h"

#include "support/Scene.h"
#include "support/Tables.h"

namespace kestu {
namespace {

TEST(CombatHp, TheNameIsCentredOverTheBarAndHasNothingDrawnBehindIt) {
    storeTable("characters", R"({"define": ["hbmc", "hbjgwpz", "hbzylx"],
                                 "1": ["龙", 1, 1], "2": ["托塔天王李靖", 4, 2]})");
    const CombatRecordDynamicResources art{.icons = Image::filled({130, 26}, 0x2060a0),
                                           .hp = Image::filled({68, 8}, 0xc41f14),
                                           .border = Image::filled({72, 12}, 0xd4a84a)};
    constexpr Point Feet{100, 80};
    for (const int tpl : {1, 2}) {
        SCOPED_TRACE(tpl);
        PartnerVO partner({.id = 1, .tpl = tpl, .max_hp = 100, .hp = 100});
        const auto field = make<Container>();
        field->setPosition(Feet);
        const auto bar = field->add<CombatHp>(partner, 40, art, Callback<>{});
        // The name is taken to be the bar's first child that is a text field.
        const auto name = std::ranges::find_if(bar->children(), [](const Ref<Node>& child) {
            return dynamic_cast<const TextField*>(child.get()) != nullptr;
        });
        ASSERT_NE(name, bar->children().end());
        // Positions are relative to the bar: the name's middle lies at half the border's 72, so at
        // 36, and its lower edge at 0.
        EXPECT_DOUBLE_EQ((*name)->x() + (*name)->width() / 2, art.border.width() / 2);
        EXPECT_DOUBLE_EQ((*name)->y() + (*name)->height(), 0);

        // Beside a short name, above the bar, the picture is clear.
        if (tpl != 1)
            continue;
        // The field is captured through a parent, so that its own position counts in the picture.
        const auto holder = make<Container>();
        holder->addChild(field);
        const Image picture = holder->capture(Size{200, 100});
        const std::vector<std::uint32_t> pixels = picture.argb();
        const int width = static_cast<int>(picture.width());
        const Point barStart = field->position() + bar->position();
        for (int y = cut(barStart.y - (*name)->height() + 4); y < barStart.y - 2; ++y) {
            // The top byte of an ARGB pixel is its alpha; 0 means that nothing was drawn there.
            for (int x = cut(barStart.x) + 4; x < barStart.x + (*name)->x() - 4; ++x)
                ASSERT_EQ(pixels.at(y * width + x) >> 24, 0u) << x << ", " << y;
        }
    }
}

} // namespace
} // namespace kestu
