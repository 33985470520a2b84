/*
 * Covers input scripts from text to replay: the parser's exact error messages, the refusal of an
 * unreadable path, and the playback of events through the global Input state. A script is parsed
 * first, handed to a ScriptedInput, and then applied one frame at a time after Input::BeginFrame.
 * Because Input is shared by the whole process, the replay test resets it before and after.
 */
#include "Engine/input/InputScript.h"

#include <gtest/gtest.h>

#include "Engine/core/Input.h"
#include "Engine/input/ScriptedInput.h"

namespace engine::input {
namespace {

TEST(InputScript, RefusesMalformedLinesNamingTheLine) {
    struct Case { const char* text; const char* error; };
    const Case cases[] = {
        {"10 down 5", "line 1: 'down' needs X and Y"},
        {"# a comment\n\n10 hop 1 2", "line 3: unknown event 'hop'"},
        {"ten down 1 2", "line 1: the frame must be a whole number of at least 0, not 'ten'"},
        {"-1 move 1 2", "line 1: the frame must be a whole number of at least 0, not '-1'"},
        {"3 move 1 nan", "line 1: X and Y must be numbers, not '1 nan'"},
        {"3 move 1 2 3", "line 1: 'move' needs X and Y"},
        {"3 key", "line 1: 'key' needs one key name"},
        {"3 wheel up", "line 1: 'wheel' needs one number DY"},
        {"7", "line 1: expected 'FRAME down|up|move X Y', 'FRAME key NAME' or 'FRAME wheel DY'"},
    };
    for (const Case& c : cases) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, script, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        // A refused text leaves no events behind, not even part of a script.
        EXPECT_TRUE(script.Events().empty());
    }
}

TEST(InputScript, LoadRefusesAMissingFile) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(InputScript::Load("/nonexistent/taps.txt", script, error));
    EXPECT_EQ(error, "cannot read input script '/nonexistent/taps.txt'");
}

// The script reads points from the top-left; the game's input is from the lower-left.
TEST(ScriptedInput, ReplaysEventsAtTheirFramesFromTheLowerLeft) {
    Input::Reset();
    InputScript script;
    std::string error;
    // The line for frame 5 comes first on purpose: events are played by frame number, not by their
    // order in the text.
    ASSERT_TRUE(InputScript::Parse("5 up 100 50\r\n2 down 100 20\n2 key Escape\n3 wheel -1.5\n4 move 10 700", script, error))
        << error;
    ScriptedInput replay(script);

    // BeginFrame has to come first, since it ends the down, up and scroll values of the previous
    // frame before new events set theirs. The 720 is the screen height used to flip Y.
    const auto frame = [&](std::int64_t n) {
        Input::BeginFrame();
        replay.ApplyFrame(n, 720);
    };
    frame(1);
    EXPECT_FALSE(Input::IsPrimaryPointerPressed());
    frame(2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Y is flipped against the height: 720 - 20 = 700, and in frame 4 likewise 720 - 700 = 20.
    EXPECT_EQ(Input::GetPointerPosition(), glm::vec2(100, 700));
    EXPECT_TRUE(Input::GetKeyDown(Input::KEY_ESCAPE));
    frame(3);
    // The button stays held between its down and up events, but the down edge lasts for one frame.
    EXPECT_TRUE(Input::IsPrimaryPointerPressed());
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyUp(Input::KEY_ESCAPE)) << "a scripted key is let go the frame after";
    EXPECT_FALSE(Input::GetKey(Input::KEY_ESCAPE));
    EXPECT_EQ(Input::GetScrollDelta(), glm::vec2(0, -1.5f));
    frame(4);
    // Scrolling does not carry over, so a frame without a wheel event reads zero.
    EXPECT_EQ(Input::GetScrollDelta(), glm::vec2(0));
    EXPECT_EQ(Input::GetPointerPosition(), glm::vec2(10, 20));
    frame(5);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::IsPrimaryPointerPressed());
    EXPECT_TRUE(replay.IsFinished());
    Input::Reset();
}

}  // namespace
}  // namespace engine::input
