/*
 * Counts online seconds in a routine and shows the progress towards the next packet. The count,
 * the claimed index and the day sit in one saved record, which HongBaoTimeCtrl reads and writes
 * and HongBaoProgress reads through the controller. Each pass of CountTotalTime adds a second,
 * resets both numbers when the day turns, then compares the count with the next node. The index
 * moves on when HongbaoWin's claim calls SetTimeNodes, not when a packet is offered.
 */
#include "platform/regional/hongbao/hong_bao_time.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "engine/scene/object_template.h"
#include "engine/storage/resources.h"
#include "game/services/storage_util.h"
#include "platform/regional/hongbao/hongbao_texts.h"
#include "platform/regional/hongbao/hongbao_uis.h"

#include <optional>

namespace {

struct TimeState {
    std::optional<HongBaoTimeData> data;
    HongBaoTimeCtrl* ctrl = nullptr;
};

TimeState& State()
{
    return Engine::PerRun<TimeState>();
}

// Drops the time of day by going through whole days: 10 days and 5 hours become 10 * SecondsInDay.
Engine::DateTime Today()
{
    const Engine::DateTime now = Engine::Calendar::Now();
    return {now.Day() * Engine::DateTime::SecondsInDay};
}

} // namespace

HongBaoTimeData& HongBaoTimeData::inst()
{
    std::optional<HongBaoTimeData>& data = State().data;
    if (!data)
        data = Game::Services::StorageUtil::LoadData<HongBaoTimeData>(SAVE_KEY).value_or(HongBaoTimeData());
    return *data;
}

void HongBaoTimeData::Save() const
{
    Game::Services::StorageUtil::SaveData(*this, SAVE_KEY);
}

// Changes the record in memory when the day is unset or unreadable, and leaves saving to the
// caller. A time of day in the stored text is cut off.
Engine::DateTime HongBaoTimeData::GetStartTime()
{
    if (StartTimeData == NotSet)
        StartTimeData = Today().ToString();
    if (const auto start = Engine::DateTime::Parse(StartTimeData))
        return {start->Day() * Engine::DateTime::SecondsInDay};
    Engine::Log::Warning("@@@@@@@@@ The stored day \"{}\" is not a date; today counts instead",
                         StartTimeData);
    StartTimeData = Today().ToString();
    return Today();
}

// True once per new day, since the stored day moves to today with it. A clock set back gives a
// negative difference and leaves the record alone. The new day is saved by the setters that
// CountTotalTime calls next.
bool HongBaoTimeData::IsDataTimeSpine()
{
    const Engine::DateTime start = GetStartTime();
    if (Engine::Calendar::Now().Day() - start.Day() > 0) {
        StartTimeData = Today().ToString();
        return true;
    }
    return false;
}

HongBaoTimeCtrl* HongBaoTimeCtrl::inst()
{
    // The new object registers itself in Created, so the pointer is read from the state again
    // below.
    if (!State().ctrl)
        Engine::Resources::Load<Engine::ObjectTemplate<HongBaoTimeCtrl>>(ResourceName)->Instantiate();
    return State().ctrl;
}

void HongBaoTimeCtrl::Created()
{
    State().ctrl = this;
    GetEntity().MakePersistent();
}

void HongBaoTimeCtrl::Destroyed()
{
    // A controller that a newer one has replaced must not clear the newer one's entry.
    if (State().ctrl == this)
        State().ctrl = nullptr;
}

int HongBaoTimeCtrl::TotleSecondTime() const
{
    return HongBaoTimeData::inst().__totleSecondTime;
}

void HongBaoTimeCtrl::SetTotleSecondTime(int seconds)
{
    HongBaoTimeData& data = HongBaoTimeData::inst();
    data.__totleSecondTime = seconds;
    data.Save();
}

int HongBaoTimeCtrl::TimeNodes() const
{
    return HongBaoTimeData::inst()._timeNodes;
}

void HongBaoTimeCtrl::SetTimeNodes(int nodes)
{
    HongBaoTimeData& data = HongBaoTimeData::inst();
    data._timeNodes = nodes;
    data.Save();
}

void HongBaoTimeCtrl::StarTotalTime()
{
    // Two routines side by side would count each second twice, so a restart ends the running one
    // first.
    _totalTime.Stop();
    _totalTime = StartRoutine(CountTotalTime());
}

Engine::Routine HongBaoTimeCtrl::CountTotalTime()
{
    for (;;) {
        co_await Engine::WaitRealSeconds(1);
        SetTotleSecondTime(TotleSecondTime() + 1);
        if (HongBaoTimeData::inst().IsDataTimeSpine()) {
            SetTotleSecondTime(0);
            SetTimeNodes(0);
        }
        const auto& nodes = _timeData->_listTimeNodes;
        const int next = TimeNodes();
        // With nodes at 60 and 300 seconds and one claimed, next is 1 and the packet is due from
        // 300 on. Until the claim raises the index, the request repeats on each pass; past the
        // table's end nothing more is offered that day.
        if (next >= 0 && next < static_cast<int>(nodes.size()) &&
            TotleSecondTime() >= nodes[static_cast<size_t>(next)].second_time)
            if (HongbaoStarter::HongbaoUIs* uis = HongbaoStarter::HongbaoUIs::inst())
                uis->Show<HongbaoStarter::HongbaoWin>(nullptr, true);
    }
}

std::string HongBaoProgress::FormatTime(int seconds, const Game::Configs::LocalizationSettings* texts)
{
    using HongbaoStarter::Localized;
    // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds. Zero hours are left out, zero
    // minutes are not.
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    std::string text;
    if (hours != 0)
        text += std::to_string(hours) + Localized(texts, "hongbao_hours");
    text += std::to_string(minutes) + Localized(texts, "hongbao_minutes");
    text += std::to_string(seconds % 60) + Localized(texts, "hongbao_seconds");
    return text;
}

void HongBaoProgress::Started()
{
    if (!_instans)
        _instans = HongBaoTimeCtrl::inst();
}

void HongBaoProgress::Update()
{
    __time += Engine::Time::DeltaTime();
    if (__time < 1)
        return;
    __time = 0;
    Refresh();
}

void HongBaoProgress::Refresh()
{
    if (!_instans)
        return;
    __TotleSecondTime = static_cast<float>(_instans->TotleSecondTime());
    nodelength = _instans->TimeNodes();
    const int seconds = static_cast<int>(__TotleSecondTime);
    _Totle_time = FormatTime(seconds, _texts.get());
    const auto& nodes = _instans->Nodes()._listTimeNodes;
    // The total is already formatted here, so Totle_time() stays current after the last packet,
    // while the widgets keep what they last showed.
    if (nodelength < 0 || nodelength >= static_cast<int>(nodes.size()))
        return;
    const TimeNodesInfo& next = nodes[static_cast<size_t>(nodelength)];
    time_text.SetText(_Totle_time);
    // 45 of 60 seconds fill 0.75; a node due at 0 seconds counts as full instead of dividing by
    // zero.
    progress_now = next.second_time > 0
                       ? std::min(1.0f, __TotleSecondTime / static_cast<float>(next.second_time))
                       : 1.0f;
    time_text1.SetText(HongbaoStarter::Localized(_texts.get(), next._time_node));
    progress_img.SetFillAmount(progress_now);
    __info = next;
    node_text.SetText(HongbaoStarter::Localized(_texts.get(), __info._time_node));
    node.GetEntity().SetActive(true);
}
