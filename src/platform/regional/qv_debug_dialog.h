#pragma once

#include "engine/scene/component.h"

/// The hidden entry to the host's screen-debug dialog, on an object that also has a MultiClickButton:
/// its click (ten quick taps) asks the current activity for "screenDebugDialog". A host without the
/// dialog is let be.
class QVDebugDialog : public Engine::Component {
public:
    using Component::Component;

    static constexpr const char* ActivityMethod = "screenDebugDialog";

protected:
    void Created() override;

private:
    void OpenDialog();
};
