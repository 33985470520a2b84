#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <future>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "Engine/core/Event.h"
#include "Engine/platform/CloudFile.h"

namespace engine {

// The stand-in for the platform's cloud-save service: named string and bool variables that a load
// merges with the copy kept in the cloud and a save uploads. The "cloud" is one file in a folder of
// its own. Answers never come within the frame of the request: each arrives at the service's
// per-frame update, a set number of frames later, as a load-complete or save-complete notice.
//
// Variables are latest-wins: a value set here since the last load or upload is newer than the
// cloud's, so it survives a load and an upload sends it; any other value takes the cloud's on a load
// and leaves the cloud's alone on an upload (so an upload after a failed load cannot wipe the
// cloud copy with this device's defaults). Called on the game thread only; the file work of a
// request (an upload's write, a load's read) runs on a worker from the request on, behind the file
// work of every earlier request, and its answer waits for it: a load sees exactly the uploads asked
// for before it.
class CloudSaveService {
public:
    static constexpr const char* FILE_NAME = "cloud.json";
    static constexpr const char* DEFAULT_FOLDER = "cloud";
    static constexpr const char* DEFAULT_PLAYER_ID = "local-player";
    // A cloud file larger than this is refused unread: it holds one Base64 save and a flag.
    static constexpr std::size_t MAX_FILE_BYTES = 64u * 1024u * 1024u;
    // A cloud file that cannot be read is copied to its name with this ending before an upload
    // replaces it (engine::KeptAside keeps the last few).
    static constexpr const char* UNREADABLE_SUFFIX = ".bad";

    // The service of the process.
    static CloudSaveService& Get();

    // Where the cloud file lives; by default the folder DEFAULT_FOLDER in the persistent data folder.
    void SetFolder(std::filesystem::path folder);
    std::filesystem::path Folder() const;
    void SetPlayerId(std::string id) { playerId = std::move(id); }
    const std::string& PlayerId() const { return playerId; }

    // Signs the player in (a signed-in-changed notice, at once) and starts the service's own first
    // load. Later calls do nothing.
    void Start();
    bool IsStarted() const { return started; }
    bool IsSignedIn() const { return signedIn; }

    // A variable must be declared before it is read or written; declaring it again keeps its value.
    void DeclareString(const std::string& name, std::string defaultValue);
    void DeclareBool(const std::string& name, bool defaultValue);
    // Reading or writing an undeclared variable, or one of the other kind, throws std::logic_error.
    const std::string& GetString(const std::string& name) const;
    bool GetBool(const std::string& name) const;
    void SetString(const std::string& name, std::string value);
    void SetBool(const std::string& name, bool value);

    // Starts a load; OnLoadComplete answers it.
    void Load();
    // Starts an upload of the variables' values as they are now; OnSaveComplete answers it.
    void Save();

    // Delivers the answers that are due, in the order of their requests. frame is the application's
    // frame count; the host component calls this once a frame.
    void Update(std::int64_t frame);

    Event<bool> OnLoadComplete;
    Event<bool> OnSaveComplete;
    Event<bool> OnSignedInChanged;

    // For tests and for trying the game offline: failing answers, slower answers (at least 1 frame),
    // and answers held back until released.
    void SetLoadsFail(bool fail) { loadsFail = fail; }
    void SetSavesFail(bool fail) { savesFail = fail; }
    void SetAnswerDelayFrames(int frames);
    void SetHoldAnswers(bool hold) { holdAnswers = hold; }
    std::size_t PendingCount() const { return pending.size(); }

    // Back to a new, unstarted service with no variables, subscribers, answers or settings.
    void Reset();

private:
    using Value = std::variant<std::string, bool>;
    struct Variable {
        Value value;
        // Local writes count up; syncedRevision is the last one the cloud has seen or overruled.
        std::uint64_t revision = 0;
        std::uint64_t syncedRevision = 0;
    };
    struct Upload {
        std::string name;
        Value value;
        std::uint64_t revision;
        // Set here since the last load or upload; an unchanged value never overwrites the cloud's.
        bool changed;
    };
    struct Request {
        bool isLoad;
        std::int64_t dueFrame;
        // For an upload: the values at the time of the request, and their write on a worker
        // (none when uploads are set to fail).
        std::deque<Upload> snapshot;
        std::shared_future<bool> upload;
        // For a load: what the cloud held at its turn (empty without a file), or none when the
        // file could not be read.
        std::shared_future<std::optional<CloudFile>> read;
    };

    void Declare(const std::string& name, Value defaultValue);
    Variable& Find(const std::string& name);
    const Variable& Find(const std::string& name) const;
    void Queue(Request request);
    bool AnswerLoad(const Request& request);
    // Starts work on a worker once the file work of every earlier request has finished.
    template <typename Work>
    auto AfterEarlierFileWork(Work work);
    static std::optional<CloudFile> ReadCloud(const std::filesystem::path& file);
    // Merges the values into what the cloud holds and writes the file: the whole upload, run on a
    // worker so that reading, writing and syncing a large file never stalls a frame.
    static bool WriteUpload(const std::filesystem::path& target, const std::deque<Upload>& snapshot);
    // Marks the uploaded values as seen by the cloud once their write succeeded.
    void FinishUpload(const Request& request, bool success);

    std::filesystem::path folder;
    std::string playerId = DEFAULT_PLAYER_ID;
    std::map<std::string, Variable> variables;
    std::deque<Request> pending;
    // Waits for the file work of the latest request; empty before the first.
    std::function<void()> waitForLastFileWork;
    bool started = false;
    bool signedIn = false;
    bool loadsFail = false;
    bool savesFail = false;
    bool holdAnswers = false;
    int answerDelayFrames = 1;
};

}  // namespace engine
