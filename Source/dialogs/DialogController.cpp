/*
 * Plays a conversation line by line on the dialog panel. MaybeShowDialog decides whether a dialog
 * may start and runs DialogRoutine, which for each line starts TypeLine through ShowDialog, waits
 * until the text and buttons are up, and then waits for Answer. The buttons reach Answer through
 * the handlers set in Awake, and taskCompletionSource carries the choice back to the waiting
 * routine. One dialog plays at a time; a forced one can push an unforced one aside, which is kept
 * in interrupted and replayed from its first line afterwards.
 */
#include "Source/dialogs/DialogController.h"

#include <exception>
#include <string>
#include <utility>

#include <spdlog/spdlog.h>

#include "Engine/core/ExceptionText.h"
#include "Engine/core/Input.h"
#include "Engine/core/Time.h"
#include "Engine/core/Waits.h"
#include "Source/core/AudioConfig.h"
#include "Source/core/AudioManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/dialogs/CharacterDialogs.h"
#include "Source/lib/Vibro/MobileAchievements.h"
#include "Source/lib/Vibro/Steam.h"

namespace {

void SetShown(const engine::Ref<MButton>& button, bool shown)
{
    if (MButton* live = button.Get()) live->GetGameObject()->SetActive(shown);
}

}  // namespace

void DialogController::Awake()
{
    // The handlers hold this reference and resolve it on each call, so they do nothing once the
    // controller is gone.
    const engine::Ref<DialogController> self(this);
    if (MButton* button = primaryButton.Get()) {
        // Earlier subscribers are dropped, so one press gives one answer.
        button->onClick.Clear();
        button->onClick.Subscribe([self] {
            if (DialogController* controller = self.Get()) controller->Answer(true);
        });
    }
    if (MButton* button = secondaryButton.Get()) {
        button->onClick.Clear();
        button->onClick.Subscribe([self] {
            if (DialogController* controller = self.Get()) controller->Answer(false);
        });
    }
    // DialogRoutine compares this count before and after a dialog to learn whether the game was
    // replaced meanwhile.
    storeChangedToken = GlobalDataStore::OnDataStoreChanged.Subscribe([self] {
        if (DialogController* controller = self.Get()) ++controller->storeInstalls;
    });
}

// The event is static and outlives the controller; without this, each scene reload would leave a
// handler behind.
void DialogController::OnDestroy() { GlobalDataStore::OnDataStoreChanged.Unsubscribe(storeChangedToken); }

void DialogController::MaybeShowDialog(CharacterDialogKey dialogKey, bool forceShow)
{
    MaybeShowDialog(CharacterDialogs::Get(dialogKey), forceShow);
}

// An unforced dialog starts only when it has not been seen, the panel is hidden and no other
// dialog plays. A forced one skips all three conditions.
void DialogController::MaybeShowDialog(const CharacterDialogList& dialog, bool forceShow)
{
    const bool anotherPlays = IsPanelActive() || GetPlayingDialog().has_value();
    if (!forceShow && (GlobalDataStore::ds.seenDialogs.count(dialog.dialogKey) > 0 || anotherPlays)) return;
    if (playing && dialogRoutine.IsRunning()) {
        // Only a forced dialog gets here. The one it replaces is stopped outright rather than left
        // waiting for an answer its buttons can no longer give.
        if (!playingForced && playing->dialogKey != dialog.dialogKey) interrupted = std::move(playing);
        // Typing runs as a routine of its own, so it is stopped as well; otherwise the old line
        // would go on writing into the label of the new one.
        dialogRoutine.Stop();
        typingRoutine.Stop();
        taskCompletionSource.reset();
    }
    playing = dialog;
    playingForced = forceShow;
    // The routine takes its list by value, so it does not depend on the caller's object once it
    // has been suspended.
    dialogRoutine = StartRoutine(DialogRoutine(dialog));
}

// The task completes when the line is fully shown with its buttons, not when it is answered. It is
// fetched before the source is moved into the routine.
engine::Task<void> DialogController::ShowDialog(const CharacterDialog& dialog)
{
    engine::TaskCompletionSource<void> done;
    engine::Task<void> shown = done.GetTask();
    typingRoutine = StartRoutine(TypeLine(dialog, std::move(done)));
    return shown;
}

bool DialogController::IsPanelActive() const
{
    const engine::GameObject* shown = panel.Get();
    return shown && shown->IsActiveSelf();
}

std::optional<CharacterDialogKey> DialogController::GetPlayingDialog() const
{
    if (!playing || !dialogRoutine.IsRunning()) return std::nullopt;
    return playing->dialogKey;
}

engine::Routine DialogController::DialogRoutine(CharacterDialogList dialog)
{
    const std::uint64_t installsAtStart = storeInstalls;
    if (engine::AudioSource* music = mainMusicSource.Get()) music->Stop();
    SetPanelActive(true);

    try {
        for (const CharacterDialog& line : dialog.dialogs) {
            // Ready before the line shows its buttons, so no click can fall between the two.
            engine::TaskCompletionSource<bool> answer;
            taskCompletionSource = answer;
            co_await ShowDialog(line);
            const bool primary = co_await answer.GetTask();
            // Cleared before the response runs, so a click during the response has nothing to
            // answer.
            taskCompletionSource.reset();
            if (primary) {
                if (line.onPrimaryResponse) line.onPrimaryResponse();
            } else if (line.onSecondaryResponse) {
                line.onSecondaryResponse();
            }
        }
    } catch (...) {
        // The dialog ends unseen; its panel must not stay up with buttons that answer nothing.
        spdlog::error("Dialog {0} ended by an exception: {1}", static_cast<int>(dialog.dialogKey),
                      engine::ExceptionText(std::current_exception()));
        taskCompletionSource.reset();
        playing.reset();
        SetPanelActive(false);
        if (engine::AudioSource* music = mainMusicSource.Get()) music->Play();
        co_return;
    }

    SetPanelActive(false);
    // An answer that replaced the game (the new game after the jester) leaves a fresh store that
    // has seen nothing: the dialog belongs to the game it was played in.
    if (storeInstalls == installsAtStart) GlobalDataStore::ds.seenDialogs.insert(dialog.dialogKey);
    // With the panel hidden and playing empty, a listener of OnDialogSeen can start another dialog
    // without being refused because of this one.
    playing.reset();
    OnDialogSeen.Invoke(dialog.dialogKey);
    try {
        Steam::CheckAchievementProgress();
        MobileAchievements::CheckAchievementProgress();
    } catch (...) {
        // Logged and dropped, so the music and an interrupted dialog still come back.
        spdlog::error("Failure checking achievements: {0}", engine::ExceptionText(std::current_exception()));
    }
    if (engine::AudioSource* music = mainMusicSource.Get()) music->Play();
    ReplayInterrupted();
}

engine::Routine DialogController::TypeLine(CharacterDialog line, engine::TaskCompletionSource<void> done)
{
    SetShown(primaryButton, false);
    SetShown(secondaryButton, false);
    for (const DialogCharacterData& entry : characterData)
        if (engine::GameObject* speaker = entry.characterObj.Get())
            speaker->SetActive(entry.character == line.character);

    engine::RichTextLabel* label = dialogText.Get();
    std::string text = line.text ? line.text() : std::string();
    if (label) {
        label->SetText(text);
        label->SetMaxVisibleCharacters(0);
    }
    // The text's layout exists from the next frame on.
    co_await engine::WaitForNextFrame();

    // Fetched again because the label may have gone during the wait. Its character count sets the
    // pace; the string's size counts bytes and serves only when there is no label or it reports
    // zero.
    label = dialogText.Get();
    int charCount = label ? label->GetCharacterCount() : 0;
    if (charCount == 0) charCount = static_cast<int>(text.size());
    for (int i = 1; i <= charCount; ++i) {
        // A language chosen while the line types (the saved one is applied as the game starts)
        // shows at once, from the letter reached.
        if (std::string now = line.text ? line.text() : std::string(); now != text) {
            text = std::move(now);
            label = dialogText.Get();
            if (label) label->SetText(text);
            // If the new text is shorter, the loop simply ends: at letter 30 with 20 characters
            // now, the next step is past the end and the whole text is shown.
            charCount = label ? label->GetCharacterCount() : static_cast<int>(text.size());
        }
        if (label) label->SetMaxVisibleCharacters(i);
        if (AudioManager* audio = AudioManager::instance.Get()) {
            AudioConfig letter;
            letter.audioClip = audio->audioClips.dialogTextLetterSound;
            letter.twoD = true;
            AudioManager::PlaySound(letter, GetGameObject());
        }
        // Real time, so a line types out while the game is paused; a press shows the whole line.
        const double letterShown = engine::Time::UnscaledTimeSinceStartAsDouble();
        bool pressed = false;
        while (engine::Time::UnscaledTimeSinceStartAsDouble() - letterShown < LETTER_INTERVAL_SEC) {
            if (engine::Input::IsPrimaryPointerPressed()) {
                pressed = true;
                break;
            }
            co_await engine::WaitForNextFrame();
        }
        if (pressed) break;
    }
    // Needed after a press: stopping at letter 5 of 40 would otherwise leave 35 hidden.
    if (label) label->SetMaxVisibleCharacters(charCount);

    if (MButton* button = primaryButton.Get()) button->SetText(line.primaryResponse.GetLocalizedString());
    SetShown(primaryButton, true);
    if (MButton* button = secondaryButton.Get())
        button->SetText(line.secondaryResponse ? line.secondaryResponse->GetLocalizedString() : std::string());
    SetShown(secondaryButton, line.secondaryResponse.has_value());
    // Comes last, so the waiting dialog continues only with both buttons set up.
    done.SetResult();
}

void DialogController::Answer(bool primary)
{
    // Empty while no line waits for a choice; a click then has no effect.
    if (taskCompletionSource) taskCompletionSource->SetResult(primary);
}

void DialogController::SetPanelActive(bool active)
{
    if (engine::GameObject* shown = panel.Get()) shown->SetActive(active);
}

void DialogController::ReplayInterrupted()
{
    if (!interrupted) return;
    // Moved out first, because MaybeShowDialog takes a reference and may itself fill interrupted.
    // Being unforced, the replay is skipped if the dialog has been seen by now.
    CharacterDialogList again = std::move(*interrupted);
    interrupted.reset();
    MaybeShowDialog(again, false);
}
