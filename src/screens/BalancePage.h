#pragma once

#include "ui/CustomCanvasSceneObject.h"

namespace Quillory::Screens {

/// The base of the rewards page and the library: a page of the tab bar that is built from the sign-in
/// document and shows both balances.
class BalancePage : public Quillory::UI::CustomCanvasSceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It is the base of the rewards page and the library")
    Q_PROPERTY(QString txtHardCurrency MEMBER txtHardCurrency NOTIFY balancesChanged)
    Q_PROPERTY(QString txtSoftCurrency MEMBER txtSoftCurrency NOTIFY balancesChanged)

public:
    UI::AnimationStyle AnimateStyle() const override { return UI::AnimationStyle::AutoSlide; }
    bool HasBottomBar() const override { return true; }
    void OnScreenInit(const QStringList& parameters) override;
    void OnBackKey() override;

    /// Builds the page anew. A hidden page waits until it is shown, so that its pictures do not slow a
    /// launch.
    void LoadScreen();
    void HandleCurrencyUpdate();

    Q_INVOKABLE void OnHardCurrencyClickEvent();
    Q_INVOKABLE void OnSoftCurrencyClickEvent();

signals:
    void balancesChanged();

protected:
    void OnCreated() override;
    void OnActivated() override;
    virtual void Build() = 0;

private:
    QString txtHardCurrency, txtSoftCurrency;
    bool isStale = false;
};

} // namespace Quillory::Screens
