#pragma once

#include "gameModule/views/heaven/HeavenViewSignalBus.h"
#include "platform/EventLoop.h"

namespace kestu {

/// The five guardians' cards, and the highlight that rolls along them after a draw: ever faster, then at full speed,
/// then slower until it stands on the card drawn.
class HeavenHavoc : public Object {
public:
    HeavenHavoc(const Ref<Clip>& panel, HeavenViewSignalBus& signals);

    void recive_draw_result(int ope, int draw_result);

private:
    class HeavenPart;

    /// How a roll's steps follow each other; every roll starts with a new one.
    struct Tempo {
        /// Milliseconds until the next step, and their change at each step.
        int delay = 530;
        int change = -40;
        int stepsAtFullSpeed = 0;

        bool isSlow() const { return delay >= 540; }
        void advance();
    };

    void mark(int card);
    void pointAt(int card);
    void startRoll(int card);
    void step();
    void stopRoll();

    HeavenViewSignalBus& _signals;
    std::vector<Ref<HeavenPart>> _cards;
    Ref<Clip> _highlight;
    Ref<Clip> _marker;
    Timer _timer;
    Tempo _tempo;

    /// Cards, from 0.
    int _now = 0;
    int _drawn = 0;
};

} // namespace kestu
