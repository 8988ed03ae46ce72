#pragma once

#include "platform/engine/Behaviour.h"
#include "store/CurrencyType.h"

namespace Quillory {

/// A counter: it shows a balance and opens the store at that currency.
class CurrencyView : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// Diamonds, or else stars.
    Q_PROPERTY(bool hard READ IsHard WRITE SetHard NOTIFY currencyChanged)
    Q_PROPERTY(QString txtCurrency MEMBER txtCurrency NOTIFY balanceChanged)

public:
    bool IsHard() const { return currencyType == CurrencyType::HARD; }
    void SetHard(bool value);

    void HandleOnCurrencyUpdated();
    Q_INVOKABLE void OnClickEvent();

signals:
    void currencyChanged();
    void balanceChanged();

protected:
    void OnCreated() override;
    void OnActivated() override { HandleOnCurrencyUpdated(); }

private:
    CurrencyType currencyType = CurrencyType::HARD;
    QString txtCurrency = "0";
};

} // namespace Quillory
