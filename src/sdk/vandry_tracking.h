#pragma once

#include "engine/storage/record.h"

#include <string>
#include <vector>

namespace Vandry {

/// One event of a tracking report.
struct Metrics {
    std::string evt;
    std::string value;
    /// Unix time in whole seconds, UTC.
    std::string ts;
    RECORD_FIELDS(evt, value, ts)
};

/// What the publisher's tracking endpoint takes: the device and its events.
struct VandryTracking {
    /// The advertising identifier; this edition has none.
    std::string idfa;
    std::string bundle_id;
    std::string session_id;
    std::string os;
    std::string build;
    std::vector<Metrics> metrics;
    RECORD_FIELDS(idfa, bundle_id, session_id, os, build, metrics)
};

/// A variable that the tracking endpoint handed back.
struct FunnelVar {
    std::string varName;
    std::string varValue;
    std::string ts;
    RECORD_FIELDS(varName, varValue, ts)
};

struct Funnel {
    std::vector<FunnelVar> funnelVars;
    std::string ts;
    RECORD_FIELDS(funnelVars, ts)
};

} // namespace Vandry
