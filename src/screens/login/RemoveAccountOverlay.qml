import QtQuick
import Quillory.UI

// Hides what is left of the game between the removal of the account and the end of the application.
PageBackground {
    objectName: "RemoveAccountOverlay-Canvas"
    z: Theme.orderOverlay
}
