#include "support/Combat.h"

#include "platform/display/Clip.h"

namespace kestu {

QString watchFight(Game& game, const std::function<void()>& eachFrame) {
    constexpr Millis LongestFight = 300'000;
    constexpr Millis PanelArrival = 1200;

    game.waitFor("combat/c_speed");
    const auto& layout = *game.node("combat/c_speed")->parent();
    const Ref<Clip> host = layout.clip("m_result");
    const Ref<Node> lesson = layout.node("r_guide/m_dialog");
    game.waitUntil(
        [&] {
            if (host->disposed())
                throw Error("the playback closed without a result");
            if (eachFrame)
                eachFrame();
            // A lesson takes no tap until it has been read for a while.
            if (lesson->showing())
                game.tapAt(lesson->getBounds(stage()).center());
            return host->visible();
        },
        LongestFight);
    game.wait(PanelArrival);
    return (*std::ranges::find_if(host->children(), &Node::visible))->name();
}

QString finishFight(Game& game) {
    return watchFight(game, [] { stage().pressKey({.key = Key::Letter, .text = "E", .ctrl = true}); });
}

QString leaveFight(Game& game) {
    const QString panel = finishFight(game);
    game.tap(concat("combat/", panel, "/b_close"));
    return panel;
}

} // namespace kestu
