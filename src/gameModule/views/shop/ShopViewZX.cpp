/*
 * Runs the recruiting panel. The draw buttons send `zxns` with a pool, a count and whether the
 * draw is free, and `result` brings back the templates drawn, which RecruitResults plays as a
 * chain of spinning cards. `queryResult` stores when each pool's next free draw falls due, and a
 * one-second clock turns those times into countdowns and into the `ready` flags that the buttons
 * send. Index 0 of `_free` belongs to the heroes and index 1 to the immortals, whose fields in the
 * layout end in 1 and 2.
 */
#include "gameModule/views/shop/ShopViewZX.h"

#include "commonModule/models/packets/ShopPackets.h"
#include "gameModule/views/common/PictureSlot.h"
#include "gameModule/views/common/Profession.h"
#include "gameModule/views/guide/GuideManage.h"
#include "gameModule/views/shop/PartnerCards.h"
#include "libs/services/ZDHeartBeatService.h"
#include "libs/utils/MCButton.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "utils/GameUtils.h"

namespace kestu {

using namespace GuideConst;

namespace {

constexpr int GrandDraw = 9;
constexpr int ListCards = 10;
constexpr double SingleSpinSeconds = 0.6;
constexpr double ListSpinSeconds = 0.3;
constexpr Point PortraitOffset{-8, -5};

// With one draw left the text speaks of this very draw; with 4 left it reads 再抽4次, and the layout
// carries the rest of the sentence.
QString guaranteeText(int draws) {
    return draws == 1 ? "本次" : concat("再抽", draws, "次,");
}

// The id may be a character's template or that of a partner's card. The characters table is tried
// first, and an id that it lacks is shifted by CardToCharacter to reach the character on the card.
Row recruitOf(int tpl) {
    const Row character = config().table("characters").find(tpl);
    return character ? character : config().getCharacter(tpl + CardToCharacter);
}

} // namespace

/// The cards of a draw, which spin in over a veil one after another and stay until a tap.
class RecruitResults : public Object {
public:
    explicit RecruitResults(Ref<Clip> panel) : _panel(std::move(panel)), _single(cardOf("mc_pm")) {
        for (int i = 0; i < ListCards; ++i)
            _list.push_back(cardOf(concat("pa", i)));
        clear();
    }

    // Needs at least one template, because spin(0) reads the first; `result` drops empty lists. A
    // longer list is cut to the ten cards of the layout, and clearing first puts away a show that
    // is still under way.
    void show(const std::vector<int>& recruits) {
        clear();
        _recruits.assign(recruits.begin(), recruits.begin() + std::min(sizeOf(recruits), ListCards));
        _panel->node("mc_mask")->show();
        spin(0);
    }

private:
    struct Card {
        Ref<Clip> clip;
        Ref<PictureSlot> portrait;
        double scale;
    };

    Card cardOf(const QString& name) const {
        const Ref<Clip> clip = _panel->clip(name);
        const auto portrait = clip->clip("mc_tx")->add<PictureSlot>();
        portrait->setPosition(PortraitOffset);
        // The layout's scale is kept now, before a spin sets it to 0, so that spin knows the size
        // to grow back to.
        return {clip, portrait, clip->scaleX()};
    }

    // Shows one card and, once it has landed, calls itself for the next: three recruits run as
    // spin(0), spin(1), spin(2), and only then is a tap awaited. The quality also picks the frame
    // of the card, the sparks and the rays.
    void spin(int index) {
        const bool single = _recruits.size() == 1;
        const Card& card = single ? _single : _list[index];
        const Row character = recruitOf(_recruits[index]);
        const int quality = character["hbjgwpz"].number();
        showPartnerName(*card.clip->text("txt_name"), character);
        card.clip->text("txt_zy")->setText(professionName(character["hbzylx"].number()));
        card.clip->text("txt_zl")->setText(character["zl"]);
        card.portrait->loadIcon("character", character["gwxx"].number());
        card.clip->gotoAndStop(quality);

        card.clip->show();
        card.clip->setRotation(0);
        card.clip->setScale(0);
        const auto landed = [=, this] {
            shine(quality);
            if (index + 1 < sizeOf(_recruits))
                spin(index + 1);
            else
                stage().click.add({&_awaitingTap, [this] { close(); }});
        };
        tween(card.clip, single ? SingleSpinSeconds : ListSpinSeconds)
            .rotation(-360)
            .scale(card.scale)
            .onComplete({this, landed});
    }

    /// Sparks fly in the colour of the card that has landed, and the rays behind take that of the best so far.
    void shine(int quality) {
        constexpr double SparkSeconds = 2;
        constexpr double SecondsPerTurn = 24;
        _panel->node("mc_dj")->show();

        const Ref<Clip> sparks = _panel->clip("animation");
        sparks->gotoAndStop(quality);
        // The sparks last 2 seconds but the next card of a list lands after 0.3, so the tweens of
        // the previous burst must stop before the clip starts anew.
        stopTweens(*sparks);
        sparks->show();
        sparks->setScale(0.4);
        sparks->setAlpha(1);
        tween(sparks, SparkSeconds).scale(1).ease(Ease::StrongOut);
        tween(sparks, SparkSeconds).alpha(0).ease(Ease::StrongIn);

        const Ref<Clip> rays = _panel->clip("rays");
        // Hidden rays mean the first card, which sets the frame outright, since the clip may still
        // stand on that of an earlier draw. Later cards can only raise it: qualities 3, 5, 4 give
        // the rays 3, 5, 5 and the sparks 3, 5, 4.
        rays->gotoAndStop(rays->visible() ? std::max(quality, rays->currentFrame()) : quality);
        if (!rays->visible()) {
            rays->show();
            rays->setRotation(0);
            tween(rays, SecondsPerTurn).rotation(360).ease(Ease::Linear).repeat(-1);
        }
    }

    void close() {
        guide().removeGuide2();
        clear();
    }

    void clear() {
        const auto putAway = [](Node& node) {
            stopTweens(node);
            node.hide();
        };
        // Without this, a tap meant for the previous cards could close a new show in mid-spin.
        _awaitingTap.reset();
        for (const char* child : {"mc_mask", "rays", "mc_pm", "animation", "mc_dj"})
            putAway(*_panel->node(child));
        for (const Card& card : _list)
            putAway(*card.clip);
    }

    Ref<Clip> _panel;
    Card _single;
    std::vector<Card> _list;
    std::vector<int> _recruits;
    Scope _awaitingTap;
};

ShopViewZX::ShopViewZX(Ref<Clip> view, ShopViewSignalBus& signals)
    : _view(std::move(view)), _signals(signals), _results(own<RecruitResults>(_view)) {
    addButton(this, _view->clip("btn_blty"), _presses.guard(this, &ShopViewZX::drawHero));
    addButton(this, _view->clip("btn_wzwy"),
              _presses.guard(this, [this] { _signals.zxns.dispatch(RecruitPool::Immortals, 1, _free[1].ready); }));
    addButton(this, _view->clip("btn_sc"),
              _presses.guard(this, [this] { _signals.zxns.dispatch(RecruitPool::Immortals, GrandDraw, false); }));
    addButton(this, _view->clip("btn_hb"), signals.openPartner.relay(this));
    addButton(this, _view->clip("btn_zf"), signals.openZhenfa.relay(this));
    // Ticks from construction on, also while the panel is hidden.
    _clock.start(1000, {this, &ShopViewZX::showCountdowns});
    _view->hide();
}

// The figures are dropped on either path, so showing the panel twice in a row doesn't double them.
void ShopViewZX::setVisible(bool shown) {
    _view->setVisible(shown);
    _hosts.clear();
    if (shown) {
        showHosts();
        _signals.showZX.dispatch();
    }
}

void ShopViewZX::updateZX(std::int64_t tokens1, std::int64_t tokens2) {
    _view->text("txt_djl")->setText(tokens1);
    _view->text("txt_dxl")->setText(tokens2);
}

void ShopViewZX::queryResult(const SocketRecive61& pools) {
    _view->text("txt_bl")->setText(guaranteeText(pools.draw1));
    _view->text("txt_wz")->setText(guaranteeText(pools.draw2));
    _free[0].after = pools.time1;
    _free[1].after = pools.time2;
    // Redraws at once, rather than leaving the old countdown up until the next tick.
    showCountdowns();
}

void ShopViewZX::result(const std::vector<int>& list) {
    if (!list.empty())
        _results->show(list);
}

void ShopViewZX::showGuide(int step) {
    if (step == GUIDE_SHOP_1) {
        _guided = true;
        guide().pointAt(step, RIGHT, *_view->node("btn_blty"), {this, &ShopViewZX::drawHero});
    } else if (step == GUIDE_SHOP_2) {
        // The card itself may be in mid-spin.
        guide().pointAt(step, RIGHT, *_view->node("pm_place"));
    }
}

/// The layout names each place on the pools' posters after the figure that stands there.
void ShopViewZX::showHosts() {
    for (const Ref<Node>& place : _view->clip("hosts")->children()) {
        // Each child must be a Container, or the cast to a reference throws.
        _hosts.push_back(pool().create_front_ui_role(dynamic_cast<Container&>(*place)));
        _hosts.back()->commission(place->name().toInt(), {}, true, {FrontUIRole::Idle});
    }
}

void ShopViewZX::showCountdowns() {
    for (int number = 1; FreeDraw & draw : _free) {
        // The server time is rounded down to whole seconds. With `after` at 1000, a time of 998.7
        // leaves 2, 1000.4 leaves 0 and still waits, and 1001 gives -1, which makes the draw
        // ready.
        const double left = draw.after - std::floor(heartBeat().getTime());
        draw.ready = left < 0;
        const Ref<TextField> time = _view->text(concat("time", number));
        time->setVisible(!draw.ready);
        if (!draw.ready)
            time->setText("免费倒计时:", GameUtils::formToTimeString(left));
        // The number goes up only here, once both names of this pool have used it.
        _view->node(concat("free", number++))->setVisible(draw.ready);
    }
}

/// In the tutorial the step moves on to the confirmation, and is finished there.
void ShopViewZX::drawHero() {
    guide().removeGuide2(true);
    _signals.zxns.dispatch(RecruitPool::Heroes, 1, _free[0].ready);
    if (_guided)
        guide().pointAtConfirmation(GUIDE_SHOP_1, DOWN);
}

} // namespace kestu
