/*
 * Hands out three sets of gifts: for signing in each day, for the first days of play and for time
 * spent online. The saved `Attendance` state is moved on by `newDay` and `tickOnline`, and its two
 * `Due` methods decide both what may be claimed and what the badges count. A claim goes through
 * `claim`, which checks and marks it and gives the id of a gift item, and `answer` then grants
 * that item's contents. The new state and badges are sent last, so that they already show the
 * claim.
 */
#include "sandbox/features/Session.h"
#include "sandbox/game/Feature.h"
#include "utils/RewardRules.h"

namespace kestu::sandbox {
namespace {

using namespace RewardRules;

/// The rows of one list of gifts that are claimed.
using Claims = std::set<int>;

// `signIns`, `loginDays` and `loginGifts` last for good, while `signedToday`, `secondsToday` and
// `onlineGifts` start afresh in `newDay`.
struct Attendance {
    int signIns = 0;
    bool signedToday = false;
    int loginDays = 0;
    Claims loginGifts;
    int secondsToday = 0;
    Claims onlineGifts;
    SAVED_STATE("attendance", signIns, signedToday, loginDays, loginGifts, secondsToday, onlineGifts)

    bool loginGiftDue(int row) const { return row < loginDays && !loginGifts.contains(row); }
    // `at` throws for a row outside the table, so callers keep `row` from 0 to `SignInRows` - 1.
    bool onlineGiftDue(int row) const { return secondsToday >= timeArr.at(row) && !onlineGifts.contains(row); }
};

/// Row 0 is the leftmost digit.
int digitsOf(const Claims& claims) {
    // Builds a decimal number of ones and zeros, not a bit mask. With five rows, claims {0, 1, 2}
    // give 1, 11, 111, 1110 and at last 11100. Leading zeros are lost: a claim of row 4 alone
    // gives 1.
    int digits = 0;
    for (int row = 0; row < SignInRows; ++row)
        digits = digits * 10 + claims.contains(row);
    return digits;
}

/// The gifts for signing in, for the first five days and for the time spent online.
class SignIn : public Feature {
public:
    explicit SignIn(World& world) : Feature(world) { on(&SignIn::answer); }

    void seed() override {
        // Leaves the demo player with gifts to claim: seven login days make all five rows due, and
        // only rows 0 to 2 are taken. The deed count below is set to match `signIns`.
        _world.demo().state<Attendance>() = {.signIns = 7, .loginDays = 7, .loginGifts = {0, 1, 2}};
        _world.demo().deeds[Deed::SignedIn] = 7;
    }

    void newDay(Player& player) override {
        Attendance& state = player.state<Attendance>();
        ++state.loginDays;
        state.signedToday = false;
        state.secondsToday = 0;
        state.onlineGifts.clear();
    }

    // Adds one per call, so `secondsToday` is a number of seconds only if this is called once a
    // second.
    void tickOnline(Player& player) override { ++player.state<Attendance>().secondsToday; }

    void fillBadges(Player& player, SocketRecive0& badges) override {
        const Attendance& state = player.state<Attendance>();

        // The daily sign-in has no tab before the fifth day.
        badges.signinList[0] = !state.signedToday && state.loginDays >= SignInRows;
        // The first badge is a flag, but these two are counts of gifts that are due, added up row
        // by row.
        for (int row = 0; row < SignInRows; ++row) {
            badges.signinList[1] += state.loginGiftDue(row);
            badges.signinList[2] += state.onlineGiftDue(row);
        }
    }

private:
    void answer(Player& player, const SocketSend33& request) {
        if (request.typeId == SocketSend33::Query)
            return pushState(player);
        const std::vector<Goods> contents = goodsIn(_tables.getItem(claim(player, request))["lbsj"]);
        player.grant(contents);
        player.announce(contents);
        pushState(player);
        pushBadges(player);
    }

    /// Marks a gift as claimed and gives its template.
    static int claim(Player& player, const SocketSend33& request) {
        // Marking comes before granting, so the same gift can't be claimed again by a later
        // request.
        Attendance& state = player.state<Attendance>();
        const int row = request.sub;
        require(row >= 0 && row < SignInRows, "奖励不存在");
        switch (request.typeId) {
        case SocketSend33::SignIn:
            // `exchange` sets the flag and gives its old value, so the check and the mark are one
            // step.
            require(!std::exchange(state.signedToday, true), "今天已经签到过了");
            player.did(Deed::SignedIn);
            // The gift follows the number of sign-ins, not the requested row, and starts over
            // after the last one. With five rows and 7 sign-ins so far, 7 % 5 = 2 picks the third
            // gift, and the count becomes 8.
            return FirstDailyGift + state.signIns++ % SignInRows;
        case SocketSend33::ClaimLoginDay:
            require(state.loginGiftDue(row), "该奖励现在无法领取");
            state.loginGifts.insert(row);
            return FirstLoginDayGift + row;
        case SocketSend33::ClaimOnlineTime:
            require(state.onlineGiftDue(row), "该奖励现在无法领取");
            state.onlineGifts.insert(row);
            return FirstOnlineGift + row;
        default: refuse("奖励不存在");
        }
    }

    static void pushState(Player& player) {
        const Attendance& state = player.state<Attendance>();
        player.push(SocketRecive33{{SocketSigninVO{.today = state.signedToday,
                                                   .total = state.signIns,
                                                   .onlineTime = state.secondsToday,
                                                   .onlineMask = digitsOf(state.onlineGifts),
                                                   .datas = state.loginDays,
                                                   .stata = digitsOf(state.loginGifts)}}});
    }
};

} // namespace

std::unique_ptr<Feature> makeSignIn(World& world) {
    return std::make_unique<SignIn>(world);
}

} // namespace kestu::sandbox
