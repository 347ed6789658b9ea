/*
 * Gets a test through a fight by polling the display on each frame until the result's clip shows.
 * finishFight adds a key press to that loop, and leaveFight closes the panel that the loop found.
 * serveLargeSheets stands apart: it changes what the content server answers.
 */
#include "support/Combat.h"

#include "platform/display/Clip.h"
#include "sandbox/Sandbox.h"
#include "support/Testing.h"

#include <QDirIterator>

namespace kestu {

QString watchFight(Game& game, const std::function<void()>& eachFrame) {
    constexpr Millis LongestFight = 300'000;
    constexpr Millis PanelArrival = 1200;

    game.waitFor("combat/c_speed");
    const auto& layout = *game.node("combat/c_speed")->parent();
    // Held by a Ref, so that disposed() can still be asked after the combat screen has gone.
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
    // Of the result clip's children, the first visible one is the panel for this outcome.
    return (*std::ranges::find_if(host->children(), &Node::visible))->name();
}

QString finishFight(Game& game) {
    // Pressed anew on every frame, so nobody has to know when the fight begins to take the key.
    return watchFight(game, [] { stage().pressKey({.key = Key::Letter, .text = "E", .ctrl = true}); });
}

QString leaveFight(Game& game) {
    const QString panel = finishFight(game);
    game.tap(concat("combat/", panel, "/b_close"));
    return panel;
}

void serveLargeSheets(sandbox::Sandbox& box) {
    const QDir content(sandbox::Sandbox::defaultContentFolder());
    const QByteArray picture = blankPackedPixels(2048, 2048);
    const QByteArray list = "<TextureAtlas><SubTexture x='0' y='0' width='2048' height='2048'/></TextureAtlas>";
    for (QDirIterator each(content.filePath("assets/textures"), QDir::Files, QDirIterator::Subdirectories);
         each.hasNext();) {
        // The glyph sheets stay for good, so they stay as the pack has them.
        const QString path = content.relativeFilePath(each.next());
        if (!path.contains("/font") && (path.endsWith(".xml") || path.endsWith(".pixels")))
            box.content().answerWith(path.endsWith(".xml") ? list : picture, path);
    }
}

} // namespace kestu
