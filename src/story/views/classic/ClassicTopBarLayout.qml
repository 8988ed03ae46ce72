import QtQuick
import Quillory.Store
import Quillory.Story
import Quillory.UI

ClassicTopBarView {
    id: bar
    width: parent.width
    height: Theme.headerHeight
    softCurrencyContainer: stars
    hardCurrencyContainer: diamonds

    IconButton {
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        iconName: "arrow_back"
        textKey: "BACK"
        color: Theme.glass
        onClicked: bar.OnBackClickEvent()
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.radius
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gapSmall

        CurrencyViewLayout {
            id: stars
            hard: false
        }
        CurrencyViewLayout { id: diamonds }
    }
}
