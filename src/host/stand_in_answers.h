#pragma once

#include "engine/storage/record.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Host {

/// What the stand-in host answers for the publisher's library, as one file of assets/hosts sets it out.
/// A switch or value that the file leaves out answers empty; a placement is ready when it is listed.
struct StandInAnswers {
    std::string channel;
    std::string appid;
    std::string lsn;
    std::string buyUserId;
    std::string systemVersion;
    std::map<std::string, std::string> switches;
    std::map<std::string, std::string> configuration;
    std::map<std::string, std::string> parameters;
    std::vector<std::string> ready;
    bool supportExit = false;
    bool moreGames = false;
    /// The phone's Android version as its SDK number: from 26 on, the vibrator takes effects with an
    /// amplitude; below, only lengths.
    int androidSdk = 30;
    /// Whether the host activity arms the settings popup's hidden button for its debug dialog.
    bool debugDialog = false;
    /// The remote variables that the analytics library hands out, by name; none when left out.
    std::optional<std::map<std::string, int>> abTests;
    RECORD_FIELDS(channel, appid, lsn, buyUserId, systemVersion, switches, configuration, parameters, ready,
                  supportExit, moreGames, androidSdk, debugDialog, abTests)
};

} // namespace Host
