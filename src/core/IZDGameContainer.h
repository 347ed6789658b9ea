#pragma once

namespace kestu {

class Container;

/// The root container's layers, from the bottom up.
class IZDGameContainer {
public:
    virtual Container& getBGLayer() = 0;
    virtual Container& getRUNLayer() = 0;

    /// Full screens.
    virtual Container& getUILayer() = 0;

    /// Popups and the status strip.
    virtual Container& getPOPLayer() = 0;

    /// The loading screen, the busy veils and the tutorial overlay.
    virtual Container& getTOPLayer() = 0;

protected:
    ~IZDGameContainer() = default;
};

} // namespace kestu
