#pragma once

#include <optional>
#include <string>

/// The game-analytics service, a library on the host's side: design, progression and ad events, sent
/// and forgotten. Without a host, or a host without the library, events go nowhere.
namespace Vandry::AnalyticsService {

/// The host class of the library.
inline constexpr const char* HostClass = "com.tolvane.analytics.Events";

enum class ProgressionStatus { Undefined, Start, Complete, Fail };
enum class AdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class AdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };

void Initialize(const std::string& gameKey, const std::string& secretKey);
void NewDesignEvent(const std::string& eventName, std::optional<double> value = std::nullopt);
void NewProgressionEvent(ProgressionStatus status, const std::string& progression1,
                         const std::string& progression2, std::optional<int> score = std::nullopt);
void NewAdEvent(AdAction action, AdType type, const std::string& network, const std::string& placement);

} // namespace Vandry::AnalyticsService
