#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "game/data/localization_settings.h"
#include "platform/regional/hongbao/hong_bao_time.h"
#include "platform/regional/hongbao/hongbao_ctrl.h"

#include <memory>
#include <string>
#include <vector>

namespace HongbaoStarter {

using SharedTexts = std::shared_ptr<const Game::Configs::LocalizationSettings>;

/// A red-packet window.
class HongbaoUI : public Engine::Component {
public:
    using Component::Component;

    /// Keeps the handler and activates the window.
    virtual void Show(HandlerBack handler, bool t);
    /// Deactivates the window and, when asked and set, calls the handler; the handler is cleared.
    virtual void Hide(bool invokeHandlerBack);
    bool IsShowing() const { return GetEntity().IsActiveInHierarchy(); }

    HandlerBack handlerBack;
};

struct HongbaoUIsParts {
    Engine::Ui::Canvas& canvas;
    /// The windows.
    std::vector<HongbaoUI*> uis;
};

/// The red-packet windows' canvas, made from the resource "HongbaoStarterCanvas", above every other.
class HongbaoUIs : public Engine::WithParts<HongbaoUIsParts> {
public:
    static constexpr const char* ResourceName = "HongbaoStarterCanvas";
    static constexpr int MAX_CANVAS_SORT_ORDER = 10000;
    static constexpr int MAX_CANVAS_SORT_ORDER_tips = 99999;

    using WithParts::WithParts;

    /// Made from the resource when there is none; null only when it cannot be made.
    static HongbaoUIs* inst();
    /// Whether a window shows, without making the canvas when there is none.
    static bool IsAnyShowing();

    /// A window opened when none showed; the last one closed.
    static Engine::Signal<>& onHongbaoUIShow();
    static Engine::Signal<>& onHongbaoUIHide();

    /// Above every canvas in the scene: the largest sorting order there, at least `floor`, plus one, and
    /// at most `ceiling`.
    static int OrderAboveAll(int floor, int ceiling, const Engine::Ui::Canvas* except);

    template <class T>
    void Show(HandlerBack handler, bool t)
    {
        const bool wasShowing = isShowingAny();
        T* ui = Find<T>();
        if (ui)
            ui->Show(std::move(handler), t);
        if (!wasShowing && ui)
            onHongbaoUIShow().Invoke();
    }
    template <class T>
    void Hide()
    {
        if (T* ui = Find<T>())
            Hide(*ui);
    }
    void Hide(HongbaoUI& ui);
    void HideAll();
    template <class T>
    bool isShowing() const
    {
        const T* ui = Find<T>();
        return ui && ui->IsShowing();
    }
    bool isShowingAny() const;
    void SetVisible(bool visible);
    int sortingOrder() const { return 1000; }

    template <class T>
    T* Find() const
    {
        for (HongbaoUI* ui : uis)
            if (T* found = dynamic_cast<T*>(ui))
                return found;
        return nullptr;
    }

protected:
    void Created() override;
    void Started() override;
    void Destroyed() override;

private:
    void Init();

    bool inited = false;
};

struct HongbaoWinParts {
    Engine::Ui::Text& txtAmount;
    Engine::Ui::Text& title;
    Engine::Ui::Button& claimButton;
    std::shared_ptr<TimeData> _timeData;
    SharedTexts _texts;
};

/// The packet window: the new player's packet, or the packet of the day's next online-time node.
class HongbaoWin : public Engine::WithParts<HongbaoWinParts, HongbaoUI> {
public:
    using WithParts::WithParts;

    /// t false: the new player's 8.88; t true: the next node's packet, worth less as the balance nears
    /// the cash-out threshold and nothing from it on. With every node of the day claimed, it hides.
    void Show(HandlerBack handler, bool t) override;
    void OnClick_ButtonClaim();

    float ShownAmount() const { return _show_hongbao; }
    bool IsNew() const { return isnew; }

protected:
    void Created() override;

private:
    float _show_hongbao = HongbaoData::NEW_USER_HONGBAO;
    bool isnew = true;
    int _node = 0;
};

struct TixianWinParts {
    Engine::Ui::Text& txtAmount;
    Engine::Ui::Text& txtUserId;
    Engine::Ui::Text& txtTixianJine;
    Engine::Ui::Text& txtDesc;
    Engine::Ui::Toggle& btnJine;
    Engine::Ui::Button& closeButton;
    Engine::Ui::Button& suggestionButton;
    Engine::Ui::Button& descriptionButton;
    Engine::Ui::Button& withdrawButton;
    SharedTexts _texts;
};

/// The cash-out window: the balance, the player's id and one amount to withdraw, which it never pays.
class TixianWin : public Engine::WithParts<TixianWinParts, HongbaoUI> {
public:
    using WithParts::WithParts;

    void Show(HandlerBack handler, bool t) override;
    void OnClick_Close();
    void OnClick_Suggestion();
    void OnClick_Description();
    /// Says that the balance is below 30 yuan, whatever it is.
    void OnClick_Withdraw();

protected:
    void Created() override;
};

/// On a button that opens the cash-out window; shown only while the red packets are on.
class ButtonTixian : public Engine::Component {
public:
    using Component::Component;

protected:
    void Started() override;
    void Update() override;

private:
    void OnClick();

    Engine::Vec3 initScale{1, 1, 1};
};

struct HongbaoFloatTipsParts {
    Engine::Ui::Canvas& canvas;
    Engine::Ui::CanvasGroup& canvasGroup;
    Engine::Ui::Text& txtMsg;
    Engine::Ui::Canvas& mask;
    Engine::Ui::CanvasGroup& canvasGroupMask;
};

/// A short message over everything, made from the resource "HongbaoStarterFloatTipCanvas": it stays for
/// the given seconds of real time, then rises and fades for half a second and is gone.
class HongbaoFloatTips : public Engine::WithParts<HongbaoFloatTipsParts> {
public:
    static constexpr const char* ResourceName = "HongbaoStarterFloatTipCanvas";
    static constexpr float FadeSeconds = 0.5f;
    static constexpr float Rise = 100;

    using WithParts::WithParts;

    static HongbaoFloatTips* Show(const std::string& msg, float delayHideSeconds);

    const std::string& Message() const { return txtMsg.GetText(); }

protected:
    void Created() override;

private:
    Engine::Routine HideLater(float seconds);
};

struct FingerClickParts {
    Engine::Ui::RectTransform& fingerPoint;
    Engine::Vec2 point0{0, 0};
    Engine::Vec2 scale0{1, 1};
    Engine::Vec2 point1{0, 0};
    Engine::Vec2 scale1{1, 1};
    float clickSpeed = 0.5f;
};

/// A pointing finger that presses again and again: it moves and scales from the first pose to the
/// second in clickSpeed seconds of unscaled time, and back.
class FingerClick : public Engine::WithParts<FingerClickParts> {
public:
    using WithParts::WithParts;

protected:
    void Started() override;
    void Update() override;

private:
    bool dirClick = true;
    float duration = 0;
    float deltaDist = 0;
    float deltaScale = 0;
};

} // namespace HongbaoStarter
