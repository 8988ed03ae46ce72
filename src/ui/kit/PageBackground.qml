import QtQuick
import Quillory.UI

// The ground of a full page. Put the page's content in a SafeArea inside it.
Rectangle {
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.pageGlow }
        GradientStop { position: 0.4; color: Theme.page }
    }

    InputShield {}
}
