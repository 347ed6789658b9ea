/*
 * Lays out five cards and plays the draw: a highlight rolls over them and stops on the card that
 * the server's answer names. `recive_draw_result` either starts a roll or, for a query, shows the
 * standing result at once. During a roll `step` sets the timer for the next step, with `Tempo`
 * giving each wait, until `stopRoll` unlocks the card. A click on an unlocked card ends the
 * guide's part here and dispatches `fight`.
 */
#include "gameModule/views/heaven/HeavenHavoc.h"

#include "commonModule/models/packets/ChallengePackets.h"
#include "core/AppSettings.h"
#include "gameModule/views/common/Figures.h"
#include "gameModule/views/guide/GuideManage.h"
#include "platform/Log.h"
#include "platform/Numbers.h"

namespace kestu {
namespace {

constexpr int Margin = 50;

/// The figures on the cards.
constexpr std::array GuardianSkins = {1002, 1011, 1013, 1008, 1010};
constexpr int Cards = GuardianSkins.size();

} // namespace

/// A card, which lies under its shade and takes no click until it is drawn.
class HeavenHavoc::HeavenPart : public Object {
public:
    HeavenPart(Ref<Clip> clip, int skin, HeavenViewSignalBus& signals)
        : view(std::move(clip)), _figure(pool().create_front_ui_role(*view->clip("window/stand"))) {
        _figure->commission(skin, {}, true, {FrontUIRole::Idle});
        setEnabled(false);
        view->click.add({this, [this, &signals] {
                             if (view->node("m_mask")->visible())
                                 return;
                             guide().isHeaven = false;
                             guide().clear();
                             signals.fight.dispatch();
                         }});
    }

    // The shade doubles as the lock: the click handler reads its visibility, so no other flag has
    // to be kept in step.
    void setEnabled(bool enabled) {
        view->node("m_mask")->setVisible(!enabled);
        view->setHandCursor(enabled);
    }

    const Ref<Clip> view;

private:
    Lease<FrontUIRole> _figure;
};

// The wait falls from 530 by 40 a step to reach 50 after 12 steps, holds for 15 more, then grows
// by 120: 170, 290, 410, 530, 650. From 540 up it grows by only 8, and the roll may end.
void HeavenHavoc::Tempo::advance() {
    constexpr int Fastest = 50;
    constexpr int StepsAtFullSpeed = 15;
    if (isSlow())
        change = 8;
    else if (delay <= Fastest)
        change = ++stepsAtFullSpeed > StepsAtFullSpeed ? 120 : 0;
    delay += change;
}

HeavenHavoc::HeavenHavoc(const Ref<Clip>& panel, HeavenViewSignalBus& signals)
    : _signals(signals), _highlight(panel->clip("m_board")), _marker(panel->clip("m_sword")) {
    panel->setX(Margin);
    const double width = panel->node("p_1")->width();
    // Five cards leave four gaps. On a screen 1000 wide, cards of 140 would give (1000 - 100 -
    // 700) / 4 = 50.
    const int gap = cut((AppSettings::SCREEN_WIDTH - 2 * Margin - width * Cards) / (Cards - 1));
    for (int card = 0; card < Cards; ++card) {
        _cards.push_back(own<HeavenPart>(panel->clip(concat("p_", card + 1)), GuardianSkins[card], signals));
        _cards.back()->view->setX(card * (width + gap));
    }
    for (const Ref<Clip>& overlay : {_highlight, _marker}) {
        overlay->setInputEnabled(false);
        overlay->hide();
    }
}

void HeavenHavoc::recive_draw_result(int ope, int draw_result) {
    // Results count from 1, so 3 means index 2. Anything outside 1 to 5 leaves the cards as they
    // are.
    if (draw_result < 1 || draw_result > Cards)
        return;
    if (ope == SocketSend55::Draw) {
        startRoll(draw_result - 1);
    } else if (ope == SocketSend55::Query) {
        // `mark` comes first because the highlight takes its position from the marker.
        mark(draw_result - 1);
        _highlight->setX(_marker->x());
        _highlight->show();
        pointAt(draw_result - 1);
    }
}

/// The guide outlives a lost connection, and may then be pointing at a draw that has been made.
void HeavenHavoc::pointAt(int card) {
    if (!guide().isHeaven)
        return;
    guide().removeGuide2(true);
    guide().pointAt(GuideConst::GUIDE_HEAVEN_2, GuideConst::UP, *_cards[card]->view);
}

void HeavenHavoc::mark(int card) {
    _cards[card]->setEnabled(true);
    _marker->setX(_cards[card]->view->x());
    _marker->show();
}

void HeavenHavoc::startRoll(int card) {
    _drawn = card;
    for (const Ref<HeavenPart>& each : _cards)
        each->setEnabled(false);
    _highlight->show();
    _marker->hide();
    _signals.draw_button_disable.dispatch();
    // A roll already under way keeps its tempo and simply ends on the new card.
    if (!_timer.running())
        _timer.start(_tempo.delay, {this, &HeavenHavoc::step});
}

void HeavenHavoc::step() {
    // Tested before moving, so the highlight has rested on the card for a whole wait. Once slow,
    // it needs at most four more moves to reach the target.
    if (_tempo.isSlow() && _now == _drawn)
        return stopRoll();
    _tempo.advance();
    _timer.start(_tempo.delay, {this, &HeavenHavoc::step});
    _now = (_now + 1) % Cards;
    _highlight->setX(_cards[_now]->view->x());
}

void HeavenHavoc::stopRoll() {
    _timer.stop();
    // With the old, slow tempo the next roll would skip its fast part and stop at the first match.
    _tempo = {};
    _highlight->hide();
    mark(_drawn);
    _signals.draw_button_enable.dispatch();
    pointAt(_drawn);
    Log::debug("stop when got result:", _drawn);
}

} // namespace kestu
