#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/calendar.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "game/data/localization_settings.h"
#include "game/data/settings_record.h"

#include <memory>
#include <string>
#include <vector>

/// One packet of the day's online-time table.
struct TimeNodesInfo {
    /// The node's label: an id of the localized texts, or the text itself.
    std::string _time_node;
    /// Seconds of today's running time at which the packet is due.
    int second_time = 0;
    /// Yuan offered while the balance is from 25 to below 30.
    float mini_amount = 0;
    /// Yuan offered while the balance is below 25.
    float max_amount = 0;

    RECORD_FIELDS(_time_node, second_time, mini_amount, max_amount)
};

/// The online-time packets of a day, in the order they are offered.
struct TimeData : Game::Configs::SettingsRecord<TimeData> {
    std::vector<TimeNodesInfo> _listTimeNodes;

    RECORD_FIELDS(_listTimeNodes)
};

/// The day's saved progress: packets claimed and seconds counted today, and which day that is.
struct HongBaoTimeData {
    static constexpr const char* SAVE_KEY = "HongBaoTimeData_KEY";
    static constexpr const char* NotSet = "000";

    /// Packets claimed today, which is the index of the next node.
    int _timeNodes = 0;
    int __totleSecondTime = 0;
    /// Midnight of the current day as DateTime text; "000" until the first counted second.
    std::string StartTimeData = NotSet;

    RECORD_FIELDS(_timeNodes, __totleSecondTime, StartTimeData)

    /// Loaded on first use; a new record when nothing, or nothing readable, is stored.
    static HongBaoTimeData& inst();
    void Save() const;

    /// The current day's midnight. A record that has none yet, or whose date does not read as one,
    /// starts today (a warning for the latter).
    Engine::DateTime GetStartTime();
    /// Whether a new day has begun since the record's day; when so, the record's day becomes today.
    bool IsDataTimeSpine();
};

struct HongBaoTimeCtrlParts {
    std::shared_ptr<TimeData> _timeData;
};

/// Counts the seconds of real time that the application runs each day, once the red packets are on,
/// and offers an online-time packet whenever the count reaches the next node of the table. It lives
/// on the object of the resource "HongBaoTiemCtrl", which persists across scene loads.
class HongBaoTimeCtrl : public Engine::WithParts<HongBaoTimeCtrlParts> {
public:
    static constexpr const char* ResourceName = "HongBaoTiemCtrl";

    using WithParts::WithParts;

    /// Made from the resource on first use; null only when it cannot be made.
    static HongBaoTimeCtrl* inst();

    /// (Re)starts the counting.
    void StarTotalTime();

    int TotleSecondTime() const;
    void SetTotleSecondTime(int seconds);
    int TimeNodes() const;
    void SetTimeNodes(int nodes);
    const TimeData& Nodes() const { return *_timeData; }

    bool inited = false;

protected:
    void Created() override;
    void Destroyed() override;

private:
    Engine::Routine CountTotalTime();

    Engine::RoutineHandle _totalTime;
};

struct HongBaoProgressParts {
    Engine::Ui::Text& time_text;
    Engine::Ui::Text& time_text1;
    Engine::Ui::Text& node_text;
    Engine::Ui::Image& progress_img;
    Engine::Ui::RectTransform& progress;
    Engine::Ui::RectTransform& node;
    std::shared_ptr<const Game::Configs::LocalizationSettings> _texts;
    HongBaoTimeCtrl* _instans = nullptr;
};

/// Today's online time and the way to the next packet, refreshed once a second.
class HongBaoProgress : public Engine::WithParts<HongBaoProgressParts> {
public:
    using WithParts::WithParts;

    /// "1时2分5秒", or "0分40秒" below an hour, in the player's language.
    static std::string FormatTime(int seconds, const Game::Configs::LocalizationSettings* texts);

    const std::string& Totle_time() const { return _Totle_time; }

protected:
    void Started() override;
    void Update() override;

private:
    void Refresh();

    float progress_now = 0;
    int nodelength = 0;
    float __TotleSecondTime = 0;
    std::string _Totle_time = "00:00";
    float __time = 1;
    TimeNodesInfo __info;
};
