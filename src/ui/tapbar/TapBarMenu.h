#pragma once

#include "platform/engine/Single.h"
#include "ui/CustomCanvasSceneObject.h"
#include "ui/tapbar/TapBarItemView.h"

#include <QQmlComponent>

namespace Quillory::UI::TapBar {

/// The row of tabs on the three main pages. Its look and its tabs come from the sign-in document.
class TapBarMenu : public Engine::Behaviour, public Engine::Single<TapBarMenu> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* tapbarItemPrefab MEMBER tapbarItemPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* tapbarItemContainer MEMBER tapbarItemContainer REQUIRED)
    Q_PROPERTY(Quillory::UI::CustomCanvasSceneObject* homePage MEMBER homePage)
    Q_PROPERTY(Quillory::UI::CustomCanvasSceneObject* rewardsPage MEMBER rewardsPage)
    Q_PROPERTY(Quillory::UI::CustomCanvasSceneObject* libraryPage MEMBER libraryPage)
    Q_PROPERTY(bool isAtBottom MEMBER isAtBottom NOTIFY lookChanged)
    Q_PROPERTY(Quillory::UI::TapBar::Tint background MEMBER background NOTIFY lookChanged)

public:
    TapBarMenu() { SetActive(false); }

    /// Builds the bar and, once its icons are cached, opens the page of the selected tab, unless the player
    /// has moved on from the home page by then. `onReady` follows. It gives up when `owner` goes first.
    void Init(const QObject* owner, std::function<void()> onReady = {});
    void EnableDisableObject(bool value) { SetActive(value); }
    void ResetSelectedState();
    /// Selects the tab of the page that is open, without opening anything.
    void MarkOpenPage();
    /// Knows "homepage", "rewards" and "library". It leaves every tab unselected.
    void OpenScreen(const QString& screenName);

signals:
    void lookChanged();

private:
    void OnImagesLoaded(const CustomCanvasSceneObject* screenAtInit);

    QQmlComponent* tapbarItemPrefab = nullptr;
    QQuickItem* tapbarItemContainer = nullptr;
    CustomCanvasSceneObject* homePage = nullptr;
    CustomCanvasSceneObject* rewardsPage = nullptr;
    CustomCanvasSceneObject* libraryPage = nullptr;
    bool isAtBottom = true;
    Tint background;
    QList<TapBarItemView*> tapBarItems;
};

} // namespace Quillory::UI::TapBar
