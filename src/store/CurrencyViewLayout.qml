import QtQuick
import Quillory.UI
import Quillory.Store

// Counts diamonds; with `hard: false`, stars.
CurrencyView {
    id: counter
    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    BalanceButton {
        id: button
        hard: counter.hard
        amount: counter.txtCurrency
        onClicked: counter.OnClickEvent()
    }
}
