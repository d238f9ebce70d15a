/*
 * Connects a MultiClickButton on the same entity to a call into the Android host's activity, and
 * ignores standard exceptions from that call.
 */
#include "platform/regional/qv_debug_dialog.h"

#include "engine/core/log.h"
#include "engine/scene/entity.h"
#include "platform/regional/multi_click_button.h"
#include "sdk/android_bridge.h"

#include <exception>

void QVDebugDialog::Created()
{
    // Without such a button nothing is connected.
    if (auto* button = GetEntity().Get<MultiClickButton>())
        button->Clicked.AddListener(this, &QVDebugDialog::OpenDialog);
}

void QVDebugDialog::OpenDialog()
{
    Engine::Log::Info("Open QV");
    try {
        Mivo::AndroidBridge::Instance().CallActivityFun(ActivityMethod);
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): the dialog is a developer's extra
    }
}
