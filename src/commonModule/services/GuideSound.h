#pragma once

#include "platform/Singleton.h"

#include <QString>

namespace kestu {

/// The voice of the tutorial and of the starter partners. Only one speaks at a time.
class GuideSound : public Singleton<GuideSound> {
public:
    void play(const QString& name);
    void stop();

private:
    friend Singleton;
    GuideSound() = default;
};

} // namespace kestu
