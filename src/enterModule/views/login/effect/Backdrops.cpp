/*
 * Adds animated pictures to a host container: ten petals, and for the second backdrop three clouds
 * after them. Each picture starts itself in init(), and the callback at the end of a flight starts
 * the next one with new random values, so the motion goes on without a timer. The backdrop creates
 * the pictures with own(), and the host displays them.
 */
#include "enterModule/views/login/effect/Backdrops.h"

#include "commonModule/models/AssetsCacheModel.h"
#include "platform/Random.h"
#include "platform/display/Tween.h"

namespace kestu {
namespace {

constexpr int Petals = 10;
constexpr int Clouds = 3;
constexpr double HostWidth = 1300;

double between(double low, double high) {
    return low + (high - low) * Random::next();
}

class Petal : public Bitmap {
public:
    Petal() : Bitmap(cachedPicture("petal1")) { setName("petal"); }

private:
    void init() override { fly(); }

    void fly() {
        hide();
        setAlpha(1);
        setPosition({between(1000, 1200), between(10, 70)});
        const Point fall{between(200, 1000), between(100, 700)};
        Tween flight = tween(*this, between(6, 9));
        // The way bends through half the fall: with a fall of 600 by 400 a petal passes (1000,
        // 200) and ends at (700, 400).
        flight.position({HostWidth - fall.x, fall.y})
            .through({HostWidth - fall.x / 2, fall.y / 2})
            .delay(Random::next())
            .onStart({this, &Petal::show})
            .onUpdate({this, &Petal::fade})
            .onComplete({this, &Petal::fly});
        if (Random::next() >= 0.5)
            spin(flight);
    }

    void spin(Tween& flight) {
        setRotationX(between(0, 20));
        setRotationY(between(0, 20));
        flight.rotation(between(0, 720)).rotationX(between(0, 90)).rotationY(between(0, 90));
    }

    // The step is per update, so twenty updates past the halfway mark take alpha from 1 to 0.
    // fly() sets it back.
    void fade(double share) {
        if (share > 0.5)
            setAlpha(alpha() - 0.05);
    }
};

class Cloud : public Bitmap {
public:
    explicit Cloud(int order) : _order(order) { setName("cloud"); }

private:
    void init() override {
        setPosition({between(700, 1200), between(200, 580)});
        fly(_order * 5);
    }

    /// It fades over the last three tenths of its way.
    void fly(double delay) {
        setImage(cachedPicture(Random::next() > 0.5 ? "cloud1" : "cloud2"));
        const double time = between(20, 50);
        const double way = between(700, 1000);
        // Both parts of the way keep one speed: with a time of 40 and a way of 800 it is 560 in
        // 28, then 240 in 12. The two values are captured by copy, since this runs after fly() has
        // returned.
        const auto fadeAway = [=, this] {
            tween(*this, 0.3 * time)
                .moveBy(-0.3 * way, 0)
                .alpha(0)
                .ease(Ease::Linear)
                .onComplete({this, &Cloud::startOver});
        };
        tween(*this, 0.7 * time)
            .moveBy(-0.7 * way, 0)
            .delay(delay)
            .ease(Ease::Linear)
            .onStart({this, [this] { setAlpha(1); }})
            .onComplete({this, fadeAway});
    }

    void startOver() {
        setPosition({between(1000, 1500), between(100, 600)});
        fly(between(0, 50));
    }

    int _order;
};

} // namespace

LoginViewBg::LoginViewBg(Container& host) {
    for (int i = 0; i < Petals; ++i)
        host.addChild(own<Petal>());
}

ChoosePartnerViewBg::ChoosePartnerViewBg(Container& host) : LoginViewBg(host) {
    for (int order = 0; order < Clouds; ++order)
        host.addChild(own<Cloud>(order));
}

} // namespace kestu
