import QtQuick
import QtQuick.Layouts
import Quillory.Platform
import Quillory.UI
import Quillory.Store

StoreScreen {
    id: store
    anchors.fill: parent
    categoryPanel: tabs
    productsParent: packs
    productsPrefab: Component { ProductItemLayout {} }
    onSectionFilled: shelf.contentY = 0

    PageBackground {
        SafeArea {
            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                PageHeader {
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.headerHeight
                    hasBackButton: true
                    titleKey: "STORE"
                    onBack: store.OnBackClickEvent()

                    CurrencyViewLayout {
                        objectName: "hardCurrency"
                        active: store.hardCurrency
                    }
                    CurrencyViewLayout {
                        objectName: "softCurrency"
                        hard: false
                        active: store.softCurrency
                    }
                }
                TabRowLayout {
                    id: tabs
                    Layout.fillWidth: true
                }
                ScrollColumn {
                    id: shelf
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    sidePadding: Theme.margin
                    topPadding: Theme.radius
                    bottomPadding: Theme.margin
                    spacing: Theme.radius

                    Label {
                        width: parent.width
                        visible: store.hardCurrency || store.softCurrency
                        textKey: store.softCurrency ? "STORE_STARS_TEXT" : "STORE_DIAMONDS_TEXT"
                        color: Theme.textMuted
                        font.pixelSize: Theme.textSmall + 2
                    }
                    TileGrid { id: packs }
                }
            }
        }
    }
}
