/*
 * Runs the red-packet windows, along with the cash-out button, the floating tips and a pointing
 * finger. HongbaoUIs registers itself in Created, is loaded on demand by inst(), and raises the
 * hide signal when the last open window closes. Each window keeps a handler that runs when it is
 * hidden, which returns control to whoever opened it. A claim in HongbaoWin adds to the balance in
 * HongbaoData, leads on to TixianWin and, for an online packet, moves HongBaoTimeCtrl to the next
 * node.
 */
#include "platform/regional/hongbao/hongbao_uis.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "engine/scene/object_template.h"
#include "engine/storage/resources.h"
#include "platform/regional/hongbao/hongbao_texts.h"
#include "sdk/core_manager.h"

#include <algorithm>
#include <limits>

namespace HongbaoStarter {
namespace {

struct UisState {
    HongbaoUIs* inst = nullptr;
    Engine::Signal<> onShow;
    Engine::Signal<> onHide;
};

UisState& State()
{
    return Engine::PerRun<UisState>();
}

// An entity counts as lying under itself, so OrderAboveAll leaves out the excepted canvas as well
// as those below it.
bool IsUnder(const Engine::Entity& entity, const Engine::Entity& ancestor)
{
    for (const Engine::Entity* at = &entity; at; at = at->Parent())
        if (at == &ancestor)
            return true;
    return false;
}

void MoveLast(Engine::Entity& entity)
{
    entity.SetSiblingIndex(std::numeric_limits<size_t>::max());
}

std::string Yuan(const SharedTexts& texts, float value, int decimals, bool trimmed = false)
{
    return LocalizedWith(texts.get(), "hongbao_yuan", Number(value, decimals, trimmed));
}

// Stops at the target: from (0, 0) to (10, 0) with step 4 it gives (4, 0), and from (8, 0) the
// target itself. A zero length returns before the division.
Engine::Vec2 MoveTowards(Engine::Vec2 from, Engine::Vec2 to, float step)
{
    const Engine::Vec2 way = to - from;
    const float length = glm::length(way);
    return length <= step || length == 0 ? to : from + way * (step / length);
}

} // namespace

// The flag has no effect here; HongbaoWin uses it to tell an online packet from the new player's.
// A handler still waiting is replaced without being run.
void HongbaoUI::Show(HandlerBack handler, bool /*t*/)
{
    handlerBack = std::move(handler);
    GetEntity().SetActive(true);
}

void HongbaoUI::Hide(bool invokeHandlerBack)
{
    GetEntity().SetActive(false);
    // The handler is taken out before it is called, so it runs at most once per Show, and one that
    // reopens this window can store a new handler. With invokeHandlerBack false it is dropped
    // unrun.
    if (HandlerBack handler = std::exchange(handlerBack, nullptr); invokeHandlerBack && handler)
        handler();
}

HongbaoUIs* HongbaoUIs::inst()
{
    if (!State().inst)
        Engine::Resources::Load<Engine::ObjectTemplate<HongbaoUIs>>(ResourceName)->Instantiate();
    if (HongbaoUIs* made = State().inst) {
        // Hides the windows before the caller shows one; left to Started alone, that step could
        // close a window just opened.
        made->Init();
        return made;
    }
    return nullptr;
}

bool HongbaoUIs::IsAnyShowing()
{
    return State().inst && State().inst->isShowingAny();
}

Engine::Signal<>& HongbaoUIs::onHongbaoUIShow()
{
    return State().onShow;
}

Engine::Signal<>& HongbaoUIs::onHongbaoUIHide()
{
    return State().onHide;
}

// Other canvases at 3 and 7 with floor 0 give 8, or the ceiling if that is lower. At the ceiling
// the result can tie with another canvas.
int HongbaoUIs::OrderAboveAll(int floor, int ceiling, const Engine::Ui::Canvas* except)
{
    int highest = floor;
    for (const Engine::Ui::Canvas* canvas : Engine::Ui::Canvas::Running())
        if (!except || !IsUnder(canvas->GetEntity(), except->GetEntity()))
            highest = std::max(highest, canvas->SortingOrder());
    return std::min(highest + 1, ceiling);
}

void HongbaoUIs::Created()
{
    // A second instance removes itself; Destroyed then finds the first still registered and leaves
    // it in place.
    if (State().inst && State().inst != this) {
        GetEntity().Destroy();
        return;
    }
    State().inst = this;
}

void HongbaoUIs::Destroyed()
{
    if (State().inst == this)
        State().inst = nullptr;
}

void HongbaoUIs::Init()
{
    // inst() comes through here on each call, and without this guard it would close the windows
    // that are open.
    if (inited)
        return;
    inited = true;
    for (HongbaoUI* ui : uis)
        ui->Hide(true);
}

void HongbaoUIs::Started()
{
    Init();
    MoveLast(GetEntity());
    canvas.SetSortingOrder(OrderAboveAll(sortingOrder(), MAX_CANVAS_SORT_ORDER, &canvas));
}

void HongbaoUIs::Hide(HongbaoUI& ui)
{
    const bool wasShowing = isShowingAny();
    // The handler runs inside this call, so if it opens another window, the check below finds one
    // showing and the signal is held back.
    ui.Hide(true);
    if (wasShowing && !isShowingAny())
        onHongbaoUIHide().Invoke();
}

void HongbaoUIs::HideAll()
{
    const bool wasShowing = isShowingAny();
    for (HongbaoUI* ui : uis)
        if (ui->IsShowing())
            ui->Hide(true);
    if (wasShowing)
        onHongbaoUIHide().Invoke();
}

bool HongbaoUIs::isShowingAny() const
{
    return std::ranges::any_of(uis, [](const HongbaoUI* ui) { return ui->IsShowing(); });
}

void HongbaoUIs::SetVisible(bool visible)
{
    canvas.SetOn(visible);
}

void HongbaoWin::Created()
{
    claimButton.Clicked.AddListener(this, &HongbaoWin::OnClick_ButtonClaim);
}

void HongbaoWin::Show(HandlerBack handler, bool t)
{
    HongbaoUI::Show(std::move(handler), t);
    if (!t) {
        isnew = true;
        title.SetText(Localized(_texts.get(), "hongbao_new_user"));
        txtAmount.SetText(Yuan(_texts, HongbaoData::NEW_USER_HONGBAO, 2));
        _show_hongbao = HongbaoData::NEW_USER_HONGBAO;
        return;
    }
    isnew = false;
    HongBaoTimeCtrl* timer = HongBaoTimeCtrl::inst();
    _node = timer ? timer->TimeNodes() : 0;
    const auto& nodes = _timeData->_listTimeNodes;
    // With no node left there is nothing to offer: the window just opened is closed again and its
    // handler runs.
    if (_node < 0 || _node >= static_cast<int>(nodes.size())) {
        Hide(true);
        return;
    }
    title.SetText(Localized(_texts.get(), "hongbao_reward"));
    const TimeNodesInfo& node = nodes[static_cast<size_t>(_node)];
    HongbaoData& data = HongbaoData::inst();
    const float balance = data.hongbaoAmount;
    // From a balance of 30 on the packet is still shown and can be claimed, but its amount is 0
    // and the balance stays as it is.
    data._USER_HONGBAO = balance < 25                         ? node.max_amount
                         : balance < HongbaoData::TIXIAN_CASH ? node.mini_amount
                                                              : 0;
    _show_hongbao = data._USER_HONGBAO;
    txtAmount.SetText(Yuan(_texts, _show_hongbao, 1));
}

void HongbaoWin::OnClick_ButtonClaim()
{
    HongbaoData& data = HongbaoData::inst();
    // The balance is raised before the cash-out window opens, because TixianWin::Show reads it: a
    // first claim of 8.88 is shown there as 8.88.
    data.hongbaoAmount += _show_hongbao;
    data.gotNewUserHongbao = true;
    data.Save();
    // Opening the cash-out window before hiding this one keeps a window showing, so the hide
    // signal waits until that one closes.
    HongbaoCtrl::ShowTixianWin(handlerBack);
    if (HongbaoUIs* uis = HongbaoUIs::inst())
        uis->Hide(*this);
    // The new player's packet is not in the table and must not use up a node.
    if (!isnew)
        if (HongBaoTimeCtrl* timer = HongBaoTimeCtrl::inst())
            timer->SetTimeNodes(timer->TimeNodes() + 1);
}

void TixianWin::Created()
{
    closeButton.Clicked.AddListener(this, &TixianWin::OnClick_Close);
    suggestionButton.Clicked.AddListener(this, &TixianWin::OnClick_Suggestion);
    descriptionButton.Clicked.AddListener(this, &TixianWin::OnClick_Description);
    withdrawButton.Clicked.AddListener(this, &TixianWin::OnClick_Withdraw);
}

void TixianWin::Show(HandlerBack handler, bool t)
{
    HongbaoUI::Show(std::move(handler), t);
    txtAmount.SetText(Yuan(_texts, HongbaoData::inst().hongbaoAmount, 2));
    Mivo::CoreManager* core = Mivo::CoreManager::Instance();
    txtUserId.SetText(Localized(_texts.get(), "hongbao_user_id") + (core ? core->GetLsn() : std::string()));
    btnJine.SetCheckedWithoutNotify(true);
    txtTixianJine.SetText(Yuan(_texts, HongbaoData::TIXIAN_CASH, 2, true));
    txtDesc.SetText(
        LocalizedWith(_texts.get(), "hongbao_cash_out_from", Number(HongbaoData::TIXIAN_CASH, 2, true)));
}

void TixianWin::OnClick_Close()
{
    if (HongbaoUIs* uis = HongbaoUIs::inst())
        uis->Hide(*this);
}

void TixianWin::OnClick_Suggestion()
{
    if (Mivo::CoreManager* core = Mivo::CoreManager::Instance())
        core->OpenFeedback();
}

void TixianWin::OnClick_Description()
{
    if (Mivo::CoreManager* core = Mivo::CoreManager::Instance())
        core->OpenActivityWeb(HelpPageAddress(HelpPageHost, core->GetAppid()),
                              Localized(_texts.get(), "hongbao_help_title"));
}

void TixianWin::OnClick_Withdraw()
{
    // The balance is not read: the same tip comes up whatever the amount, and nothing is deducted.
    HongbaoFloatTips::Show(
        LocalizedWith(_texts.get(), "hongbao_balance_short", Number(HongbaoData::TIXIAN_CASH, 2, true)), 2);
}

void ButtonTixian::Started()
{
    initScale = GetEntity().LocalScale();
    if (auto* button = GetEntity().Get<Engine::Ui::Button>()) {
        // Listeners already on the button are removed, so that a click runs OnClick alone.
        button->Clicked.Clear();
        button->Clicked.AddListener(this, &ButtonTixian::OnClick);
    }
}

void ButtonTixian::Update()
{
    // Scaling to zero hides the button while its object stays active, so this check goes on and
    // brings it back once isEnable turns true.
    GetEntity().SetLocalScale(HongbaoCtrl::isEnable() ? initScale : Engine::Vec3(0));
}

void ButtonTixian::OnClick()
{
    if (!HongbaoCtrl::isEnable())
        return;
    Engine::Log::Info("@@@@@@@@@ ShowTixianWin");
    HongbaoCtrl::ShowTixianWin([] { Engine::Log::Info("@@@@@@@@@ ShowTixianWin Back"); });
}

// Each call makes a new object that destroys itself at the end of HideLater, so the returned
// pointer must not be kept beyond that.
HongbaoFloatTips* HongbaoFloatTips::Show(const std::string& msg, float delayHideSeconds)
{
    auto& tips =
        Engine::Resources::Load<Engine::ObjectTemplate<HongbaoFloatTips>>(ResourceName)->Instantiate();
    tips.canvasGroup.alpha = 1;
    tips.canvasGroupMask.alpha = 1;
    tips.txtMsg.SetText(msg);
    tips.StartRoutine(tips.HideLater(delayHideSeconds));
    return &tips;
}

void HongbaoFloatTips::Created()
{
    MoveLast(GetEntity());
    // OrderAboveAll returns one above the highest, so 1 is taken off again: with others at 7, the
    // mask gets 8 and the canvas 9. Near the ceiling both end on the same order.
    const int highest = HongbaoUIs::OrderAboveAll(0, HongbaoUIs::MAX_CANVAS_SORT_ORDER_tips, &canvas) - 1;
    mask.SetSortingOrder(std::min(highest + 1, HongbaoUIs::MAX_CANVAS_SORT_ORDER_tips));
    canvas.SetSortingOrder(std::min(highest + 2, HongbaoUIs::MAX_CANVAS_SORT_ORDER_tips));
}

Engine::Routine HongbaoFloatTips::HideLater(float seconds)
{
    // The wait and the fade run on real time, so a tip goes away even while game time is slowed or
    // stopped.
    co_await Engine::WaitRealSeconds(seconds);
    auto& text = *txtMsg.GetEntity().Get<Engine::Ui::RectTransform>();
    const Engine::Vec2 from = text.AnchoredPosition();
    const double start = Engine::Time::UnscaledNow();
    for (;;) {
        co_await Engine::EndOfFrame();
        // Capped at 1, so the last pass reaches the full rise and zero alpha before the object
        // goes. At 0.25 the text has risen a quarter of Rise and alpha is 0.75.
        const float done =
            std::min(1.0f, static_cast<float>(Engine::Time::UnscaledNow() - start) / FadeSeconds);
        text.SetAnchoredPosition(from + Engine::Vec2(0, Rise * done));
        canvasGroup.alpha = 1 - done;
        canvasGroupMask.alpha = 1 - done;
        if (done >= 1)
            break;
    }
    GetEntity().Destroy();
}

void FingerClick::Started()
{
    fingerPoint.SetAnchoredPosition(point0);
    fingerPoint.GetEntity().SetLocalScale({scale0, 1});
    duration = clickSpeed;
    // clickSpeed is the length of one stroke in seconds: 30 units in 0.5 s give 60 per second.
    // Zero or less gives a speed of 0 instead of a division by zero.
    deltaDist = clickSpeed > 0 ? glm::length(point1 - point0) / clickSpeed : 0;
    deltaScale = clickSpeed > 0 ? glm::length(scale1 - scale0) / clickSpeed : 0;
}

void FingerClick::Update()
{
    const float dt = Engine::Time::UnscaledDeltaTime();
    const Engine::Vec2 target = dirClick ? point1 : point0;
    const Engine::Vec2 targetScale = dirClick ? scale1 : scale0;
    const Engine::Vec2 at = MoveTowards(fingerPoint.AnchoredPosition(), target, deltaDist * dt);
    const Engine::Vec3 scale = fingerPoint.GetEntity().LocalScale();
    const Engine::Vec2 size = MoveTowards({scale.x, scale.y}, targetScale, deltaScale * dt);
    // Position alone decides when a stroke ends; the scale is set to its target at that moment,
    // and the next frame heads back.
    if (glm::length(at - target) < 0.00001f) {
        fingerPoint.SetAnchoredPosition(target);
        fingerPoint.GetEntity().SetLocalScale({targetScale, 1});
        dirClick = !dirClick;
        return;
    }
    fingerPoint.SetAnchoredPosition(at);
    fingerPoint.GetEntity().SetLocalScale({size, 1});
}

} // namespace HongbaoStarter
