#pragma once

#include "platform/Singleton.h"
#include "platform/media/Audio.h"

#include <QStringList>

#include <map>

namespace kestu {

/// The sounds of the present fight, by id. What the next fight uses too is kept for it.
class SoundEffect : public Singleton<SoundEffect> {
public:
    /// Holds exactly these sounds from now on, and calls back unless a new one could not be read.
    void load(const QStringList& ids, const Callback<>& complete_callback = {});

    /// Plays of one sound overlap. The tables write "0" for none.
    void play(const QString& id) const;

    void dispose() { _sounds.clear(); }

private:
    friend Singleton;
    SoundEffect() = default;

    std::map<QString, SoundClip> _sounds;
};

} // namespace kestu
