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
    try {
        // Comments are allowed: these files are written by hand.
        return nlohmann::json::parse(text, nullptr, true, true);
    } catch (const nlohmann::json::parse_error& error) {
        errors.Add(shownPath, SyntaxPlace(text, error.byte), SyntaxProblem(error));
        return nlohmann::json::value_t::discarded;
    }
}

std::vector<std::filesystem::path> ContentFile::JsonFilesUnder(
    const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (item.is_regular_file() && item.path().extension() == ".json") {
            files.push_back(item.path());
        }
    }
    // Directory order is the file system's whim; errors and templates come in path order.
    std::sort(files.begin(), files.end());
    return files;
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
