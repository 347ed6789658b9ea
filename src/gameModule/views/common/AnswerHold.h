#pragma once

#include "platform/Callback.h"
#include "platform/display/Stage.h"

#include <optional>

namespace kestu {

/// Lets the buttons of one spot send one request per answer, for a press that spends or that the spot's next look
/// would undo. Once a press has sent a request, every press through the hold is ignored until the server's next packet
/// has arrived, a refusal included, or the connection has ended. A press that sends nothing holds nothing.
class AnswerHold : public Owner {
public:
    /// A spot that turns into its own undo holds for at least `settling` too, `Stage::DoubleClickInterval` as a rule: a
    /// server nearby answers before a finger can tap again, and the second tap of a double tap must not undo the first.
    explicit AnswerHold(Millis settling = 0) : _settling(settling) {}

    /// A callback that runs the owner's function unless the spot is held.
    template <std::derived_from<Owner> T, class Function>
    Callback<> guard(T* owner, Function function) {
        return {this, [this, action = Callback<>{owner, std::move(function)}] { press(action); }};
    }

    void press(const Callback<>& action);
    bool held() const { return _held; }

private:
    void hold();
    void release();

    bool _held = false;
    Scope _answer;
    Millis _settling = 0;
    std::optional<Millis> _sentAt;
};

} // namespace kestu
