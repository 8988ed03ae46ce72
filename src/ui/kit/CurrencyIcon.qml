import QtQuick
import Quillory.Platform

// A blue diamond for hard currency, a gold star for soft.
SpriteItem {
    property bool hard: true
    property real size: 44

    implicitWidth: size
    implicitHeight: size
    fillMode: SpriteItem.Fit
    art: hard ? "Icons/diamond" : "Icons/star"
}
