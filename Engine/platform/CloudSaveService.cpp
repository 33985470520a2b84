#include "Engine/platform/CloudSaveService.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "Engine/core/Application.h"
#include "Engine/io/AtomicFile.h"
#include "Engine/io/Files.h"
#include "Engine/io/PersistentData.h"

namespace engine {

namespace {

constexpr const char* STRINGS_KEY = "strings";
constexpr const char* BOOLS_KEY = "bools";

std::int64_t CurrentFrame() {
    Application* app = Application::TryCurrent();
    return app ? app->GetClock().FrameCount() : 0;
}

// What the cloud holds now, as the base of an upload; an unreadable file is replaced whole.
nlohmann::json ReadStored(const std::filesystem::path& file) {
    nlohmann::json stored = {{STRINGS_KEY, nlohmann::json::object()}, {BOOLS_KEY, nlohmann::json::object()}};
    try {
        const auto text = Files::ReadText(file, CloudSaveService::MAX_FILE_BYTES);
        if (!text) return stored;
        nlohmann::json read = nlohmann::json::parse(*text);
        for (const char* key : {STRINGS_KEY, BOOLS_KEY})
            if (read.is_object() && read.contains(key) && read[key].is_object()) stored[key] = std::move(read[key]);
    } catch (const std::exception& error) {
        spdlog::warn("The cloud file is unreadable and will be replaced: {}", error.what());
    }
    return stored;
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
    started = true;
    signedIn = true;
    OnSignedInChanged.Invoke(true);
    Load();
}

void CloudSaveService::Declare(const std::string& name, Value defaultValue) {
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
    request.dueFrame = CurrentFrame() + answerDelayFrames;
    pending.push_back(std::move(request));
}

void CloudSaveService::Load() { Queue(Request{true, 0, {}}); }

void CloudSaveService::Save() {
    Request request{false, 0, {}};
    for (const auto& [name, variable] : variables)
        request.snapshot.push_back(
            Upload{name, variable.value, variable.revision, variable.revision != variable.syncedRevision});
    Queue(std::move(request));
}

void CloudSaveService::SetAnswerDelayFrames(int frames) { answerDelayFrames = std::max(frames, 1); }

void CloudSaveService::Update(std::int64_t frame) {
    // Handlers may ask again; those requests are due in a later frame, so this loop ends.
    while (!holdAnswers && !pending.empty() && pending.front().dueFrame <= frame) {
        const Request request = std::move(pending.front());
        pending.pop_front();
        if (request.isLoad) {
            const bool success = AnswerLoad();
            OnLoadComplete.Invoke(success);
        } else {
            const bool success = AnswerSave(request);
            OnSaveComplete.Invoke(success);
        }
    }
}

bool CloudSaveService::AnswerLoad() {
    if (loadsFail) return false;
    try {
        const std::filesystem::path path = Folder() / FILE_NAME;
        const auto text = Files::ReadText(path, MAX_FILE_BYTES);
        if (!text) return true;  // nothing in the cloud yet
        const nlohmann::json stored = nlohmann::json::parse(*text);
        if (!stored.is_object()) throw std::runtime_error("the cloud file does not hold an object");
        for (auto& [name, variable] : variables) {
            if (variable.revision != variable.syncedRevision) continue;  // the local value is newer
            const bool isString = std::holds_alternative<std::string>(variable.value);
            const auto group = stored.find(isString ? STRINGS_KEY : BOOLS_KEY);
            if (group == stored.end() || !group->is_object()) continue;
            const auto entry = group->find(name);
            if (entry == group->end()) continue;
            if (isString && entry->is_string())
                variable.value = entry->get<std::string>();
            else if (!isString && entry->is_boolean())
                variable.value = entry->get<bool>();
            else
                spdlog::warn("The cloud variable {} holds a value of the wrong kind; it is ignored", name);
        }
        return true;
    } catch (const std::exception& error) {
        spdlog::warn("Could not load the cloud variables: {}", error.what());
        return false;
    }
}

bool CloudSaveService::AnswerSave(const Request& request) {
    if (savesFail) return false;
    try {
        const std::filesystem::path target = Folder();
        nlohmann::json stored = ReadStored(target / FILE_NAME);
        for (const Upload& upload : request.snapshot) {
            const bool isString = std::holds_alternative<std::string>(upload.value);
            nlohmann::json& group = stored[isString ? STRINGS_KEY : BOOLS_KEY];
            if (!upload.changed && group.contains(upload.name)) continue;
            if (isString)
                group[upload.name] = std::get<std::string>(upload.value);
            else
                group[upload.name] = std::get<bool>(upload.value);
        }
        Files::CreateFolders(target);
        AtomicFile::Write(target / FILE_NAME, std::string_view(stored.dump()));
        for (const Upload& upload : request.snapshot) {
            const auto it = variables.find(upload.name);
            if (upload.changed && it != variables.end())
                it->second.syncedRevision = std::max(it->second.syncedRevision, upload.revision);
        }
        return true;
    } catch (const std::exception& error) {
        spdlog::warn("Could not upload the cloud variables: {}", error.what());
        return false;
    }
}

void CloudSaveService::Reset() { *this = CloudSaveService(); }

}  // namespace engine
