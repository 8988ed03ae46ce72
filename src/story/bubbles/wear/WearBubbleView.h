#pragma once

#include "platform/device/Json.h"
#include "story/bubbles/AbstractBubbleView.h"
#include "story/bubbles/TextTypewriterEffect.h"
#include "ui/assets/PictureSlot.h"

namespace Quillory::Story {

/// The outfit picker: the player dresses the character one category after the other.
class WearBubbleView : public Quillory::Story::AbstractBubbleView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillory::Helpers::PictureSlot* image MEMBER image CONSTANT)
    Q_PROPERTY(TypeWriter::TextTypewriterEffect* typeWriterEffect MEMBER typeWriterEffect REQUIRED)
    Q_PROPERTY(QString txtCount MEMBER txtCount NOTIFY changed)
    Q_PROPERTY(bool arrowLeft READ HasPrevious NOTIFY changed)
    Q_PROPERTY(bool arrowRight READ HasNext NOTIFY changed)
    Q_PROPERTY(bool costObj MEMBER costObj NOTIFY changed)
    Q_PROPERTY(QString txtCost MEMBER txtCost NOTIFY changed)
    Q_PROPERTY(bool isCostHard MEMBER isCostHard NOTIFY changed)
    Q_PROPERTY(bool isConfirming MEMBER isConfirming NOTIFY changed)

public:
    BubbleType GetBubbleType() const override { return BubbleType::ChoicesWear; }
    Engine::Task Show(StoryStep state) override;
    void OnStoryLeft() override { visit.reset(); }

    Q_INVOKABLE void OnNextClickEvent() { Browse(1); }
    Q_INVOKABLE void OnPreviousClickEvent() { Browse(-1); }
    Q_INVOKABLE void OnConfirmClickEvent();

signals:
    void changed();

protected:
    void OnHidden() override;

private:
    using Item = StoryViewState::ChoiceWearItem;

    bool IsOutfitComplete() const { return selectedIds.size() == wearChoices.size(); }
    /// The category being chosen: the first without a pick.
    const StoryViewState::ChoiceWear& Category() const { return wearChoices[selectedIds.size()]; }
    bool HasItem(int offset) const;
    bool HasPrevious() const { return HasItem(-1); }
    bool HasNext() const { return HasItem(1); }

    /// Moves on from a step that offers nothing to wear.
    void PassOver();
    void ShowChoice();
    void ShowChoiceItem();
    /// The picks so far with the layer at `url` on top.
    Engine::Sprite GetMergedSprite(const QString& url) const;
    void Browse(int offset);

    void Confirm();
    void Unlock(const Item& item);
    void SaveCurrentSelectedAndMoveForward();
    void StorePicks();
    void HandOver();
    /// A request that gets no reply ends the confirmation.
    void Put(const QString& address, const Json::Value& body, std::function<void(int status)> onReply);
    void SetConfirming(bool value);

    PictureSlot* image = new PictureSlot(this);
    TextTypewriterEffect* typeWriterEffect = nullptr;
    QString txtCount;
    bool costObj = false;
    QString txtCost;
    bool isCostHard = false;
    /// From a press of the confirm button until it has gone through or failed.
    bool isConfirming = false;

    /// The step's categories that have items.
    std::vector<StoryViewState::ChoiceWear> wearChoices;
    int currentIndex = 0;
    std::vector<int> selectedIds;
    QStringList selectedUrls;
    /// Owns whatever the step waits for, so that nothing moves once the step or the story is over.
    std::unique_ptr<QObject> visit;
};

} // namespace Quillory::Story
