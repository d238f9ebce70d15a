#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/scene/component.h"

/// An entry that only some channels show, on a button object: the more-games button, the feedback
/// entry and the feedback window's close button. It takes its object's button, adding one when there is
/// none; when the scene starts it hides its object and shows it again as the publisher's configuration
/// says.
///
/// | type          | shown when                          | a click                          |
/// |---------------|-------------------------------------|----------------------------------|
/// | OppoCenter    | the channel has a more-games page   | opens it                         |
/// | VivoFeedBack  | the value "Feedback" is not empty   | opens the feedback window        |
/// | VivoWindow    | always, with "Feedback" as its text | closes the feedback window       |
class ChannelController : public Engine::Component {
public:
    enum class ChannelType { OppoCenter, VivoFeedBack, VivoWindow };

    struct Parts {
        ChannelType channelType = ChannelType::OppoCenter;
        Engine::Entity* feedBackWindow = nullptr;
        Engine::Ui::Text* txtInfo = nullptr;
    };

    static constexpr const char* FeedbackKey = "Feedback";

    ChannelController(Engine::Entity& entity, Parts parts);

    ChannelType channelType;
    Engine::Entity* feedBackWindow;
    Engine::Ui::Text* txtInfo;

protected:
    void Created() override;
    void Started() override;

private:
    void OnClick();

    Engine::Ui::Button* btn = nullptr;
};
