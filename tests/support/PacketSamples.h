#pragma once

#include <QByteArray>

#include <vector>

namespace kestu {

/// A packet's bytes as written out by hand, next to what the codec makes of that packet.
struct PacketSample {
    QByteArray bytes;
    QByteArray encoded;

    /// Decodes bytes as a packet of this type and encodes it again.
    QByteArray (*recode)(const QByteArray&);
};

/// One for every packet that the client sends.
std::vector<PacketSample> requestSamples();

/// One for every packet that the server sends. The leaderboard is number 12, with rows of a number and a text.
std::vector<PacketSample> replySamples();

} // namespace kestu
