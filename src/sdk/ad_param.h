#pragma once

#include "engine/storage/record.h"

#include <string>

namespace Mivo {

/// How an advert ended, as the callback gets it. Anything but Success is a failure.
enum class ADResult { NotReady = -1, Success = 0, Failed = 1 };

/// The record of an advert's result, as the host writes it in JSON.
struct ADParam {
    std::string palatformName;
    std::string msg;
    std::string adName;
    std::string adType;
    int adResult = 1;
    int code = 0;
    int ecpm = 0;
    int isPlayAgain = 1;
    int rewardStatus = 0;
    std::string tradeId;
    std::string sid;
    std::string openType;
    int status = 0;
    RECORD_FIELDS(palatformName, msg, adName, adType, adResult, code, ecpm, isPlayAgain, rewardStatus,
                  tradeId, sid, openType, status)
};

} // namespace Mivo
