#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Tween.h"

namespace Quillory::UI {

enum class AnimationStyle { None, ModalStyle, LeftSlide, RightSlide, BottomSlide, AutoSlide };

/// The base of every screen and modal that the screen stack handles. It is inactive until the stack opens
/// it, and the stack alone calls its life-cycle operations.
class CustomCanvasSceneObject : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// What moves and scales in a transition; the first child unless the layout says otherwise.
    Q_PROPERTY(QQuickItem* animatingTransform MEMBER animatingTransform)
    Q_PROPERTY(QQuickItem* nativeAdGO MEMBER nativeAdGO)

public:
    static constexpr double ANIMATE_TIME = 0.2;

    CustomCanvasSceneObject();

    /// The modals open over this screen, oldest first. Only the stack changes it.
    QList<CustomCanvasSceneObject*> arrModalScreens;

    virtual AnimationStyle AnimateStyle() const { return AnimationStyle::None; }
    virtual bool HasOpenAnim() const { return AnimateStyle() != AnimationStyle::None; }
    virtual bool HasCloseAnim() const { return AnimateStyle() != AnimationStyle::None; }
    virtual bool HasTopBar() const { return false; }
    virtual bool HasBottomBar() const { return false; }
    virtual bool DontAffectBars() const { return false; }
    virtual bool HasTopBarBackButton() const { return false; }
    virtual QString TopBarTextTitle() const;
    virtual bool HasNativeAds() const { return false; }
    /// The screen's place in the tab order, which decides the direction of an AutoSlide.
    virtual int Index() const { return 0; }
    virtual Engine::Tween::Ease CurrentEaseType() const { return QEasingCurve::InQuad; }

    virtual void EnableDisableObject(bool b) { SetActive(b); }
    virtual void OnScreenInit(const QStringList& parameters);
    virtual void OnScreenPause();
    virtual void OnScreenResume();
    virtual void OnScreenClose();

    /// The back key while this screen is on top and has no modal: back one screen.
    virtual void OnBackKey();

    void ResumeWithAnimation();
    void ResumeWithoutAnimation();
    void CloseWithAnimation();
    void CloseWithoutAnimation();

protected:
    void OnActivated() override;
    virtual QQuickItem* KillNativeAd(bool /*removeCached*/) { return nativeAdGO; }
    virtual QQuickItem* PauseNativeAd() { return nativeAdGO; }
    virtual QQuickItem* ResumeNativeAd() { return nativeAdGO; }

    QQuickItem* animatingTransform = nullptr;
    QQuickItem* nativeAdGO = nullptr;

private:
    using FinishingStep = void (CustomCanvasSceneObject::*)();

    struct Pose {
        double alpha = 1;
        double scale = 1;
        QPointF position;
    };

    void OpenAnimationFinished();
    void PauseAnimationFinished();
    void ResumeAnimationFinished();
    void CloseAnimationFinished();

    void UpdateTabBar() const;
    void EndTransition();
    void PlayShowAnimation(bool animated, FinishingStep completion);
    void PlayHideAnimation(bool animated, FinishingStep completion);
    Engine::Task Animate(Pose from, Pose to, FinishingStep completion);
    Pose HiddenPose(int otherScreenIndex) const;
    Pose CurrentPose();
    void Apply(const Pose& pose);
    QQuickItem* AnimatingTransform();

    Engine::Routine transition;
    FinishingStep unfinishedHide = nullptr;
};

} // namespace Quillory::UI
