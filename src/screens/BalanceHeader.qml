import QtQuick
import Quillory.Screens
import Quillory.UI

PageHeader {
    id: header

    required property BalancePage page

    BalanceButton {
        hard: false
        amount: header.page.txtSoftCurrency
        onClicked: header.page.OnSoftCurrencyClickEvent()
    }
    BalanceButton {
        amount: header.page.txtHardCurrency
        onClicked: header.page.OnHardCurrencyClickEvent()
    }
}
