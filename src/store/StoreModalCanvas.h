#pragma once

#include "core/model/AppData.h"
#include "platform/engine/Single.h"
#include "store/CurrencyType.h"
#include "ui/CustomCanvasSceneObject.h"

#include <QQmlComponent>

namespace Quillory::Screens::StoreScreen {

/// The modal that tells the player that they lack currency, and shows packs that would help.
class StoreModalCanvas : public Quillory::UI::CustomCanvasSceneObject,
                         public Engine::Single<StoreModalCanvas> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* productsContainer MEMBER productsContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* productPrefab MEMBER productPrefab REQUIRED)
    Q_PROPERTY(bool hard READ IsHard NOTIFY offerChanged)
    Q_PROPERTY(int packCount MEMBER packCount NOTIFY offerChanged)

public:
    /// May be empty. The modal outlives its callers: one that may go wraps it in Engine::Owned.
    using Continuation = std::function<void()>;

    UI::AnimationStyle AnimateStyle() const override { return UI::AnimationStyle::ModalStyle; }
    void OnScreenClose() override;

    /// Shows `product` among the packs that the server has chosen for this case.
    ///
    /// Only the close button runs `onFailure`, and as nothing is sold, nothing runs `onSuccess`. `onGone`
    /// runs once when this offer is over, however that came about: by a button, the back key, a change of
    /// screens or the next offer.
    void ShowProduct(const std::optional<AppData::StoreProduct>& product, CurrencyType type,
                     Continuation onSuccess = {}, Continuation onFailure = {}, Continuation onGone = {});

    void OnSuccess();
    void OnFailure();
    Q_INVOKABLE void OnCurrencyClickEvent();
    Q_INVOKABLE void OnCloseClickEvent();

signals:
    void offerChanged();

private:
    bool IsHard() const { return currencyType == CurrencyType::HARD; }

    QQuickItem* productsContainer = nullptr;
    QQmlComponent* productPrefab = nullptr;
    CurrencyType currencyType = CurrencyType::HARD;
    int packCount = 0;
    Continuation success, failure, gone;
};

} // namespace Quillory::Screens::StoreScreen
