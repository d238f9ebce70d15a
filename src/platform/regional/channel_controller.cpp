/*
 * Runs one of three behaviours chosen by channelType, on which Started and OnClick both switch.
 * Created binds the click and Started settles the visibility once, so later changes to the
 * configuration are not picked up. The SDK managers are looked up at each use and may be null; the
 * more-games and feedback entries then stay hidden.
 */
#include "platform/regional/channel_controller.h"

#include "engine/scene/entity.h"
#include "sdk/core_manager.h"
#include "sdk/pay_manager.h"

namespace {

// Empty without a CoreManager, which hides the feedback entry and leaves the window's text blank.
std::string FeedbackText()
{
    Mivo::CoreManager* core = Mivo::CoreManager::Instance();
    return core ? core->getConfigTarnuValue(ChannelController::FeedbackKey) : std::string();
}

} // namespace

ChannelController::ChannelController(Engine::Entity& entity, Parts parts)
    : Component(entity), channelType(parts.channelType), feedBackWindow(parts.feedBackWindow),
      txtInfo(parts.txtInfo)
{}

void ChannelController::Created()
{
    btn = &GetEntity().GetOrAdd<Engine::Ui::Button>();
    btn->Clicked.AddListener(this, &ChannelController::OnClick);
}

void ChannelController::Started()
{
    // Hiding first means that a case with nothing to offer can simply break.
    GetEntity().SetActive(false);
    switch (channelType) {
    case ChannelType::OppoCenter: {
        Mivo::PayManager* pay = Mivo::PayManager::Instance();
        if (pay && pay->IsMoreGameBtn())
            GetEntity().SetActive(true);
        break;
    }
    case ChannelType::VivoFeedBack:
        if (!FeedbackText().empty())
            GetEntity().SetActive(true);
        break;
    case ChannelType::VivoWindow:
        GetEntity().SetActive(true);
        if (txtInfo)
            txtInfo->SetText(FeedbackText());
        break;
    }
}

void ChannelController::OnClick()
{
    switch (channelType) {
    case ChannelType::OppoCenter:
        if (Mivo::PayManager* pay = Mivo::PayManager::Instance())
            pay->OpenMoreGame();
        break;
    case ChannelType::VivoFeedBack:
        if (feedBackWindow)
            feedBackWindow->SetActive(true);
        break;
    case ChannelType::VivoWindow:
        if (feedBackWindow)
            feedBackWindow->SetActive(false);
        break;
    }
}
