#pragma once

#include "platform/Callback.h"
#include "platform/display/Stage.h"

#include <optional>

namespace kestu {

/// Lets the buttons of one spot send one request per answer, for a press that spends or that the spot's next look
/// would undo. Once a press has sent a request, every press through the hold is ignored until the server's next packet
/// has arrived, a refusal included, or the connection has ended, or `AnswerTimeout` has passed without either, since
/// the server binds no answer to a request and may send none. A request sent from a popup that the press opened, a
/// quantity picker or a confirmation, counts as the press's own, so the button that opened it waits for the answer
/// too. A press that sends nothing holds nothing.
class AnswerHold : public Owner {
public:
    /// The longest that a spot waits for an answer.
    static constexpr Millis AnswerTimeout = 2000;

    /// A spot that turns into its own undo, or a list that a request reorders under the finger, holds for at least
    /// `settling` too, `Stage::DoubleClickInterval` as a rule: a server nearby answers before a finger can tap again,
    /// and the second tap of a double tap must not undo the first or land on another row.
    explicit AnswerHold(Millis settling = 0) : _settling(settling) {}

    /// A callback that runs the owner's function unless the spot is held.
    template <std::derived_from<Owner> T, class Function>
    Callback<> guard(T* owner, Function function) {
        return {this, [this, action = Callback<>{owner, std::move(function)}] { press(action); }};
    }

    void press(const Callback<>& action);
    bool held() const { return _held; }

private:
    /// Runs an action, and holds if it sent a request.
    void follow(const Callback<>& action);
    void hold();
    void release();

    bool _held = false;
    Scope _answer;
    Millis _settling = 0;
    std::optional<Millis> _sentAt;
};

} // namespace kestu
