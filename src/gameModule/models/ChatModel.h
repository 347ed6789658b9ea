#pragma once

#include "commonModule/models/packets/SocialPackets.h"
#include "gameModule/signals/SocialSignalBuses.h"
#include "platform/Object.h"
#include "platform/mvc/Injector.h"

#include <deque>

namespace kestu {

using ChatVO = SocketChatVO;

/// The last lines of each chat channel. About once a minute it adds a tip of its own, logged in or not.
class ChatModel : public Owner {
public:
    /// Oldest first.
    using Lines = std::deque<Ref<ChatVO>>;

    static constexpr int MaxLines = 30;

    /// The channel of the tips.
    static constexpr int Tip = -100;

    ChatModel();

    /// All channels together.
    const Lines& synthesizeVec() const { return _synthesizeVec; }
    const Lines& worldVec() const { return _worldVec; }
    const Lines& factionVec() const { return _factionVec; }
    const Lines& priChatVec() const { return _priChatVec; }
    const Lines& systemVec() const { return _systemVec; }

    void recive(const Ref<ChatVO>& cVO);
    void clear();

private:
    Lines* listOf(int channel);
    void giveTip();

    ChatSignalBus& _bus = inject<ChatSignalBus>();
    Lines _synthesizeVec;
    Lines _worldVec;
    Lines _factionVec;
    Lines _priChatVec;
    Lines _systemVec;
};

} // namespace kestu
