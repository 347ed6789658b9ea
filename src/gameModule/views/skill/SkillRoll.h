#pragma once

#include "platform/EventLoop.h"
#include "platform/display/Node.h"

namespace kestu {

/// Runs a marker around the ring of candidates while the server draws one. The run starts before any answer, and ends
/// with or without one.
class SkillRoll : public Object {
public:
    SkillRoll(Ref<Node> marker, Callback<> ended);

    void start();

    /// Lengthens the run under way so that it stops on this cell rather than the first.
    void stopOn(int cell);
    bool running() const { return _running; }

private:
    void step();
    void twinkle(int togglesLeft);

    Ref<Node> _marker;
    Callback<> _ended;
    Millis _time = 0;
    int _count = 0;
    int _countMax = 0;
    bool _running = false;
};

} // namespace kestu
