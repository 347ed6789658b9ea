/*
 * Runs the carousel on which a newcomer picks a starter, and sends the pick to the server.
 * `_now_num` is the starter in front; a button or a swipe changes it through `turn`, which moves
 * the stands, swaps the texts and the seal, and lets the new figure demonstrate after a short
 * delay. The places that the stands move between are recorded in `prepare`, before anything has
 * moved. The view merely dispatches the chosen template, and its mediator turns that into a
 * packet.
 */
#include "enterModule/views/choosePartner/ChoosePartnerView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/models/ConfigModel.h"
#include "commonModule/models/packets/SessionPackets.h"
#include "commonModule/services/AppSocketService.h"
#include "commonModule/services/GuideSound.h"
#include "enterModule/signals/EnterSignalBus.h"
#include "enterModule/signals/EnterViewSignalBus.h"
#include "enterModule/views/login/effect/Backdrops.h"
#include "gameModule/views/common/Figures.h"
#include "libs/services/ZDHeartBeatService.h"
#include "libs/utils/MCButton.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"
#include "platform/mvc/Injector.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

constexpr int SwipeDistance = 15;
constexpr double TurnSeconds = 0.7;
constexpr int DemonstrationDelayTicks = 6;

constexpr Point NamePlace{-40, -20};
constexpr Point IntroductionPlace{32, 5};

void slideIn(Clip& clip, int frame, Point from, Point to) {
    // A quick second turn may find the previous slide still running. It is stopped so that two
    // tweens don't pull the same clip to different places.
    stopTweens(clip);
    clip.gotoAndStop(frame);
    clip.setPosition(from);
    tween(clip, 0.5).position(to).delay(0.5).ease(Ease::BackOut);
}

/// Brings a seal down on the page.
void stamp(Clip& seal, int frame) {
    stopTweens(seal);
    seal.gotoAndStop(frame);
    seal.hide();
    seal.setScale(2);
    // This tween changes nothing and serves as a timer. The seal starts hidden at double size,
    // begins to shrink after 1 second and appears at 1.2, so it is first seen already shrinking
    // and reaches its normal size at 1.7.
    tween(seal, 1.2).onComplete({&seal, &Clip::show});
    tween(seal, 0.7).scale(1).delay(1);
}

void drawLines(const Clip& lines) {
    lines.node("endlong")->setScaleY(0);
    lines.node("across")->setScaleX(0);
    tween(lines.node("endlong"), 0.5).scaleY(1);
    tween(lines.node("across"), 0.5).scaleX(1);
}

} // namespace

ChoosePartnerView::ChoosePartnerView() : ZDBaseView(AssetPathHelper::uiPath("partner")) {}

void ChoosePartnerView::prepare() {
    GameUtils::centerIt(*this);
    own<ChoosePartnerViewBg>(*_ui->clip("bg"));
    _carousel = _ui->clip("partner");
    // Both places are read before the first `introduce` moves the clips, as every later slide
    // starts from them again.
    _nameStart = _carousel->node("introduce/partnerName")->position();
    _introductionStart = _carousel->node("introduce/introduce")->position();
    sortByDepth();

    addButton(this, _carousel->clip("p_btn_enter"),
              [this] { EnterViewSignalBus::choose_partner.dispatch(partnerNum[_now_num]); });
    addButton(this, _carousel->clip("btn_left"), [this] { turn(Left); });
    addButton(this, _carousel->clip("btn_right"), [this] { turn(Right); });
    // A press on a dialog or a login screen above this one starts no swipe.
    pointerDown.add({this, [this](const PointerEvent& press) { _swipeStart = cut(press.position.x); }});
    // The release is heard on the whole stage, so a swipe may end outside this view.
    stage().pointerUp.add({this, &ChoosePartnerView::endSwipe});

    // The figures must exist before `demonstrate` below, which plays the one in front.
    for (int index = 0; index < Starters; ++index)
        addStarter(index);
    demonstrate();
    introduce();
}

void ChoosePartnerView::addStarter(int index) {
    const Ref<Clip> stand = standOf(index);
    // Slot `index` is where stand `index` is placed before the first turn. `turn` reuses these
    // places for whichever starter comes to them.
    _slots[index] = {stand->position(), stand->scaleX(), stand->scaleY()};
    _figures[index] = pool().create_front_ui_role(*stand);
    _figures[index]->commission(config().getCharacter(partnerNum[index])["gwxx"].number(), {}, true,
                                {FrontUIRole::Idle},
                                {this, [this, index] { _figures[index]->play({FrontUIRole::Idle}); }});
}

Ref<Clip> ChoosePartnerView::standOf(int starter) const {
    return _carousel->clip(concat("partner_", starter));
}

void ChoosePartnerView::endSwipe(const PointerEvent& release) {
    // Taking the start out also clears it, so a release without a press on this view has distance
    // 0 and turns nothing.
    const std::optional<int> from = std::exchange(_swipeStart, {});
    const int distance = from ? cut(release.position.x) - *from : 0;
    // A press at 100 released at 115 is no swipe; at 116 it turns right, and at 84 it turns left.
    if (std::abs(distance) > SwipeDistance)
        turn(distance > 0 ? Right : Left);
}

void ChoosePartnerView::turn(Direction direction) {
    enableButtons(false);
    idle();
    // Adding `Starters` keeps the remainder from going negative: left from 0 gives (0 - 1 + 5) % 5
    // = 4.
    _now_num = (_now_num + direction + Starters) % Starters;
    introduce();
    // `demonstrate` reads `_now_num` when it runs, so it plays whichever starter is in front by
    // then.
    heartBeat().addOnce({this, &ChoosePartnerView::demonstrate}, DemonstrationDelayTicks);

    for (int index = 0; index < Starters; ++index) {
        const Slot& slot = _slots[index];
        // The starter in front goes to slot 0 and the others follow in order. With `_now_num` at
        // 2, starters 2, 3, 4, 0 and 1 go to slots 0 to 4.
        tween(standOf((_now_num + index) % Starters), TurnSeconds)
            .position(slot.position)
            .scaleX(slot.scaleX)
            .scaleY(slot.scaleY)
            .onComplete({this, &ChoosePartnerView::arrive});
    }
}

// Called once for each stand, so five times in a full turn. The buttons come back with the first
// call, and the order is sorted anew with each one.
void ChoosePartnerView::arrive() {
    enableButtons(true);
    sortByDepth();
}

void ChoosePartnerView::enableButtons(bool enabled) {
    for (const char* button : {"p_btn_enter", "btn_left", "btn_right"})
        _carousel->clip(button)->setInputEnabled(enabled);
}

void ChoosePartnerView::sortByDepth() {
    std::vector<Ref<Node>> children = _carousel->children();
    // Going through the nodes by rising y and raising each in turn leaves the lowest on the screen
    // on top. The stable sort keeps nodes of equal y in their present order.
    std::ranges::stable_sort(children, {}, &Node::y);
    for (const Ref<Node>& child : children)
        child->bringToFront();
}

void ChoosePartnerView::introduce() {
    const Ref<Clip> information = _carousel->clip("introduce");
    // Frames count from 1 and starters from 0.
    const int frame = _now_num + 1;
    drawLines(*information->clip("line"));
    slideIn(*information->clip("partnerName"), frame, _nameStart, NamePlace);
    slideIn(*information->clip("introduce"), frame, _introductionStart, IntroductionPlace);
    stamp(*information->clip("job"), frame);
}

void ChoosePartnerView::demonstrate() {
    GuideSound::getInstance().play(concat(_now_num + 1, "hdz"));
    _figures[_now_num]->play({FrontUIRole::Demonstration});
}

void ChoosePartnerView::idle() {
    for (const Lease<FrontUIRole>& figure : _figures)
        figure->play({FrontUIRole::Idle});
}

void ChoosePartnerViewMediator::initialize() {
    EnterViewSignalBus::choose_partner.add({this, &ChoosePartnerViewMediator::sendChoice});
    inject<EnterSignalBus>().close_partner_view.add({&view(), &ChoosePartnerView::dispose});
}

void ChoosePartnerViewMediator::sendChoice(int tpl) {
    Log::info("send partner num");
    // The view stays open after the choice. It goes when `close_partner_view` is dispatched, as
    // `LoginResultParserCommand` does on the way to the name screen or the game.
    inject<AppSocketService>().doSend(SocketSend9{tpl});
}

} // namespace kestu
