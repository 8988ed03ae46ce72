/*
 * Carries one screen or modal through its transitions. Opening, pausing, resuming and closing
 * first end a transition still under way, then play a show or a hide. Both finish in a completion
 * step that switches the object off or lifts the stack's UI blocker, at once if there is no
 * animation. Animate blends between two poses of opacity, scale and position; the hidden pose
 * depends on the style and, for AutoSlide, on the indexes that the stack recorded.
 */
#include "ui/CustomCanvasSceneObject.h"

#include "platform/engine/Placement.h"
#include "ui/BackStackManager.h"
#include "ui/l10n/LocalizationManager.h"
#include "ui/tapbar/TapBarMenu.h"

#include <cmath>

namespace Quillory::UI {
namespace {

using namespace Engine;

constexpr double HIDDEN_SCALE = 0.01;
constexpr QPointF HIDDEN_POS_LEFT(-400, 0);
constexpr QPointF HIDDEN_POS_RIGHT(400, 0);
constexpr QPointF HIDDEN_POS_BOTTOM(0, -600);
constexpr QPointF LEFT_POS(-900, 0);
constexpr QPointF RIGHT_POS(900, 0);

} // namespace

CustomCanvasSceneObject::CustomCanvasSceneObject()
{
    SetActive(false);
}

QString CustomCanvasSceneObject::TopBarTextTitle() const
{
    return HasTopBarBackButton() ? Localized("BACK") : "";
}

void CustomCanvasSceneObject::OnActivated()
{
    if (HasNativeAds() && nativeAdGO) nativeAdGO->setVisible(true);
}

void CustomCanvasSceneObject::OnScreenInit(const QStringList&)
{
    // Must come first: the completion of a pending hide switches the object off, which would undo
    // the enabling below.
    EndTransition();
    UpdateTabBar();
    EnableDisableObject(true);
    PlayShowAnimation(HasOpenAnim(), &CustomCanvasSceneObject::OpenAnimationFinished);
}

void CustomCanvasSceneObject::OnScreenPause()
{
    EndTransition();
    PlayHideAnimation(HasCloseAnim(), &CustomCanvasSceneObject::PauseAnimationFinished);
}

void CustomCanvasSceneObject::OnScreenResume()
{
    EndTransition();
    UpdateTabBar();
    EnableDisableObject(true);
}

void CustomCanvasSceneObject::OnScreenClose()
{
    EnableDisableObject(false);
}

void CustomCanvasSceneObject::OnBackKey()
{
    BackStackManager::Instance()->PopScene();
}

void CustomCanvasSceneObject::ResumeWithAnimation()
{
    OnScreenResume();
    // Goes by the close flag, as the pause did, so the screen comes back the way it left.
    PlayShowAnimation(HasCloseAnim(), &CustomCanvasSceneObject::ResumeAnimationFinished);
}

void CustomCanvasSceneObject::ResumeWithoutAnimation()
{
    OnScreenResume();
    PlayShowAnimation(false, &CustomCanvasSceneObject::ResumeAnimationFinished);
}

void CustomCanvasSceneObject::CloseWithAnimation()
{
    EndTransition();
    PlayHideAnimation(HasCloseAnim(), &CustomCanvasSceneObject::CloseAnimationFinished);
}

void CustomCanvasSceneObject::CloseWithoutAnimation()
{
    EndTransition();
    CloseAnimationFinished();
}

void CustomCanvasSceneObject::OpenAnimationFinished()
{
    BackStackManager::Instance()->SetBlockUI(false);
}

void CustomCanvasSceneObject::PauseAnimationFinished()
{
    EnableDisableObject(false);
    PauseNativeAd();
}

void CustomCanvasSceneObject::ResumeAnimationFinished()
{
    BackStackManager::Instance()->SetBlockUI(false);
    ResumeNativeAd();
}

void CustomCanvasSceneObject::CloseAnimationFinished()
{
    // Lifted first, because an OnScreenClose that opens another screen raises the blocker again.
    BackStackManager::Instance()->SetBlockUI(false);
    OnScreenClose();
}

void CustomCanvasSceneObject::UpdateTabBar() const
{
    auto* tabBar = TapBar::TapBarMenu::Instance();
    if (tabBar && !DontAffectBars()) tabBar->EnableDisableObject(HasBottomBar());
}

// A hide that is cut short still has its effect, now rather than in the middle of what follows. The
// blocker is left to the transition that takes over.
void CustomCanvasSceneObject::EndTransition()
{
    transition.Stop();
    // Only a hide is recorded here; the completion of an interrupted show is dropped. The record
    // is cleared before the call, so a step that leads back here does not run twice.
    const FinishingStep finish = std::exchange(unfinishedHide, nullptr);
    if (!finish) return;
    BackStackManager* stack = BackStackManager::Instance();
    // CloseAnimationFinished lifts the blocker, so its state is put back afterwards.
    const bool wasBlocked = stack->IsUIBlocked();
    (this->*finish)();
    stack->SetBlockUI(wasBlocked);
}

void CustomCanvasSceneObject::PlayShowAnimation(bool animated, FinishingStep completion)
{
    setEnabled(true);
    if (animated) {
        transition = Animate(HiddenPose(BackStackManager::Instance()->oldSceneIndex), Pose(), completion);
    } else {
        // An earlier hide may have left the object faded, shrunk or moved away.
        Apply(Pose());
        (this->*completion)();
    }
}

void CustomCanvasSceneObject::PlayHideAnimation(bool animated, FinishingStep completion)
{
    if (!animated) return (this->*completion)();
    // Closing a modal lifts the blocker at once, and a second tap on its button would close the next one.
    setEnabled(false);
    // Set before the animation starts, since Animate clears it at the end.
    unfinishedHide = completion;
    // Starts from the present pose, so a hide that interrupts a show does not jump.
    transition = Animate(CurrentPose(), HiddenPose(BackStackManager::Instance()->newSceneIndex), completion);
}

// The poses are taken by value because the coroutine can outlive the call that passed them.
Task CustomCanvasSceneObject::Animate(Pose from, Pose to, FinishingStep completion)
{
    // Position has an easing of its own: where moved is 0.25, an entry from (400, 0) stands at
    // (300, 0).
    const auto apply = [=, this](double time) {
        const double faded = Tween::Progress(time, 0, 1);
        const double moved = Tween::Progress(time, 0, 1, CurrentEaseType());
        Apply({std::lerp(from.alpha, to.alpha, faded), std::lerp(from.scale, to.scale, faded),
               from.position * (1 - moved) + to.position * moved});
    };
    Apply(from);
    co_await Tween::Run(this, ANIMATE_TIME, apply, QEasingCurve::Linear);
    unfinishedHide = nullptr;
    (this->*completion)();
}

CustomCanvasSceneObject::Pose CustomCanvasSceneObject::HiddenPose(int otherScreenIndex) const
{
    switch (AnimateStyle()) {
    case AnimationStyle::ModalStyle: return {.alpha = 0, .scale = HIDDEN_SCALE};
    case AnimationStyle::LeftSlide: return {.alpha = 0, .position = HIDDEN_POS_LEFT};
    case AnimationStyle::RightSlide: return {.alpha = 0, .position = HIDDEN_POS_RIGHT};
    case AnimationStyle::BottomSlide: return {.alpha = 0, .position = HIDDEN_POS_BOTTOM};
    // A lower index lies to the left. Going from 1 to 2, the new screen enters from the right, as
    // 1 < 2, and the old one leaves to the left, so both move the same way. Equal indexes give the
    // left.
    case AnimationStyle::AutoSlide: return {.position = otherScreenIndex < Index() ? RIGHT_POS : LEFT_POS};
    case AnimationStyle::None: break;
    }
    return {.alpha = 0};
}

CustomCanvasSceneObject::Pose CustomCanvasSceneObject::CurrentPose()
{
    return {opacity(), AnimatingTransform()->scale(), AnchoredPosition(AnimatingTransform())};
}

void CustomCanvasSceneObject::Apply(const Pose& pose)
{
    setOpacity(pose.alpha);
    AnimatingTransform()->setScale(pose.scale);
    SetAnchoredPosition(AnimatingTransform(), pose.position);
}

QQuickItem* CustomCanvasSceneObject::AnimatingTransform()
{
    // Chosen on first use and kept; an object without children animates itself.
    if (!animatingTransform) animatingTransform = childItems().value(0, this);
    return animatingTransform;
}

} // namespace Quillory::UI
