#pragma once

#include "support/Game.h"

namespace kestu {

/// The tutorial as a player meets it: what the overlay shows, and doing as it says.
class Tutorial {
public:
    explicit Tutorial(Game& game) : _game(game) {}

    /// The server's step.
    int step() const { return _game.player().tutorialStep; }

    /// Makes the client forget where the tutorial stood, and has the server tell it this step.
    void jumpTo(int step);

    /// In the stage's coordinates.
    std::vector<Rect> holes() const;

    /// Whether the middle of the first hole lies on the node.
    bool pointsAt(const QString& path) const;

    /// What the dialog says, or nothing.
    QString text() const;

    void tapHole();
    void tapMask();
    void dragBetweenHoles();

    /// Waits until the overlay asks for something, and does it.
    void follow();

    /// Does one thing that the step asks for, and tells whether that finished it.
    bool advances();
    void followUntil(int step);

private:
    bool asks() const;
    bool showsDialog() const;

    Game& _game;
};

} // namespace kestu
