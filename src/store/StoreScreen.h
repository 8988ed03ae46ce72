#pragma once

#include "core/model/AppData.h"
#include "platform/engine/Single.h"
#include "store/CurrencyType.h"
#include "ui/CustomCanvasSceneObject.h"
#include "ui/TabItem.h"

namespace Quillory::Screens::StoreScreen {

/// The store: a modal with a tab for each section of packs. Its one parameter is a currency's name.
class StoreScreen : public Quillory::UI::CustomCanvasSceneObject, public Engine::Single<StoreScreen> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillory::UI::TabRow* categoryPanel MEMBER categoryPanel REQUIRED)
    Q_PROPERTY(QQuickItem* productsParent MEMBER productsParent REQUIRED)
    Q_PROPERTY(QQmlComponent* productsPrefab MEMBER productsPrefab REQUIRED)
    /// Which currency's header is shown.
    Q_PROPERTY(bool hardCurrency READ ShowsHardCurrency NOTIFY sectionFilled)
    Q_PROPERTY(bool softCurrency READ ShowsSoftCurrency NOTIFY sectionFilled)

public:
    /// Pushes the store as a modal.
    static void Open(CurrencyType type);
    /// Whether it is the top screen or one of that screen's modals.
    static bool IsOpen();

    /// The first pack of the currency's section, in list order, that makes up what the player lacks.
    static std::optional<AppData::StoreProduct> GetClosestProduct(int cost, CurrencyType type);

    UI::AnimationStyle AnimateStyle() const override { return UI::AnimationStyle::BottomSlide; }
    void OnScreenInit(const QStringList& parameters) override;

    void LoadScreen();
    void PopuplateData(int index);
    Q_INVOKABLE void OnBackClickEvent();

signals:
    void sectionFilled();

protected:
    void OnActivated() override;
    void OnDeactivated() override { categoryPanel->OnTabChanged.Remove(this); }

private:
    bool ShowsHardCurrency() const { return currencyType == CurrencyType::HARD; }
    bool ShowsSoftCurrency() const { return currencyType == CurrencyType::SOFT; }

    UI::TabRow* categoryPanel = nullptr;
    QQuickItem* productsParent = nullptr;
    QQmlComponent* productsPrefab = nullptr;
    CurrencyType currencyType = CurrencyType::HARD;
};

} // namespace Quillory::Screens::StoreScreen
