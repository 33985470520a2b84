#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/audio/AudioSource.h"
#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Routine.h"
#include "Engine/core/RoutineHandle.h"
#include "Engine/core/Task.h"
#include "Engine/core/TaskCompletionSource.h"
#include "Engine/ui/RichTextLabel.h"
#include "Source/dialogs/CharacterDialog.h"
#include "Source/dialogs/CharacterDialogKey.h"
#include "Source/dialogs/CharacterDialogList.h"
#include "Source/dialogs/DialogCharacterData.h"
#include "Source/ui/widgets/MButton.h"

// Plays one dialog on the dialog panel: shows the speaker, types each line out on real time,
// waits for an answer and runs its action; at the end it records the dialog as seen and tells
// its listeners.
//
// The panel is an object of its own (usually a child of the controller's), active exactly while a
// dialog plays; the controller's object stays active so that its routines keep running.
class DialogController : public engine::Component {
public:
    // Real seconds per typed letter.
    static constexpr float LETTER_INTERVAL_SEC = 0.05f;

    // Raised when a dialog has been played to its end.
    engine::Event<CharacterDialogKey> OnDialogSeen;

    engine::Ref<MButton> primaryButton;
    engine::Ref<MButton> secondaryButton;
    engine::Ref<engine::RichTextLabel> dialogText;
    std::vector<DialogCharacterData> characterData;
    // The background music, stopped while a dialog plays.
    engine::Ref<engine::AudioSource> mainMusicSource;
    engine::Ref<engine::GameObject> panel;
    // The answer the current line waits for: true for the primary one.
    std::optional<engine::TaskCompletionSource<bool>> taskCompletionSource;

    void MaybeShowDialog(CharacterDialogKey dialogKey, bool forceShow);
    // Plays the dialog unless forceShow is false and it was seen already or another one plays. A
    // forced dialog over another one stops that one, which plays again from its start afterwards
    // (unless it was forced itself, or seen meanwhile).
    void MaybeShowDialog(const CharacterDialogList& dialog, bool forceShow);
    // Presents one line: completes once it is typed out and its answer buttons are shown.
    engine::Task<void> ShowDialog(const CharacterDialog& dialog);

    bool IsPanelActive() const;
    // The dialog playing now, if any.
    std::optional<CharacterDialogKey> GetPlayingDialog() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine DialogRoutine(CharacterDialogList dialog);
    engine::Routine TypeLine(CharacterDialog line, engine::TaskCompletionSource<void> done);
    void Answer(bool primary);
    void SetPanelActive(bool active);
    void ReplayInterrupted();

    engine::RoutineHandle dialogRoutine;
    engine::RoutineHandle typingRoutine;
    std::optional<CharacterDialogList> playing;
    bool playingForced = false;
    std::optional<CharacterDialogList> interrupted;
    // Counts the stores installed, so a dialog can tell that its game was replaced while it played.
    std::uint64_t storeInstalls = 0;
    engine::EventToken storeChangedToken = 0;
};
