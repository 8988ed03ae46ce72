#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Single.h"

namespace Quillory::UI {

/// The overlay of the first scene, with the banner that tells of a request that failed for good.
class LoadingPanel : public Engine::Behaviour, public Engine::Single<LoadingPanel, Engine::Keep::Last> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* imgSplashBackground MEMBER imgSplashBackground REQUIRED)
    Q_PROPERTY(QQuickItem* uiBlocker MEMBER uiBlocker REQUIRED)
    Q_PROPERTY(QQuickItem* networkErrorPanel MEMBER networkErrorPanel REQUIRED)

public:
    void ShowLoading(bool value, bool showSplash, bool shouldUIBlock);
    bool IsLoading() const { return isLoading; }

    Engine::Task ShowErrorNetwork();
    bool IsErrorNetworkShown() const { return networkErrorPanel->isVisible(); }

protected:
    void OnCreated() override;

private:
    QQuickItem* imgSplashBackground = nullptr;
    QQuickItem* uiBlocker = nullptr;
    QQuickItem* networkErrorPanel = nullptr;
    bool isLoading = false;
};

} // namespace Quillory::UI
