#pragma once

#include "platform/Callback.h"
#include "platform/display/Stage.h"

#include <optional>

namespace kestu {

/// Lets the buttons of one spot send one request per answer, for a press that spends or that the spot's next look
/// would undo. Once a press has sent a request, every press through the hold is ignored until the answer has arrived,
/// or the connection has ended, or `AnswerTimeout` has passed without either. The server binds no answer to a request
/// and may send none, so the answer is the next packet of a kind that a request may bring, a refusal included: the
/// ping's answer and the chat's lines come of their own accord, and so does a hang-up fight's push, which brings the
/// records that the fight changed, then its log line, then the farm record, however the link cuts them into reads.
/// While a request waits for longer than `VeilDelay`, the busy veil shows that it is on its way. A request sent from a
/// popup that the press opened, a quantity picker or a confirmation, counts as the press's own, so the button that
/// opened it waits for the answer too. A press that sends nothing holds nothing.
class AnswerHold : public Owner {
public:
    /// The longest that a spot waits for an answer: as long as a slow mobile link may take to carry a request and its
    /// answer, so that a player who taps again is not charged twice.
    static constexpr Millis AnswerTimeout = 10'000;

    /// A wait within it does not break the player's flow, and a server nearby answers well within it.
    static constexpr Millis VeilDelay = 1000;

    /// Records of the kinds that a hang-up fight changes answer only once the link has brought nothing for this long
    /// and no log line has followed them. What a server writes at once reaches the client within it, in however many
    /// reads, unless the link loses a piece and sends it again between the records and the line; it is shorter than a
    /// player takes to see an answer and tap again, and each answer of records alone waits that long to let go.
    static constexpr Millis PushGap = 100;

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
    /// Takes the records that have arrived for the answer once the link is quiet.
    void weighRecords();
    void release();

    /// How far a hang-up fight's push has come, since the records that it changed go before its log line and the
    /// records that a request brings are of the same kinds.
    enum class Push {
        None,
        /// Its log line has come, and its farm record has yet to.
        Open,
        /// Its farm record has come: a player record next is still the push's.
        Closing,
    };

    bool _held = false;
    /// Records have arrived that are the answer unless a log line follows them.
    bool _records = false;
    Push _push = Push::None;
    bool _veiled = false;
    Scope _answer;
    Scope _quiet; ///< The wait for the link to go quiet behind records.
    Millis _settling = 0;
    std::optional<Millis> _sentAt;
};

} // namespace kestu
