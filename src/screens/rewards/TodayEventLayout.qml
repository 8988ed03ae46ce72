import QtQuick
import Quillory.Screens
import Quillory.UI

TodayEventScreen {
    id: rewards

    property alias topInset: frame.topInset
    property alias bottomInset: frame.bottomInset

    anchors.fill: parent
    giftsContainer: gifts.container
    giftPrefab: Component { RewardGiftLayout {} }
    eventContainer: cards
    eventPrefab: Component { TodayEventItemLayout {} }

    TabPageFrame {
        id: frame
        page: rewards
        titleKey: "REWARDS"

        ScrollColumn {
            anchors.fill: parent
            bottomPadding: Theme.margin
            spacing: Theme.radius

            Heading {
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                visible: rewards.giftsPanel
                text: rewards.txtGiftTitle
                font.pixelSize: Theme.textLarge + 4
            }
            ScrollRow {
                id: gifts
                width: parent.width
                visible: rewards.giftsPanel
                spacing: 20
            }
            Column {
                id: cards
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                topPadding: Theme.gapSmall
                spacing: Theme.radius
            }
        }
    }
}
