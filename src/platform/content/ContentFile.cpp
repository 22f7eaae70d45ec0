#include "platform/content/ContentFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/content/ObjectParser.h"

namespace {

// nlohmann says "parse error at line 3, column 8: syntax error while ..."; the line and column
// become the entry, the rest the message.
std::string SyntaxProblem(const nlohmann::json::parse_error& error) {
    std::string what = error.what();
    size_t column = what.find(", column ");
    size_t colon = column == std::string::npos ? column : what.find(": ", column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// nlohmann says "[json.exception.out_of_range.406] number overflow parsing '1e999'".
std::string OverflowingNumber(const nlohmann::json::out_of_range& error) {
    std::string what = error.what();
    size_t first = what.find('\'');
    size_t last = what.rfind('\'');
    return first < last ? what.substr(first + 1, last - first - 1) : "";
}

std::string SyntaxPlace(const std::string& text, size_t byte) {
    // `byte` counts from 1 and names the character the parser stopped at.
    size_t offset = std::min(byte > 0 ? byte - 1 : 0, text.size());
    size_t line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// Where a hand-written JSON text first opens a bracket more than `limit` deep (counting from 1,
// as parse errors do), or 0. Brackets inside texts and comments do not count. What reads a
// document (the object parser, field values, copies of JSON) recurses as deep as it nests, so
// a file nested without bound would run the stack out: it is refused before it is parsed.
size_t NestingTooDeep(const std::string& text, int limit) {
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\') ++i;
            }
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            i = std::min(text.find('\n', i), text.size());
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 1;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return i + 1;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return 0;
}

// One entry met while looking for content files: the file to read, or why it cannot be.
struct FolderEntry {
    std::filesystem::path path;
    std::string problem;  // empty for a file to read
};

// The .json files and the problems met in `folder`; its sub-folders go onto `pending`.
void ListFolder(const std::filesystem::path& folder, std::vector<std::filesystem::path>& pending,
                std::vector<FolderEntry>& found) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const fs::directory_entry& entry = *entries;
        bool json = entry.path().extension() == ".json";
        std::error_code statusError;
        fs::file_status own = entry.symlink_status(statusError);
        if (!statusError && fs::is_directory(own) && !json) {
            pending.push_back(entry.path());
            continue;
        }
        // A link is looked through, to find what it leads to; linked folders are not followed.
        fs::file_status target = entry.status(statusError);
        if (statusError) {
            // Only a link can fail here: to nothing (harmless unless it names a content file),
            // or round a loop.
            if (json || target.type() != fs::file_type::not_found)
                found.push_back({entry.path(), "cannot be read: " + statusError.message()});
        } else if (json) {
            found.push_back(
                {entry.path(), fs::is_regular_file(target) ? "" : "cannot be read: not a file"});
        }
    }
    if (error) found.push_back({folder, "cannot be read: " + error.message()});
}

}  // namespace

ContentFile::ContentFile(std::string shown, std::string fileName, Kind fileKind)
    : shownPath(std::move(shown)), name(std::move(fileName)), kind(fileKind) {}

std::unique_ptr<ContentFile> ContentFile::Read(const std::filesystem::path& path,
                                               std::string shownPath, Kind kind,
                                               ContentErrors& errors) {
    nlohmann::json document = ReadDocument(path, shownPath, errors);
    if (document.is_discarded()) return nullptr;
    return Adopt(std::move(document), std::move(shownPath), path.stem().string(), kind, errors);
}

std::unique_ptr<ContentFile> ContentFile::Parse(const std::string& text, std::string shownPath,
                                                std::string name, Kind kind,
                                                ContentErrors& errors) {
    nlohmann::json document = ParseDocument(text, shownPath, errors);
    if (document.is_discarded()) return nullptr;
    return Adopt(std::move(document), std::move(shownPath), std::move(name), kind, errors);
}

std::unique_ptr<ContentFile> ContentFile::Adopt(nlohmann::json document, std::string shownPath,
                                                std::string name, Kind kind,
                                                ContentErrors& errors) {
    std::unique_ptr<ContentFile> file(new ContentFile(std::move(shownPath), std::move(name), kind));
    file->document = std::move(document);
    file->Describe(errors);
    return file;
}

nlohmann::json ContentFile::ReadDocument(const std::filesystem::path& path,
                                         const std::string& shownPath, ContentErrors& errors) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    if (!in) {
        errors.Add(shownPath, "/", "cannot be read");
        return nlohmann::json::value_t::discarded;
    }
    return ParseDocument(text.str(), shownPath, errors);
}

nlohmann::json ContentFile::ParseDocument(const std::string& text, const std::string& shownPath,
                                          ContentErrors& errors) {
    if (size_t byte = NestingTooDeep(text, maxNesting)) {
        errors.Add(
            shownPath, SyntaxPlace(text, byte),
            "nested deeper than " + std::to_string(maxNesting) + " levels of objects and lists");
        return nlohmann::json::value_t::discarded;
    }
    try {
        // Comments are allowed: these files are written by hand.
        return nlohmann::json::parse(text, nullptr, true, true);
    } catch (const nlohmann::json::parse_error& error) {
        errors.Add(shownPath, SyntaxPlace(text, error.byte), SyntaxProblem(error));
        return nlohmann::json::value_t::discarded;
    } catch (const nlohmann::json::out_of_range& error) {
        // A number beyond any double ("1e999"): nlohmann names the number but not its place.
        std::string number = OverflowingNumber(error);
        size_t at = number.empty() ? std::string::npos : text.find(number);
        errors.Add(shownPath, at == std::string::npos ? "/" : SyntaxPlace(text, at + 1),
                   "number out of range: " + number);
        return nlohmann::json::value_t::discarded;
    }
}

std::vector<std::filesystem::path> ContentFile::JsonFilesUnder(
    const std::filesystem::path& directory, const std::filesystem::path& folder,
    ContentErrors& errors) {
    std::vector<FolderEntry> found;
    std::error_code error;
    if (std::filesystem::symlink_status(directory / folder, error).type() !=
        std::filesystem::file_type::not_found) {
        std::vector<std::filesystem::path> pending{directory / folder};
        while (!pending.empty()) {
            std::filesystem::path next = std::move(pending.back());
            pending.pop_back();
            ListFolder(next, pending, found);
        }
    }
    // Directory order is the file system's whim; errors and templates come in path order.
    std::sort(found.begin(), found.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.path < b.path; });
    std::vector<std::filesystem::path> files;
    for (FolderEntry& entry : found) {
        if (entry.problem.empty()) {
            files.push_back(std::move(entry.path));
        } else {
            errors.Add(ShownPath(directory, entry.path), "/", entry.problem);
        }
    }
    return files;
}

std::string ContentFile::ShownPath(const std::filesystem::path& directory,
                                   const std::filesystem::path& path) {
    return path.lexically_relative(directory).generic_string();
}

void ContentFile::Describe(ContentErrors& errors) {
    if (kind == Kind::scene) {
        DescribeScene(errors);
        return;
    }
    ObjectParser parser(shownPath, errors);
    roots.push_back(parser.Parse(document, "", false));
}

void ContentFile::DescribeScene(ContentErrors& errors) {
    if (!document.is_object()) {
        errors.Add(shownPath, "/", "expected a scene: {\"objects\": [...]}");
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (key != "objects")
            errors.Add(shownPath, ContentErrors::Entry("", key),
                       "unknown key; a scene takes objects");
    }
    auto objects = document.find("objects");
    if (objects == document.end()) {
        errors.Add(shownPath, "/", "missing \"objects\"");
        return;
    }
    if (!objects->is_array()) {
        errors.Add(shownPath, "/objects", "expected a list of objects");
        return;
    }
    ObjectParser parser(shownPath, errors);
    roots.reserve(objects->size());
    for (size_t i = 0; i < objects->size(); ++i) {
        roots.push_back(parser.Parse((*objects)[i], ContentErrors::Entry("/objects", i), true));
    }
}
