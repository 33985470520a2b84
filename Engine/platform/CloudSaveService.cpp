/*
 * Keeps named variables in memory and syncs them with one JSON file. Load and Save start file work
 * on a worker and queue a request; Update later takes due requests from the front, collects the
 * worker's result and notifies subscribers. Workers use only values copied at request time, so the
 * variables are touched on the calling thread alone. Two revision counters per variable settle
 * conflicts: while they differ, the local value is sent by uploads and left alone by loads.
 */
#include "Engine/platform/CloudSaveService.h"

#include <algorithm>
#include <exception>
#include <future>
#include <set>
#include <stdexcept>
#include <utility>

#include <spdlog/spdlog.h>

#include "Engine/core/Application.h"
#include "Engine/io/AtomicFile.h"
#include "Engine/io/Files.h"
#include "Engine/io/KeptAside.h"
#include "Engine/io/PersistentData.h"
#include "Engine/platform/CloudFile.h"

namespace engine {

namespace {

// Without an application the count is 0, so requests fall due at frame answerDelayFrames.
std::int64_t CurrentFrame() {
    Application* app = Application::TryCurrent();
    return app ? app->GetClock().FrameCount() : 0;
}

// What the cloud holds now, as the base of an upload. A file that cannot be read is kept aside
// before the upload replaces it, so a copy this run could not understand is never lost to it.
CloudFile ReadStored(const std::filesystem::path& file) {
    try {
        const auto text = Files::ReadText(file, CloudSaveService::MAX_FILE_BYTES);
        if (!text) return {};
        return CloudFile::Parse(*text);
    } catch (const std::exception& error) {
        spdlog::warn("The cloud file is unreadable and will be replaced: {}", error.what());
        if (const auto aside = KeptAside::Keep(file, CloudSaveService::UNREADABLE_SUFFIX))
            spdlog::warn("The unreadable cloud file was kept as {}", aside->string());
        // An empty base lets the upload go ahead; ReadCloud, by contrast, reports the same failure
        // to its caller.
        return {};
    }
}

}  // namespace

CloudSaveService& CloudSaveService::Get() {
    static CloudSaveService service;
    return service;
}

void CloudSaveService::SetFolder(std::filesystem::path value) { folder = std::move(value); }

std::filesystem::path CloudSaveService::Folder() const {
    return folder.empty() ? PersistentData::Path() / DEFAULT_FOLDER : folder;
}

void CloudSaveService::Start() {
    if (started) return;
    // Set before the notice, so a handler that calls Start again returns at once.
    started = true;
    signedIn = true;
    OnSignedInChanged.Invoke(true);
    Load();
}

void CloudSaveService::Declare(const std::string& name, Value defaultValue) {
    // A new variable starts with both revisions at 0 and so counts as unchanged: a load may
    // replace its default. An existing one keeps its value and revisions.
    variables.try_emplace(name, Variable{std::move(defaultValue)});
}

void CloudSaveService::DeclareString(const std::string& name, std::string defaultValue) {
    Declare(name, std::move(defaultValue));
}

void CloudSaveService::DeclareBool(const std::string& name, bool defaultValue) { Declare(name, defaultValue); }

CloudSaveService::Variable& CloudSaveService::Find(const std::string& name) {
    const auto it = variables.find(name);
    if (it == variables.end()) throw std::logic_error("the cloud variable " + name + " is not declared");
    return it->second;
}

const CloudSaveService::Variable& CloudSaveService::Find(const std::string& name) const {
    // The other overload only looks the name up, so casting const away modifies nothing.
    return const_cast<CloudSaveService*>(this)->Find(name);
}

const std::string& CloudSaveService::GetString(const std::string& name) const {
    const auto* value = std::get_if<std::string>(&Find(name).value);
    if (!value) throw std::logic_error("the cloud variable " + name + " is not a string");
    return *value;
}

bool CloudSaveService::GetBool(const std::string& name) const {
    const auto* value = std::get_if<bool>(&Find(name).value);
    if (!value) throw std::logic_error("the cloud variable " + name + " is not a bool");
    return *value;
}

void CloudSaveService::SetString(const std::string& name, std::string value) {
    Variable& variable = Find(name);
    if (!std::holds_alternative<std::string>(variable.value))
        throw std::logic_error("the cloud variable " + name + " is not a string");
    variable.value = std::move(value);
    // Counts even when the new value equals the old one, so the next upload sends it.
    ++variable.revision;
}

void CloudSaveService::SetBool(const std::string& name, bool value) {
    Variable& variable = Find(name);
    if (!std::holds_alternative<bool>(variable.value))
        throw std::logic_error("the cloud variable " + name + " is not a bool");
    variable.value = value;
    ++variable.revision;
}

void CloudSaveService::Queue(Request request) {
    // A request made in frame 10 with a delay of 1 is due in frame 11.
    request.dueFrame = CurrentFrame() + answerDelayFrames;
    pending.push_back(std::move(request));
}

// Chains the work behind the latest request's and returns a shared future for its result. Each
// worker first waits for its predecessor, so a save followed by a load reads the file only after
// the write has ended.
template <typename Work>
auto CloudSaveService::AfterEarlierFileWork(Work work) {
    // The predecessor's wait is copied into the task because the member is replaced below while
    // the worker may still need it.
    auto future = std::async(std::launch::async, [previous = waitForLastFileWork, work = std::move(work)] {
                      if (previous) previous();
                      return work();
                  }).share();
    // Uses wait rather than get, so an exception from one piece of work would not spread to the
    // next.
    waitForLastFileWork = [future] { future.wait(); };
    return future;
}

void CloudSaveService::Load() {
    Request request{true, 0, {}, {}, {}};
    // The path is fixed here; a later SetFolder does not redirect a load already asked for.
    request.read = AfterEarlierFileWork([file = Folder() / FILE_NAME] { return ReadCloud(file); });
    Queue(std::move(request));
}

void CloudSaveService::Save() {
    Request request{false, 0, {}, {}, {}};
    for (const auto& [name, variable] : variables)
        request.snapshot.push_back(
            Upload{name, variable.value, variable.revision, variable.revision != variable.syncedRevision});
    // When saves are set to fail, upload stays an invalid future, which Update reads as failure.
    // The snapshot is copied because FinishUpload needs the request's own.
    if (!savesFail)
        request.upload = AfterEarlierFileWork(
            [target = Folder(), snapshot = request.snapshot] { return WriteUpload(target, snapshot); });
    Queue(std::move(request));
}

// At least 1, so a request made by a handler is never due in the frame being handled and the loop
// in Update ends.
void CloudSaveService::SetAnswerDelayFrames(int frames) { answerDelayFrames = std::max(frames, 1); }

void CloudSaveService::Update(std::int64_t frame) {
    // Handlers may ask again; those requests are due in a later frame, so this loop ends.
    while (!holdAnswers && !pending.empty() && pending.front().dueFrame <= frame) {
        // Taken off the queue before any handler runs, since handlers may add requests or reset
        // the service.
        const Request request = std::move(pending.front());
        pending.pop_front();
        if (request.isLoad) {
            const bool success = AnswerLoad(request);
            OnLoadComplete.Invoke(success);
        } else {
            // Normally long done by its due frame; a slower disk holds the answer, never the order.
            const bool success = request.upload.valid() && request.upload.get();
            // Before the notice, so a handler that saves again sees the updated revisions.
            FinishUpload(request, success);
            OnSaveComplete.Invoke(success);
        }
    }
}

std::optional<CloudFile> CloudSaveService::ReadCloud(const std::filesystem::path& file) {
    try {
        const auto text = Files::ReadText(file, MAX_FILE_BYTES);
        if (!text) return CloudFile{};  // nothing in the cloud yet
        return CloudFile::Parse(*text);
    } catch (const std::exception& error) {
        spdlog::warn("Could not load the cloud variables: {}", error.what());
        return std::nullopt;
    }
}

bool CloudSaveService::AnswerLoad(const Request& request) {
    // Checked when the answer is delivered, whereas savesFail is checked when the save is
    // requested.
    if (loadsFail) return false;
    // Blocks until the worker has finished reading. The reference points into the future's shared
    // state, which request keeps alive.
    const std::optional<CloudFile>& stored = request.read.get();
    if (!stored) return false;
    for (auto& [name, variable] : variables) {
        if (variable.revision != variable.syncedRevision) continue;  // the local value is newer
        if (std::holds_alternative<std::string>(variable.value)) {
            const auto entry = stored->strings.find(name);
            // A name the cloud does not hold keeps its local value. The revisions stay equal, so
            // the loaded value does not count as a local change.
            if (entry != stored->strings.end()) variable.value = entry->second;
        } else {
            const auto entry = stored->bools.find(name);
            if (entry != stored->bools.end()) variable.value = entry->second;
        }
    }
    return true;
}

bool CloudSaveService::WriteUpload(const std::filesystem::path& target, const std::deque<Upload>& snapshot) {
    try {
        CloudFile stored = ReadStored(target / FILE_NAME);
        std::set<std::string> declared;
        for (const Upload& upload : snapshot) {
            declared.insert(upload.name);
            if (const auto* text = std::get_if<std::string>(&upload.value)) {
                // An unchanged value is written only where the cloud has no entry, so a first
                // upload stores defaults too.
                if (upload.changed || !stored.strings.contains(upload.name)) stored.strings[upload.name] = *text;
            } else if (upload.changed || !stored.bools.contains(upload.name)) {
                stored.bools[upload.name] = std::get<bool>(upload.value);
            }
        }
        // Runs after the merge with the names of this snapshot, so only entries unknown to this
        // run use up the byte limit.
        stored.CapCarried(declared);
        Files::CreateFolders(target);
        AtomicFile::Write(target / FILE_NAME, std::string_view(stored.ToJson()));
        return true;
    } catch (const std::exception& error) {
        spdlog::warn("Could not upload the cloud variables: {}", error.what());
        return false;
    }
}

// After a failed write the revisions stay apart, so the next save sends the same values again.
void CloudSaveService::FinishUpload(const Request& request, bool success) {
    if (!success) return;
    for (const Upload& upload : request.snapshot) {
        const auto it = variables.find(upload.name);
        if (upload.changed && it != variables.end())
            it->second.syncedRevision = std::max(it->second.syncedRevision, upload.revision);
    }
}

// Also drops the futures. Releasing the last one of a std::async task blocks until it ends, so
// this can wait for file work still running.
void CloudSaveService::Reset() { *this = CloudSaveService(); }

}  // namespace engine
