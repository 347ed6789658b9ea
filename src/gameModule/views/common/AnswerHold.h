#pragma once

#include "platform/Callback.h"
#include "platform/display/Stage.h"

#include <optional>

namespace kestu {

/// Lets the buttons of one spot send one request per answer, for a press that spends or that the spot's next look
/// would undo. Once a press has sent a request, every press through the hold is ignored until the answer has arrived,
/// or the connection has ended, or `AnswerTimeout` has passed without either. The server binds no answer to a request
/// and may send none, so the answer is the next packet of a kind that a request may bring, a refusal included: the
/// ping's answer and the chat's lines come of their own accord, and so does a hang-up fight's log line with the records
/// that arrive in one go with it. While a request waits for longer than `VeilDelay`, the busy veil shows that it is on
/// its way. A request sent from a popup that the press opened, a quantity picker or a confirmation, counts as the
/// press's own, so the button that opened it waits for the answer too. A press that sends nothing holds nothing.
class AnswerHold : public Owner {
public:
    /// The longest that a spot waits for an answer: as long as a slow mobile link may take to carry a request and its
    /// answer, so that a player who taps again is not charged twice.
    static constexpr Millis AnswerTimeout = 10'000;

    /// A wait within it does not break the player's flow, and a server nearby answers well within it.
    static constexpr Millis VeilDelay = 1000;

    /// A spot that turns into its own undo, or a list that a request reorders under the finger, holds for at least
    /// `settling` too, `Stage::DoubleClickInterval` as a rule: a server nearby answers before a finger can tap again,
    /// and the second tap of a double tap must not undo the first or land on another row.
    explicit AnswerHold(Millis settling = 0) : _settling(settling) {}
    ~AnswerHold() override;

    /// A callback that runs the owner's function unless the spot is held.
    template <std::derived_from<Owner> T, class Function>
    Callback<> guard(T* owner, Function function) {
        return {this, [this, action = Callback<>{owner, std::move(function)}] { press(action); }};
    }

    void press(const Callback<>& action);
    bool held() const { return _held; }

    /// Opens a popup again outside a press, as an offer that each new state writes anew, so that what its answer sends
    /// holds the spot as the press that first opened it would have.
    void reopen(const std::function<void()>& opening);

private:
    /// Runs an action, and holds if it sent a request.
    void follow(const Callback<>& action);
    void hold();
    void hear(const QByteArray& body);
    void release();

    /// What has arrived since the last turn in which bodies were handled.
    struct Arrival {
        bool answer = false;
        bool hangUp = false;
        bool weighing = false;
    };

    bool _held = false;
    Arrival _arrival;
    bool _veiled = false;
    Scope _answer;
    Millis _settling = 0;
    std::optional<Millis> _sentAt;
};

} // namespace kestu
