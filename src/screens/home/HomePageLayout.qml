import QtQuick
import Quillory.Platform
import Quillory.UI
import Quillory.Store
import Quillory.Screens

HomePageCanvas {
    id: home

    // What the tab bar covers.
    property real topInset: 0
    property real bottomInset: 0

    anchors.fill: parent
    allContentContainer: sections.container
    carousel: Component { HomeRowSection { itemPrefab: Component { CarouselWidgetLayout {} } } }
    categories: Component { HomeRowSection { itemPrefab: Component { CategoryWidgetLayout {} } } }
    cards: Component { HomeRowSection { itemPrefab: Component { CardWidgetLayout {} } } }
    ranking: Component { HomeFlowSection { itemPrefab: Component { RankWidgetLayout {} } } }
    panel: Component { HomeFlowSection { itemPrefab: Component { PanelWidgetLayout {} } } }
    thumbs: Component { HomeRowSection { itemPrefab: Component { ThumbWidgetLayout {} } } }
    covers: Component { HomeFlowSection { itemPrefab: Component { CoverWidgetLayout {} } } }

    PageBackground {
        SafeArea {
            PageHeader {
                id: header
                y: home.topInset
                title: "Quillory"

                CurrencyViewLayout { hard: false }
                CurrencyViewLayout {}
            }
            ScrollColumn {
                id: sections
                anchors.fill: parent
                anchors.topMargin: header.y + header.height
                anchors.bottomMargin: home.bottomInset
                spacing: Theme.radiusLarge
                bottomPadding: Theme.radiusLarge
            }
        }
    }
}
