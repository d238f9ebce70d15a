/*
 * Turns the host's message about the configuration fetch into one call of the stored callback.
 */
#include "sdk/core_manager.h"

namespace Mivo {

void CoreManager::GetGameConfigCallBack(const std::string& param)
{
    // Emptied before the call, so the callback may register a successor and a repeated message
    // finds none.
    if (GameConfigCallback callback = std::exchange(getGameConfigCallFun, nullptr))
        callback(param == "0");
}

void CoreManager::MessageReceived(const std::string& method, const std::string& text)
{
    if (method == "GetGameConfigCallBack")
        GetGameConfigCallBack(text);
}

} // namespace Mivo
