#pragma once

#include "support/Game.h"

namespace kestu {

/// The tutorial as a player meets it: what the overlay shows, and doing as it says.
class Tutorial {
public:
    explicit Tutorial(Game& game);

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

    /// What `follow` met, a line each: the step, then "lesson", "dialog" or the visible hand, then what each hole
    /// holds under its middle. A dialog whose text does not fit, or a hand partly off the screen, is marked
    /// ", cut off".
    const QStringList& seen() const { return _seen; }

    /// The voices that spoke, as the step and the clip.
    const QStringList& voices() const { return _voices; }

    /// Whether the dialog on screen shows all of its text.
    bool textFits() const;

    /// Whether the pointing hand on screen is seen whole.
    bool handFits() const;

private:
    bool asks() const;
    bool showsDialog() const;

    /// The tutorial's battles stop for lessons of their own.
    bool showsLesson() const;
    void readLesson();
    void note();

    Game& _game;
    Scope _listening;
    QStringList _seen;
    QStringList _voices;
};

} // namespace kestu
