/*
 * Runs the support form: choosing a category, checking the input, sending the message and
 * restoring it after a failure. Sending reads the fields into a Draft, posts it and clears the
 * form at once, so the callbacks carry the Draft as the one copy of the text. A failed call merges
 * it back into whatever the form holds by then. The chosen category is kept as an index into the
 * document's list and turned into the server's id when needed.
 */
#include "screens/support/SupportCanvas.h"

#include "core/GameManager.h"
#include "core/net/ClientServerManager.h"
#include "core/net/RestApi.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "screens/support/SupportCategoryView.h"
#include "ui/BackStackManager.h"
#include "ui/LoadingPanel.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageBoxScreen.h"
#include "ui/l10n/LocalizationManager.h"
#include "ui/util/SceneUtils.h"

namespace Quillory::Screens::Support {
namespace {

using MessageBox::MessageBoxScreen;
using SelectionPopup::SupportCategoryView;

// Used when the index points to no category, so that a message can be sent without choosing one.
constexpr int GENERAL_CATEGORY_ID = 1;

const std::vector<AppData::SupportCategory>& Categories()
{
    return GameManager::GetGameData().Document().screens.support.categories;
}

// Null for -1 and for an index past the end. The pointer leads into the game document, so use it
// at once and do not store it.
const AppData::SupportCategory* CategoryAt(int index)
{
    return index >= 0 && index < std::ssize(Categories()) ? &Categories()[size_t(index)] : nullptr;
}

QString TextOf(const QQuickItem* field)
{
    return field->property("text").toString();
}

// Looks for messages under "errors" in a reply that may have a good status. A reply that is not
// JSON counts as having none.
bool HasErrorMessages(const QString& reply)
{
    try {
        return !Json::Items(Json::Member(Json::Parse(reply), "errors"), "messages").empty();
    } catch (const Json::Error&) {
        return false;
    }
}

} // namespace

void SupportCanvas::OnScreenInit(const QStringList& parameters)
{
    CustomCanvasSceneObject::OnScreenInit(parameters);
    // Selecting the same index again renews its name and placeholder from the current document and
    // language.
    SelectCategory(selectedCategoryIndex);
    categoryPopup->SetActive(false);
}

int SupportCanvas::GetCategoryID(int index)
{
    const AppData::SupportCategory* category = CategoryAt(index);
    return category ? category->id : GENERAL_CATEGORY_ID;
}

QString SupportCanvas::GetPlaceholderText() const
{
    // The text key is built from the server's id, not the index: with nothing chosen the id is 1
    // and the key REPORT_1_TEXT.
    return Localized(QString("REPORT_%1_TEXT").arg(GetCategoryID(selectedCategoryIndex)));
}

void SupportCanvas::SelectCategory(int index)
{
    selectedCategoryIndex = index;
    txtCategory = CategoryAt(index) ? CategoryAt(index)->name : QString();
    inputFieldPlaceholder = GetPlaceholderText();
    placeholderColor = QColor::fromRgbF(1, 1, 1, index == NO_CATEGORY ? 0.5F : 1);
    emit categoryChanged();
}

void SupportCanvas::ShowSupportCategoriesClickEvent()
{
    Engine::Guarded([this] { PopulateCategories(); });
}

void SupportCanvas::PopulateCategories()
{
    Utils::RemoveAllChildren(categoryContainer);
    for (int index = 0; index < std::ssize(Categories()); ++index) {
        auto* row = Utils::Instantiate<SupportCategoryView>(categoryPrefab, categoryContainer);
        // The index travels as text; OnSelectCategory reads it back from the chosen toggle's
        // objectName.
        row->Init(&toggleGroup, QString::number(index), CategoryAt(index)->name,
                  index == selectedCategoryIndex);
        row->onTapped = [this] { OnSelectCategory(); };
    }
    categoryPopup->SetActive(true);
}

void SupportCanvas::OnSelectCategory()
{
    PlayClickSound();
    // Without an active toggle the former choice stays, and the popup closes all the same.
    if (const UI::Toggle* chosen = toggleGroup.ActiveToggle()) SelectCategory(chosen->objectName().toInt());
    categoryPopup->SetActive(false);
}

void SupportCanvas::OnCancelCateogyClick()
{
    PlayClickSound();
    categoryPopup->SetActive(false);
}

void SupportCanvas::ActivateSendButton()
{
    const Draft draft = ReadForm();
    // An item also counts as invisible in Qt Quick when a parent is hidden. The field is therefore
    // taken as left out on purpose only while the screen itself is active; otherwise the address
    // is checked.
    const bool isEmailHidden = IsActiveInHierarchy() && !inputFieldEmail->isVisible();
    QString complaint;
    EnableSend(draft.message.size() >= MINIMUM_CHARACTER_COUNT &&
               (isEmailHidden || Utils::IsEmailValid(draft.email, complaint)));
}

void SupportCanvas::EnableSend(bool value)
{
    // Signals a real change only, as exchange gives the former value.
    if (std::exchange(btnSend, value) != value) emit btnSendChanged();
}

void SupportCanvas::OnSendClickEvent()
{
    PlayClickSound();
    Engine::Guarded([this] {
        // Reading and sending come before clearing. Should Send throw, the two lines after it are
        // skipped and the player's text stays in the form.
        Send(ReadForm());
        FillForm({});
        EnableSend(false);
    });
}

void SupportCanvas::Send(const Draft& draft)
{
    // Without a signed-in user the message goes out with user id 0.
    const std::optional<UserProfile>& user = GameManager::GetGameData().User;
    const QString version = Device::DeviceInfo::ApplicationVersion();
    const InputParams body{.category_id = QString::number(GetCategoryID(draft.categoryIndex)),
                           .email = draft.email,
                           .user_id = user ? user->UserID : 0,
                           .message = draft.message,
                           .name = draft.name,
                           .infos = {version, version}};

    const auto onReply = [this, draft](const QString& reply, int status) {
        Log::Info(reply);
        // Whole division lets all of 200 to 299 through: 204 gives 2, while 404 gives 4. Even
        // then, error messages in the reply make it a failure.
        if (status / 100 == 2 && !HasErrorMessages(reply))
            return MessageBoxScreen::ShowDialogOK(Localized("SUPPORT_TITLE_SUCCESS"),
                                                  Localized("SUPPORT_REPORT_SUCCESS"));
        TellOfFailure(draft);
    };
    const auto onEnded = [this, draft](CallOutcome outcome) {
        // A delivered reply was for onReply to judge. For other outcomes the text goes back into
        // the form, and the message box is shown only when no network error is on screen already.
        if (outcome == CallOutcome::Delivered) return;
        // The client gives up on a 401 without a word.
        if (UI::LoadingPanel::Instance()->IsErrorNetworkShown())
            GiveBack(draft);
        else
            TellOfFailure(draft);
    };
    ClientServerManager::SendServerCall<QString>(
        this,
        {.Uri = RestApi::PostAPI_ReportSupport(), .Method = "POST", .BodyString = Json::Serialize(body)},
        onReply, onEnded);
}

void SupportCanvas::TellOfFailure(const Draft& unsent)
{
    GiveBack(unsent);
    MessageBoxScreen::ShowDialogOK(Localized("ERROR"), Localized("SUPPORT_REPORT_FAILED"));
}

/// The player may have begun another message since; nothing of that is lost either.
void SupportCanvas::GiveBack(const Draft& unsent)
{
    // What the player has entered since wins for name, email and category; the unsent values fill
    // the gaps.
    Draft draft = ReadForm();
    if (draft.name.isEmpty()) draft.name = unsent.name;
    if (draft.email.isEmpty()) draft.email = unsent.email;
    if (draft.categoryIndex == NO_CATEGORY) draft.categoryIndex = unsent.categoryIndex;
    // Both messages are kept, the unsent one first: "A" and "B" become "A", an empty line and "B".
    // Removing empty ones avoids stray blank lines, so "A" alone stays "A".
    QStringList messages{unsent.message, draft.message};
    messages.removeAll("");
    draft.message = messages.join("\n\n");
    FillForm(draft);
    // Sending had switched the button off and FillForm does not touch it, so it is worked out
    // anew.
    ActivateSendButton();
}

SupportCanvas::Draft SupportCanvas::ReadForm() const
{
    return {TextOf(inputFieldName), TextOf(inputFieldEmail), TextOf(inputFieldMessage),
            selectedCategoryIndex};
}

void SupportCanvas::FillForm(const Draft& draft)
{
    inputFieldName->setProperty("text", draft.name);
    inputFieldEmail->setProperty("text", draft.email);
    inputFieldMessage->setProperty("text", draft.message);
    // An empty Draft carries NO_CATEGORY, so filling the form with it also clears the choice.
    SelectCategory(draft.categoryIndex);
}

void SupportCanvas::OnCloseClicked()
{
    PlayClickSound();
    Engine::Guarded([] { UI::BackStackManager::Instance()->PopScene(); });
}

} // namespace Quillory::Screens::Support
