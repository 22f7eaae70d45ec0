/*
 * Turns a fontconfig pattern into a file path, face index, family and weight: fontconfig picks its
 * best match and the answer is read out of that match. One configuration, loaded by the
 * constructor and destroyed with the object, serves every lookup; if it did not load, lookups find
 * nothing. Strings are copied out of a pattern before it is destroyed, since fontconfig owns the
 * originals.
 */
#include "platform/widgets/text/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <spdlog/spdlog.h>

namespace {

// Changes ASCII letters only, so the bytes of a UTF-8 family name stay whole, but accented
// capitals still differ from their small forms.
std::string Lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Whether any family name of the match is the family asked for: fontconfig always answers with
// something, so this is how a missing font is noticed.
bool HasFamily(FcPattern* match, std::string_view wanted) {
    const std::string wantedLower = Lowered(wanted);
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        if (Lowered(reinterpret_cast<const char*>(family)) == wantedLower) return true;
    }
    return false;
}

std::string FirstString(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(value);
}

}  // namespace

FontLocator::FontLocator() : config(FcInitLoadConfigAndFonts()) {
    if (!config) spdlog::error("text: fontconfig could not load its configuration");
}

FontLocator::~FontLocator() {
    if (config) FcConfigDestroy(config);
}

std::optional<FontLocation> FontLocator::Locate(std::string_view pattern) const {
    if (!config) return std::nullopt;
    const std::string name(pattern);
    FcPattern* request = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
    if (!request) return std::nullopt;
    // Read before the substitutions below, which can add other families to the request and hide
    // which one was asked for.
    const std::string wantedFamily = FirstString(request, FC_FAMILY);
    FcConfigSubstitute(config, request, FcMatchPattern);
    FcDefaultSubstitute(request);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, request, &result);
    FcPatternDestroy(request);
    if (!match) return std::nullopt;

    FontLocation location;
    location.path = FirstString(match, FC_FILE);
    location.family = FirstString(match, FC_FAMILY);
    // A pattern without a family, such as ":style=Bold", asked for none, so whatever is found
    // counts as a match.
    location.familyMatches = wantedFamily.empty() || HasFamily(match, wantedFamily);
    int index = 0;
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) {
        location.faceIndex = index;
    }
    // A match that states no weight counts as regular, hence not bold.
    int weight = FC_WEIGHT_REGULAR;
    if (FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch) {
        location.bold = weight >= FC_WEIGHT_BOLD;
    }
    FcPatternDestroy(match);
    if (location.path.empty()) return std::nullopt;
    return location;
}
