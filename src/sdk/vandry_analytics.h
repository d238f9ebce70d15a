#pragma once

#include "sdk/analytics_service.h"
#include "sdk/vandry_tracking.h"

#include <string>

namespace Vandry {

/// The publisher's analytics: each event goes to the analytics service and, as one signed report, to
/// the publisher's tracking endpoint. The endpoint (scheme, host and port) comes from the environment
/// variable TOLVANE_TRACKING_URL and the shared secret from TOLVANE_TRACKING_SECRET, read once a run;
/// while either is unset no report is sent and no connection is made. Failed reports are logged and
/// dropped. Main thread only.
class VandryAnalytics {
public:
    static constexpr const char* UrlVariable = "TOLVANE_TRACKING_URL";
    static constexpr const char* SecretVariable = "TOLVANE_TRACKING_SECRET";
    static constexpr const char* TrackingPath = "/v1/tracking";
    static constexpr const char* FunnelFile = "Funnel.json";

    /// A value that reads as a number goes to the analytics service as the event's number, any other
    /// as part of its name.
    static void NewDesignEvent(const std::string& eventId, const std::string& eventValue);
    /// typeEvent is "Start", "Complete" or "Fail"; a score of -1 is none.
    static void NewProgressionEvent(const std::string& typeEvent, const std::string& level,
                                    const std::string& subLevel, int score);
    static void NewAdEvent(AnalyticsService::AdAction adAction, AnalyticsService::AdType adType);

    /// Sends one tracking report of the event.
    static void NewEvent(const std::string& eventName, const std::string& value);

    /// The report's text and the value of its "Authorization" header.
    static std::string ReportOf(const std::string& eventName, const std::string& value);
    static std::string AuthorizationOf(const std::string& json, const std::string& secret);

    /// What the endpoint's reply added, for the process; the file is only written.
    static const Funnel& CurrentFunnel();
    /// A reply "name:value" joins the funnel unless the pair is there already, and the funnel is saved
    /// in the data folder; a reply without a colon changes nothing.
    static void HandleReply(const std::string& text);
};

} // namespace Vandry
